/*
 * Paints popup menus, the menu bar and combo boxes. The popup background and the menu bar items
 * are passed on to the shared drawing code, while popup rows and combo boxes are put together
 * here. A popup row is built up in one pass in which the current colour carries over from one step
 * to the next, so its steps cannot be freely reordered.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"
#include "LookAndFeel/TextFitting.h"

namespace orvanta
{
namespace
{

// The tick is laid out within the 10 by 10 square at the corner. The picture is a named object so
// that it lasts until the stroke is done.
void drawCheckMark (juce::Graphics& g, juce::Point<int> corner)
{
    const drawing::ScopedPicture picture (g, { corner.x, corner.y, 10, 10 });

    juce::Path tick;
    tick.startNewSubPath (3, 7);
    tick.lineTo (5, 10);
    tick.lineTo (10, 0);
    g.strokePath (tick, juce::PathStrokeType (2));
}

} // namespace

void OrvantaLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    drawing::drawPopupMenuBackground (g, width, height);
}

// Apart from the shortcut, everything is placed from 0, 0 by the size of the area alone, so the
// area has to start at the origin of the graphics context.
void OrvantaLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool,
                                            bool isHighlighted, bool isTicked, bool hasSubMenu,
                                            const juce::String& text, const juce::String& shortcutText,
                                            const juce::Drawable*, const juce::Colour* textColour)
{
    const auto width = (float) area.getWidth();
    const auto height = (float) area.getHeight();

    if (isSeparator)
    {
        g.setColour (palette::slate);
        return g.drawLine (0, (float) (area.getHeight() / 2), width, 3);
    }

    if (isHighlighted)
        g.fillAll (palette::slate);

    const auto room = 0.8f * width;
    // Highlighting wins over the item's own colour, and that wins over the default grey.
    g.setColour (isHighlighted ? palette::highlight : textColour != nullptr ? *textColour : palette::greyText);
    g.setFont (fonts::name());
    drawTextInBox (g, fitTextToWidth (text, g.getCurrentFont(), room), { 20, 0, room, height },
                   juce::Justification::left);

    // This colour also stays in force for the shortcut text further down. On a row with neither
    // mark, the shortcut takes the colour of the item's text.
    if (isTicked || hasSubMenu)
        g.setColour (palette::highlight);

    // In a row 24 high the tick's square starts at 5, 7 and ends at x = 15, clear of the text that
    // starts at 20.
    if (isTicked)
        drawCheckMark (g, { 5, area.getHeight() / 2 - 5 });

    if (hasSubMenu)
        g.drawArrow ({ width - 15, height / 2, width - 5, height / 2 }, 0, 0.3f * height, 0.3f * height);

    // The left trim grows with the row, by 30 for a height of 24, in whole-number arithmetic.
    g.drawText (shortcutText, area.withTrimmedLeft (5 * area.getHeight() / 4).withTrimmedRight (8),
                juce::Justification::centredRight, true);
}

int OrvantaLookAndFeel::getDefaultMenuBarHeight()
{
    return 18;
}

void OrvantaLookAndFeel::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (palette::panel);
}

void OrvantaLookAndFeel::drawMenuBarItem (juce::Graphics& g, int width, int height, int, const juce::String& text,
                                          bool isOverItem, bool isMenuOpen, bool, juce::MenuBarComponent&)
{
    // An item stays lit while its menu is open, even when the mouse has moved off it.
    drawing::drawMenuBarItem (g, width, height, text, isOverItem || isMenuOpen);
}

void OrvantaLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                       juce::ComboBox& box)
{
    const auto area = juce::Rectangle (width, height).toFloat();
    const auto h = area.getHeight();
    // The arrow's share is capped at half the box. A box 100 wide gives it 20, centred at x = 90;
    // a box 30 wide gives it 15, centred at 22.5.
    const auto arrowWidth = (float) std::min (20, width / 2);
    const auto arrowX = area.getWidth() - arrowWidth / 2;

    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (area, 0.1f * h);
    drawing::drawFaintOutline (g, area, 0.1f * h);

    g.setColour (box.findColour (juce::ComboBox::textColourId));
    g.drawArrow ({ arrowX, 0.3f * h, arrowX, 0.7f * h }, 0, 0.4f * arrowWidth, 0.4f * h);
}

juce::Font OrvantaLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    return LookAndFeel_V2::getComboBoxFont (box).boldened();
}

} // namespace orvanta
