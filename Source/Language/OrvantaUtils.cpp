#include "Language/OrvantaUtils.h"

#include "Platform/EventLoop.h"
#include "Platform/Numbers.h"
#include "Platform/Questions.h"

namespace orvanta
{
namespace
{

constexpr const char* defaultTitle = "Orvanta Message";

std::unique_ptr<juce::AlertWindow> makeAlert (const juce::String& title, const juce::String& message,
                                              juce::LookAndFeel* lookAndFeel, const juce::StringArray& buttons)
{
    auto alert = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::WarningIcon);
    alert->setLookAndFeel (lookAndFeel);
    alert->setAlwaysOnTop (true);

    for (int i = 0; i < buttons.size(); ++i)
        alert->addButton (buttons[i], i + 1);

    platform::keepInFrontOfTheProgram (*alert);
    return alert;
}

/** Returns the index of the button that was pressed; the last one's if the box was dismissed in another way. */
int runAlert (const juce::String& title, const juce::String& message, juce::LookAndFeel* lookAndFeel,
              const juce::StringArray& buttons)
{
    const auto result = platform::runModalLoop (*makeAlert (title, message, lookAndFeel, buttons));
    return (result > 0 ? result : buttons.size()) - 1;
}

bool isAlertOpen (const juce::String& message)
{
    for (int i = 0; i < juce::Component::getNumCurrentlyModalComponents(); ++i)
        if (juce::Component::getCurrentlyModalComponent (i)->getComponentID() == message)
            return true;

    return false;
}

} // namespace

void OrvantaUtils::showMessage (const juce::String& message, juce::LookAndFeel* lookAndFeel)
{
    showMessage (defaultTitle, message, lookAndFeel);
}

void OrvantaUtils::showMessage (const juce::String& title, const juce::String& message, juce::LookAndFeel* lookAndFeel)
{
    runAlert (title, message, lookAndFeel, { "Ok" });
}

void OrvantaUtils::showMessage (const juce::String& title, const juce::String& message, juce::LookAndFeel* lookAndFeel,
                                juce::Component* component)
{
    const juce::Component::SafePointer lowered (component != nullptr && component->isAlwaysOnTop() ? component
                                                                                                   : nullptr);

    if (lowered != nullptr)
        lowered->setAlwaysOnTop (false);

    showMessage (title.isEmpty() ? defaultTitle : title, message, lookAndFeel);

    if (lowered != nullptr)
        lowered->setAlwaysOnTop (true);
}

void OrvantaUtils::showMessageLater (const juce::String& message, juce::LookAndFeel* lookAndFeel)
{
    if (juce::Desktop::getInstance().isHeadless())
        return juce::Logger::writeToLog (message);

    juce::MessageManager::callAsync (
        [message, look = juce::WeakReference (lookAndFeel)]
        {
            if (isAlertOpen (message))
                return;

            // Without a loop of its own, so that a plugin can be unloaded while the box is open.
            auto* alert = makeAlert (defaultTitle, message, look.get(), { "Ok" }).release();
            alert->setComponentID (message);
            alert->enterModalState (true, nullptr, true);
        });
}

int OrvantaUtils::showYesNoMessage (const juce::String& message, juce::LookAndFeel* lookAndFeel, int withCancel)
{
    return runAlert (defaultTitle, message, lookAndFeel,
                     withCancel == 1 ? juce::StringArray { "Yes", "No", "Cancel" } : juce::StringArray { "Yes", "No" });
}

int OrvantaUtils::getPreference (ApplicationSettings* properties, const juce::String& key)
{
    return platform::truncateToInt (getPreference (properties, key, {}).getFloatValue());
}

juce::String OrvantaUtils::getPreference (ApplicationSettings* properties, const juce::String& key, const juce::String&)
{
    return properties != nullptr ? properties->getUserSettings()->getValue (key) : juce::String();
}

void OrvantaUtils::setPreference (ApplicationSettings* properties, const juce::String& key, const juce::String& value)
{
    if (properties != nullptr)
        properties->getUserSettings()->setValue (key, value);
}

void OrvantaUtils::setPreference (ApplicationSettings* properties, const juce::String& key, int value)
{
    setPreference (properties, key, juce::String (value));
}

void OrvantaUtils::toggleOnOffPreference (ApplicationSettings* properties, const juce::String& key)
{
    setPreference (properties, key, getPreference (properties, key) != 0 ? 0 : 1);
}

int OrvantaUtils::getNumberOfDecimalPlaces (const juce::StringArray& texts)
{
    constexpr int charactersCounted = 10;
    const auto longest = std::ranges::max_element (texts, {}, &juce::String::length);
    const auto point = longest != texts.end() ? longest->indexOfChar ('.') : -1;

    if (point < 0)
        return 0;

    return std::max (-1, std::min (longest->length(), charactersCounted) - point - 1);
}

} // namespace orvanta
