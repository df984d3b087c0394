/*
 * Paints the parts that frame other content: scrollbars, resizer bars, group boxes and the strip
 * behind a row of tabs, and builds the button that stands for the tabs that do not fit. The
 * drawing methods keep nothing between calls. They work from their arguments, the fixed palette
 * and, for a group or a tab bar, what the component itself reports. Within each method the order
 * of painting matters, since later shapes cover earlier ones.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"
#include "LookAndFeel/TextFitting.h"

namespace orvanta
{
namespace
{

/** A red disc under a black one with a plus sign cut out of it. */
std::unique_ptr<juce::Drawable> makeExtrasImage (juce::uint8 blackAlpha)
{
    auto image = std::make_unique<juce::DrawableComposite>();

    const auto add = [&image] (const juce::Path& path, juce::Colour colour)
    {
        auto shape = std::make_unique<juce::DrawablePath>();
        shape->setPath (path);
        shape->setFill (colour);
        // The composite deletes its children, so releasing the pointer here hands the shape over.
        image->addAndMakeVisible (shape.release());
    };

    // The red disc reaches 10 units past the black one on every side, and that rim is what shows
    // as a ring.
    juce::Path surround, disc;
    surround.addEllipse (-10, -10, 120, 120);
    disc.addEllipse (0, 0, 100, 100);
    disc.addRectangle (22, 43, 56, 14);
    disc.addRectangle (43, 22, 14, 21);
    disc.addRectangle (43, 57, 14, 21);
    // With the even-odd rule a point inside both the ellipse and a rectangle counts twice and is
    // left empty, which cuts out the plus. The three rectangles only touch (the upright runs 22 to
    // 43 and 57 to 78, the crossbar 43 to 57); if they overlapped, the shared part would be filled
    // again.
    disc.setUsingNonZeroWinding (false);

    // Children are painted in the order of adding, so the red has to go in first. It then shows
    // through the plus and, dimmed, through the translucent black.
    add (surround, juce::Colours::red);
    add (disc, juce::Colours::black.withAlpha (blackAlpha));
    return image;
}

} // namespace

// The last two flags, for the mouse being over or down, are ignored, so the bar looks the same
// while it is dragged.
void OrvantaLookAndFeel::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                        bool isVertical, int thumbStart, int thumbSize, bool, bool)
{
    g.setColour (palette::slate.withAlpha (0.5f));
    g.drawRect (x, y, width, height);
    drawing::fillScrollbarThumb (g, width, height, isVertical, thumbStart, thumbSize);
}

void OrvantaLookAndFeel::drawScrollbarButton (juce::Graphics& g, juce::ScrollBar&, int width, int height, int direction,
                                              bool, bool, bool isDown)
{
    const auto middle = juce::Point (width / 2, height / 2).toFloat();
    const juce::Line down (middle.withY (0.2f * (float) height), middle.withY (0.8f * (float) height));
    const juce::Line right (middle.withX (0.2f * (float) width), middle.withX (0.8f * (float) width));
    // Indexed by direction: 0 is up, 1 right, 2 down and 3 left.
    const juce::Line<float> arrows[] = { down.reversed(), right, down, right.reversed() };

    // Any other direction draws nothing instead of reading past the array.
    if (juce::isPositiveAndBelow (direction, std::size (arrows)))
    {
        g.setColour (isDown ? palette::slate.brighter (0.5f) : palette::slate);
        // With a shaft thickness of 0 only the head is seen, at the end point of the line.
        g.drawArrow (arrows[direction], 0, 10, 10);
    }
}

void OrvantaLookAndFeel::drawStretchableLayoutResizerBar (juce::Graphics& g, int width, int height, bool, bool isOver,
                                                          bool isDragging)
{
    // The dot is sized from the shorter side, so it fits whichever way the bar runs: a bar of 8 by
    // 200 gets a dot 6.4 across.
    const auto diameter = 0.8f * (float) std::min (width, height);

    g.fillAll (isOver || isDragging ? juce::Colour (40, 40, 40) : palette::darkPanel);
    g.setColour (juce::Colours::brown);
    g.fillEllipse (juce::Rectangle (width, height).toFloat().withSizeKeepingCentre (diameter, diameter));
}

void OrvantaLookAndFeel::drawGroupComponentOutline (juce::Graphics& g, int width, int height, const juce::String& text,
                                                    const juce::Justification&, juce::GroupComponent& group)
{
    constexpr float cornerSize = 5, dotSize = 4, dotMargin = 2;
    const auto area = juce::Rectangle (width, height).toFloat();
    const auto font = fonts::title();

    g.setColour (group.findColour (juce::TextButton::buttonColourId));
    g.fillRoundedRectangle (area, cornerSize);
    drawing::drawFaintOutline (g, area, cornerSize, 0.1f);

    g.setColour (group.findColour (juce::GroupComponent::textColourId));
    g.setFont (font);
    drawTextInBox (g, fitTextToWidth (text, font, area.getWidth()), { 0, 5, area.getWidth(), font.getHeight() });

    // A property that was never set reads as an empty var, which converts to 0, so a group has no
    // line unless it asks for one.
    if ((double) group.getProperties()[LookProperties::groupLine] != 0)
        g.drawLine (10, 20, area.getWidth() - 10, 20, 0.2f);

    g.setColour (palette::panel.withAlpha (0.7f));

    // One dot for each corner. At a width of 100 the left edges are 2 and 94, so the right-hand
    // dot ends at 98 and both sides keep a margin of 2.
    for (const auto x : { dotMargin, area.getWidth() - dotMargin - dotSize })
        for (const auto y : { dotMargin, area.getHeight() - dotMargin - dotSize })
            g.fillEllipse (x, y, dotSize, dotSize);
}

void OrvantaLookAndFeel::drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int width,
                                                       int height)
{
    // The shadow lies along the edge that faces the content, which is the far one for tabs at the top or the left.
    const auto isAtFarEdge = bar.getOrientation() == juce::TabbedButtonBar::TabsAtTop
                             || bar.getOrientation() == juce::TabbedButtonBar::TabsAtLeft;
    // The size across the row of tabs; the shadow is measured along it in both orientations.
    const auto depth = bar.isVertical() ? width : height;
    const auto edge = isAtFarEdge ? depth : 0;
    const auto fadedOut = (isAtFarEdge ? 0.8f : 0.2f) * (float) depth;

    const auto pointAt = [&bar] (float distance)
    { return bar.isVertical() ? juce::Point (distance, 0.0f) : juce::Point (0.0f, distance); };

    // The ends may come in either order, because Range::between sorts them. That lets one lambda
    // serve tabs on all four sides.
    const auto stripFromEdgeTo = [&] (int distance)
    {
        const juce::Rectangle all (width, height);
        const auto range = juce::Range<int>::between (edge, distance);

        return bar.isVertical() ? all.withX (range.getStart()).withWidth (range.getLength())
                                : all.withY (range.getStart()).withHeight (range.getLength());
    };

    // For tabs at the top with a height of 30, the shadow is darkest at y = 30 and gone at y = 24.
    // For tabs at the bottom it runs from 0 to 6.
    drawing::setGradient (g, juce::Colours::black.withAlpha (bar.isEnabled() ? 0.3f : 0.15f), pointAt ((float) edge),
                          juce::Colours::transparentBlack, pointAt (fadedOut));
    // The cast drops a fraction, such as 6.6 to 6, and the extra 2 pixels cover it. Past the fade
    // the gradient stays transparent, so they add no visible edge there.
    g.fillRect (stripFromEdgeTo ((int) fadedOut).expanded (2));

    g.setColour (juce::Colour::fromRGBA (0, 0, 0, 128));
    // A line one pixel deep right at the edge: from 29 to 30 for top tabs 30 high, from 0 to 1 for
    // bottom tabs.
    g.fillRect (stripFromEdgeTo (isAtFarEdge ? depth - 1 : 1));
}

juce::Button* OrvantaLookAndFeel::createTabBarExtrasButton()
{
    auto button = std::make_unique<juce::DrawableButton> ("tabs", juce::DrawableButton::ImageFitted);
    // The button makes its own copies of the drawables, so these temporaries may end with the
    // statement. The second image, used under the mouse, has the denser black.
    button->setImages (makeExtrasImage (89).get(), makeExtrasImage (204).get());
    return button.release();
}

} // namespace orvanta
