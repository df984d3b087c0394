/*
 * Paints the track and the thumb of a linear slider with one set of measurements for both
 * orientations. Axes maps fractions of the length and of the thickness to points, swapping x and y
 * for a vertical slider, and the drawing code works in these fractions. The track is built from
 * back to front: ticks, groove, then the coloured line.
 */
#include "LookAndFeel/LinearSliderParts.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"

namespace orvanta::drawing
{
namespace
{

/** Turns fractions along and across a track into pixels, so that one drawing serves both orientations. */
struct Axes
{
    juce::Rectangle<float> area;
    bool isVertical;

    float getThickness() const { return isVertical ? area.getWidth() : area.getHeight(); }

    juce::Point<float> point (float along, float across) const
    {
        return isVertical ? area.getRelativePoint (across, along) : area.getRelativePoint (along, across);
    }

    juce::Rectangle<float> box (float along, float across, float length, float thickness) const
    {
        return { point (along, across), point (along + length, across + thickness) };
    }

    /** The point on the centre line for a proportion of the travel, which runs upwards when vertical. */
    juce::Point<float> travel (float proportion) const
    {
        // With y growing downwards, a proportion of 0.25 lies at 0.75 of a vertical track's
        // height.
        return point (isVertical ? 1 - proportion : proportion, 0.5f);
    }
};

void drawTicks (juce::Graphics& g, const Axes& axes)
{
    constexpr int divisions = 10;

    for (int i = 1; i < divisions; ++i)
    {
        const auto isMiddle = i == divisions / 2;
        const auto along = (float) i / divisions;
        const auto margin = isMiddle ? 0.25f : 0.3f;

        g.setColour (palette::lightText.withAlpha (isMiddle ? 0.6f : 0.3f));
        g.drawLine ({ axes.point (along, margin), axes.point (along, 1 - margin) }, isMiddle ? 1.5f : 0.7f);
    }
}

void drawGroove (juce::Graphics& g, const Axes& axes)
{
    const auto cornerSize = 0.05f * axes.getThickness();

    g.setColour (palette::lightText.withAlpha (0.1f));
    g.fillRoundedRectangle (axes.box (0, 0.44f, 1, 0.15f), cornerSize);
    // Covers the pale strip except for a sliver from 0.575 to 0.59 of the thickness and the last
    // hundredth of the length, which remain as a lit edge.
    g.setColour (juce::Colour (5, 5, 5));
    g.fillRoundedRectangle (axes.box (0, 0.425f, 0.99f, 0.15f), cornerSize);
}

/** The tracker's colour, fading out towards the zero position. */
juce::ColourGradient makeTrackerGradient (const Axes& axes, float zeroPosition, juce::Colour colour)
{
    // This case can't use the stops below: there the last addColour() would also land on 0 and
    // replace the transparent stop.
    if (zeroPosition == 0)
        return { juce::Colours::transparentBlack, axes.travel (0), colour, axes.travel (0.1f), false };

    constexpr double fadeLength = 0.05;

    juce::ColourGradient gradient (colour, axes.travel (0), colour, axes.travel (1), false);
    gradient.addColour (zeroPosition, juce::Colours::transparentBlack);
    // A zero position of 0.5 gives full colour at 0.45 and 0.55. The limits keep these stops on
    // the track when it lies near an end.
    gradient.addColour (std::min (zeroPosition + fadeLength, 1.0), colour);
    gradient.addColour (std::max (zeroPosition - fadeLength, 0.0), colour);
    return gradient;
}

} // namespace

void drawLinearBgImage (juce::Graphics& g, juce::Rectangle<int> area, float position, float zeroPosition,
                        bool isVertical, juce::Colour trackColour)
{
    const ScopedPicture picture (g, area);
    const Axes axes { area.withZeroOrigin().toFloat(), isVertical };

    drawTicks (g, axes);
    drawGroove (g, axes);

    g.setGradientFill (makeTrackerGradient (axes, zeroPosition, trackColour));
    // Comes after the gradient, because setting a fill resets the opacity.
    g.setOpacity (0.9f);
    g.drawLine ({ axes.travel (zeroPosition), axes.travel (position) }, 0.05f * axes.getThickness());
}

void drawLinearThumbImage (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, bool isVertical)
{
    constexpr float brightest = 0.9f;

    const ScopedPicture picture (g, area);
    const Axes axes { area.withZeroOrigin().toFloat(), isVertical };
    const auto ellipse = axes.box (0.2f, 0.1f, 0.6f, 0.8f);

    g.setColour (juce::Colours::black.withAlpha (0.8f));
    g.fillEllipse (ellipse.translated (1, 1));
    // The fill is still black, now at a lower opacity: a fainter shadow, farther out than the
    // first.
    g.setOpacity (0.4f);
    g.fillEllipse (ellipse.translated (3, 3));

    // Without the cap a white thumb would be white throughout. Its brightness of 1 becomes 0.9, so
    // some shading remains.
    setGradient (g, juce::Colours::white, {},
                 colour.getBrightness() > brightest ? colour.withBrightness (brightest) : colour,
                 axes.area.getCentre());
    g.fillEllipse (ellipse);
}

} // namespace orvanta::drawing
