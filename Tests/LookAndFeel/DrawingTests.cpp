/*
 * Checks text shortening, number formatting and the drawing of the main look. The drawing tests
 * paint into images off the screen and read single pixels back, so their coordinates hold for the
 * sizes set here and no window has to open. The fixture owns the look, which therefore outlives
 * the components local to a test body.
 */
#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/TextFitting.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

TEST (TextFitting, ShortensOnlyWhatIsTooWide)
{
    const juce::String text ("0123456789");
    const auto font = fonts::name();
    const auto width = font.getStringWidthFloat (text);

    EXPECT_EQ (fitTextToWidth (text, font, width), text);
    // Half the width has room for about five digits; the two dots take their share of it, which
    // leaves three.
    EXPECT_EQ (fitTextToWidth (text, font, width / 2), "012..");
    EXPECT_EQ (fitTextToWidth (text, font, width / 5), "..");
    // The dots stay even where they don't fit either, whereas an empty text gains none.
    EXPECT_EQ (fitTextToWidth (text, font, -1e30f), "..");
    EXPECT_EQ (fitTextToWidth ({}, font, -1), "");
}

TEST (TextFitting, FormatsValuesWithAnyCountOfPlaces)
{
    EXPECT_EQ (formatValue (-2.346, 2), "-2.35");
    // A negative count of places acts as zero, so 2.6 rounds to 3.
    EXPECT_EQ (formatValue (2.6, -9999), "3");
    EXPECT_EQ (formatValue (0.5, 1 << 30), "0.500000000000000");
    // Places stop at fifteen: a minus sign, 309 digits, the point and 15 places make 326
    // characters.
    EXPECT_EQ (formatValue (std::numeric_limits<double>::lowest(), 99).length(), 326);
}

TEST (Fonts, AreReallyBold)
{
    // Were a plain face used in place of the bold one, both widths would be equal and the margin
    // of 5% would not be reached.
    for (const auto& font : { fonts::name(), fonts::value(), fonts::title() })
        EXPECT_GT (font.getStringWidthFloat ("Resonance"),
                   1.05f * font.withStyle (juce::Font::plain).getStringWidthFloat ("Resonance"));
}

struct MainLook : testing::Test
{
    juce::Colour getPixel (juce::Component& component, int x, int y)
    {
        component.setLookAndFeel (&look);
        component.setSize (100, 100);
        return component.createComponentSnapshot (component.getLocalBounds()).getPixelAt (x, y);
    }

    OrvantaLookAndFeel look;
};

TEST_F (MainLook, AButtonLosesItsShadowWhilePressedAndKeepsItsColourWhenOn)
{
    juce::TextButton button;
    button.setColour (juce::TextButton::buttonColourId, juce::Colours::red);
    button.setToggleState (true, juce::dontSendNotification);
    EXPECT_EQ (getPixel (button, 70, 70), juce::Colours::red.darker (0.4f));
    // This point near the right edge shows the shadow, which has to vanish once the button is
    // down.
    EXPECT_GT (getPixel (button, 96, 50).getAlpha(), 100);

    button.setState (juce::Button::buttonDown);
    EXPECT_TRUE (getPixel (button, 96, 50).isTransparent());
}

TEST_F (MainLook, AToggleIsALampOrAPlateThatLightsUp)
{
    juce::ToggleButton toggle;
    toggle.setColour (juce::TextButton::buttonColourId, juce::Colours::lime);

    for (const auto isRect : { "0", "1" })
        for (const auto isOn : { false, true })
        {
            // The property is set as text, "0" or "1", whose first character tells below which
            // shape to expect.
            toggle.getProperties().set (LookProperties::isRect, isRect);
            toggle.setToggleState (isOn, juce::dontSendNotification);

            EXPECT_EQ (getPixel (toggle, 70, 70).getGreen() > 200, isOn);
            // A round lamp leaves the corner clear; a plate covers it.
            EXPECT_EQ (getPixel (toggle, 8, 8).isOpaque(), *isRect == '1');
        }
}

TEST_F (MainLook, PropertiesAddTheGroupsLineAndTheEditorsSquareCorners)
{
    juce::GroupComponent group;
    group.setColour (juce::GroupComponent::textColourId, juce::Colours::white);
    EXPECT_EQ (getPixel (group, 50, 20), palette::button);
    group.getProperties().set (LookProperties::groupLine, 0.5);
    EXPECT_NE (getPixel (group, 50, 20), palette::button);

    juce::TextEditor editor;
    EXPECT_TRUE (getPixel (editor, 0, 0).isTransparent());
    editor.setColour (juce::Label::outlineColourId, juce::Colours::white);
    EXPECT_TRUE (getPixel (editor, 0, 0).isOpaque());
}

TEST_F (MainLook, AFileRowWithoutAnIconShowsAPageAndAFolderRowAFolder)
{
    juce::TimeSliceThread thread ("unused");
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);

    // The folder's left side stands at x 3, the page's at x 8.
    for (const auto isFolder : { false, true })
    {
        // A new, cleared image for each row, so an opaque pixel can come from this row alone.
        juce::Image image (juce::Image::ARGB, 300, 24, true);
        juce::Graphics g (image);
        look.drawFileBrowserRow (g, 300, 24, {}, "a.wav", nullptr, "1 KB", "today", isFolder, false, 0, list);

        EXPECT_EQ (image.getPixelAt (3, 15).isTransparent(), ! isFolder) << isFolder;
        EXPECT_EQ (image.getPixelAt (8, 15).isTransparent(), isFolder) << isFolder;
    }
}

TEST_F (MainLook, TheMeterLightsItsShareOfFifteenBlocks)
{
    // Half of fifteen blocks is 7.5, which lights eight. A level far too high lights no more than
    // fifteen, the last of them red.
    for (const auto& [level, expected] :
         { std::pair (0.0f, "..............."), { 0.5f, "bbbbbbbb......." }, { 1e30f, "bbbbbbbbbbbbbbr" } })
    {
        juce::Image image (juce::Image::ARGB, 156, 20, true);
        juce::Graphics g (image);
        look.drawLevelMeter (g, 156, 20, level);

        juce::String blocks;

        // Samples one point in each block: x runs from 8 to 148 in steps of 10, fifteen in all.
        for (int x = 8; x < 150; x += 10)
        {
            const auto pixel = image.getPixelAt (x, 10);
            blocks << (pixel == palette::highlight ? "b" : pixel == juce::Colours::red ? "r" : ".");
        }

        EXPECT_EQ (blocks, expected);
    }
}

} // namespace
} // namespace orvanta
