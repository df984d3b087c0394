/*
 * Covers message boxes, preferences and the embedded logos. AlertResponder stands in for the user:
 * it answers the boxes in turn and lets a test look at each one, or press a key, while it is open.
 */
#include "Language/BinaryData.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

TEST (MessageBoxes, LeaveAWindowOnTopOnlyIfItWas)
{
    juce::DocumentWindow window ("Main", juce::Colours::black, 0);
    window.setVisible (true);

    for (const bool wasOnTop : { false, true })
    {
        test::AlertResponder alerts;
        // This runs while the box is open, the only time at which the window must have given up
        // its place on top.
        alerts.onAlert = [&] (auto& alert) { EXPECT_TRUE (alert.isAlwaysOnTop() && ! window.isAlwaysOnTop()); };

        window.setAlwaysOnTop (wasOnTop);
        OrvantaUtils::showMessage ("", "Hello", nullptr, &window);

        EXPECT_EQ (window.isAlwaysOnTop(), wasOnTop);
        EXPECT_EQ (alerts.messages[0], "Orvanta Message. Hello");
    }
}

TEST (MessageBoxes, AnswerByButtonAndNeverTakeEscapeForYes)
{
    // The first three answers press buttons. The two "none" entries leave the box to the Escape
    // key that onAlert sends later on.
    test::AlertResponder alerts ({ "Yes", "No", "Cancel", "none", "none" });

    for (const auto expected : { OrvantaUtils::yes, OrvantaUtils::no, OrvantaUtils::cancel })
        EXPECT_EQ (OrvantaUtils::showYesNoMessage ("Save?", nullptr, 1), expected);

    alerts.onAlert = [] (juce::Component& alert) { alert.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)); };
    // Escape means cancel where the last argument, 1, offers that button, and no where 0 leaves it
    // out.
    EXPECT_EQ (OrvantaUtils::showYesNoMessage ("Save?", nullptr, 1), OrvantaUtils::cancel);
    EXPECT_EQ (OrvantaUtils::showYesNoMessage ("Overwrite?", nullptr, 0), OrvantaUtils::no);
}

TEST (Preferences, ToggleStartsFromTheDefault)
{
    auto* settings = appProperties.get();
    OrvantaUtils::setPreference (settings, "fraction", "2.7");
    EXPECT_EQ (OrvantaUtils::getPreference (settings, "fraction"), 2);

    // Toggling goes by the value as read: 2 counts as on and becomes 0, an unknown key reads as 0
    // and becomes 1, and setAlwaysOnTop is on by default.
    for (const auto& [key, toggled] :
         { std::pair ("fraction", 0), { "unknown", 1 }, { SettingKeys::setAlwaysOnTop, 0 } })
    {
        OrvantaUtils::toggleOnOffPreference (settings, key);
        EXPECT_EQ (OrvantaUtils::getPreference (settings, key), toggled) << key;
    }
}

TEST (Logos, DecodeAtTheSizesThatTheLayoutsExpect)
{
    for (const auto& [name, width, height] : { std::tuple ("logo_orvanta_black_no_text_png", 120, 105),
                                               { "logo_orvanta_Black_png", 835, 648 },
                                               { "orvantaLogoHBlueText_png", 162, 50 } })
    {
        int size = 0;
        const auto* bytes = BinaryData::getNamedResource (name, size);
        // Data that cannot be decoded gives a null image with empty bounds, so this catches that
        // as well as a wrong size.
        EXPECT_EQ (juce::ImageFileFormat::loadFrom (bytes, (size_t) size).getBounds(), juce::Rectangle (width, height));
    }
}

} // namespace
} // namespace orvanta
