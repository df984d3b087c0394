/*
 * Asks for a name in a modal window and returns without waiting for the answer. When the window
 * closes, its callback passes the name to store(), which asks before it replaces a plant, and any
 * failure is shown in a message.
 */
#include "Designer/PlantNameDialog.h"

#include "Designer/PlantRepository.h"
#include "Language/OrvantaUtils.h"
#include "LookAndFeel/Palette.h"
#include "Platform/Questions.h"

namespace orvanta
{
namespace
{

juce::Result store (const juce::String& name, const juce::StringArray& lines, juce::LookAndFeel* look)
{
    const PlantRepository repository;

    // The name is checked first, so that no question is asked about an invalid one, which goes on
    // to repository.store() for its result.
    if (PlantRepository::checkName (name).wasOk() && repository.contains (name)
        && OrvantaUtils::showYesNoMessage ("Do you wish to overwrite the existing plant?", look) != OrvantaUtils::yes)
        return juce::Result::fail ("Nothing written to repository");

    return repository.store (name, lines);
}

} // namespace

void askToStorePlant (const juce::StringArray& lines, juce::Component* window, juce::LookAndFeel& look)
{
    // Shared with the callback, which keeps the window, and with it the field, alive after this
    // function has returned.
    const auto alert = std::make_shared<juce::AlertWindow> ("Add to Repository", "Enter a name and hit 'escape'",
                                                            juce::MessageBoxIconType::NoIcon, window);
    alert->setLookAndFeel (&look);
    alert->setAlwaysOnTop (true);
    alert->addTextEditor ("textEditor", "name");

    auto* field = alert->getTextEditor ("textEditor");
    field->setColour (juce::TextEditor::backgroundColourId, palette::button);
    field->setColour (juce::TextEditor::highlightColourId, palette::button);
    field->setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    field->applyColourToAllText (juce::Colours::white);
    platform::keepInFrontOfTheProgram (*alert);

    // The result code is ignored, so the lines are stored however the window is closed. The look
    // is held weakly, as it may be gone by then.
    const auto onClose = [alert, field, lines, weakLook = juce::WeakReference (&look)] (int)
    {
        // Hidden first, as a window that is always on top could cover the question.
        alert->setVisible (false);

        if (const auto result = store (field->getText(), lines, weakLook.get()); result.failed())
            OrvantaUtils::showMessageLater (result.getErrorMessage(), weakLook.get());
    };

    alert->enterModalState (true, juce::ModalCallbackFunction::create (onClose));
    field->grabKeyboardFocus();
}

} // namespace orvanta
