/*
 * Paints a knob from back to front: ring with shadow, value arc, body, face and pointer. The ring
 * step and the face look the same wherever the knob points, so they can be rendered into images
 * that the cache keeps by diameter and fill colour, while arc, body and pointer are drawn on each
 * call. findLayers() decides between kept images and direct drawing, and the same layer functions
 * serve both ways.
 */
#include "LookAndFeel/KnobPainter.h"

#include "LookAndFeel/SharedDrawing.h"

namespace orvanta
{
namespace
{

using drawing::part;
using Knob = KnobPainter::Knob;

constexpr float turningRange = 5.233333f;
// Half of turningRange before the top, so that position 0.5 points straight up.
constexpr float startOfTravel = -2.6167f;
constexpr int largestPlainDiameter = 25;
constexpr int smallestTwelveSidedDiameter = 40;
constexpr int largestCachedDiameter = 256;

/** A small knob has no room for the ring, the arc and the facets. */
bool isPlain (const Knob& knob)
{
    return knob.diameter <= largestPlainDiameter;
}

juce::Rectangle<float> getSquare (const Knob& knob)
{
    return { (float) knob.diameter, (float) knob.diameter };
}

juce::AffineTransform turnBy (const Knob& knob, float proportion)
{
    // A whole pixel by integer division: a diameter of 41 turns about 20. drawBody() must centre
    // its facets on the same point, or they would wobble as they turn.
    const auto centre = (float) (knob.diameter / 2);
    return juce::AffineTransform::rotation (proportion * turningRange, centre, centre);
}

void drawRingAndShadow (juce::Graphics& g, const Knob& knob)
{
    if (! isPlain (knob))
    {
        g.setColour (juce::Colour::fromRGBA (150, 165, 170, 150));
        g.drawEllipse (getSquare (knob).reduced (0.5f), 1.0f);
    }

    g.setColour (juce::Colour::fromRGBA (0, 0, 0, 150));
    g.fillEllipse (part (getSquare (knob), 0.17f, 0.17f, 0.7f, 0.7f));
}

void drawValueArc (juce::Graphics& g, const Knob& knob)
{
    const auto d = (float) knob.diameter;

    juce::Path arc;
    arc.addArc (0.075f * d, 0.075f * d, 0.85f * d, 0.85f * d, startOfTravel + knob.zeroPosition * turningRange,
                (knob.position - 0.5f) * turningRange, true);

    g.setColour (knob.track.withAlpha (0.7f));
    g.strokePath (arc, juce::PathStrokeType (0.05f * d));
}

void drawBody (juce::Graphics& g, const Knob& knob)
{
    const auto d = (float) knob.diameter;
    drawing::setGradient (g, juce::Colours::white, {}, juce::Colours::black, { 0.8f * d, 0.8f * d });

    if (isPlain (knob))
        return g.fillEllipse (getSquare (knob));

    const auto centre = (float) (knob.diameter / 2);

    juce::Path facets;
    facets.addPolygon ({ centre, centre }, knob.diameter >= smallestTwelveSidedDiameter ? 12 : 10, 0.35f * d);
    // The transform turns the facets and not the gradient, so the light stays at the top left
    // while the knob moves.
    g.fillPath (facets, turnBy (knob, knob.position));
}

void drawFace (juce::Graphics& g, const Knob& knob)
{
    const auto square = getSquare (knob);
    const auto d = square.getWidth();

    g.setColour (juce::Colour::fromRGBA (0, 0, 0, 180));
    g.fillEllipse (part (square, 0.185f, 0.185f, 0.65f, 0.65f));

    for (int step = 9; step > 0; --step)
    {
        const auto offset = 0.01f * (float) step;
        // setOpacity() replaces the alpha of the black set above: 0.18 for the farthest ellipse
        // down to 0.02 for the nearest, which overlap into a soft edge.
        g.setOpacity (2 * offset);
        g.fillEllipse (part (square, 0.19f + offset, 0.19f + offset, 0.62f, 0.62f));
    }

    drawing::setGradient (g, juce::Colours::white, { -0.2f * d, -0.2f * d }, knob.fill, square.getCentre());
    g.fillEllipse (square.reduced ((isPlain (knob) ? 0.1f : 0.19f) * d));
}

void drawPointer (juce::Graphics& g, const Knob& knob)
{
    const auto square = getSquare (knob);
    const auto d = square.getWidth();
    juce::Path pointer;

    if (isPlain (knob))
        pointer.addRectangle (part (square, 0.47f, 0.1f, 0.06f, 0.3f));
    else
        pointer.addRoundedRectangle (part (square, 0.47f, 0.19f, 0.06f, 0.22f), 0.01f * d, 0.05f * d);

    g.setColour (knob.fill.contrasting (1.0f).withAlpha (knob.pointerOpacity));
    g.fillPath (pointer, turnBy (knob, knob.position - 0.5f));
}

juce::Image render (void (*drawLayer) (juce::Graphics&, const Knob&), const Knob& knob)
{
    juce::Image image (juce::Image::ARGB, knob.diameter, knob.diameter, true);
    juce::Graphics g (image);
    drawLayer (g, knob);
    return image;
}

} // namespace

void KnobPainter::drawRotaryImage (juce::Graphics& g, const Knob& knob)
{
    const auto* layers = findLayers (g, knob);

    const auto drawLayer = [&] (juce::Image Layers::*kept, auto drawAfresh)
    {
        if (layers == nullptr)
            return drawAfresh (g, knob);

        // Images are drawn at the opacity of the current colour, so an opaque one comes first.
        g.setColour (juce::Colours::black);
        g.drawImageAt (layers->*kept, 0, 0);
    };

    drawLayer (&Layers::belowBody, drawRingAndShadow);

    if (! isPlain (knob))
        drawValueArc (g, knob);

    drawBody (g, knob);
    drawLayer (&Layers::aboveBody, drawFace);
    drawPointer (g, knob);
}

const KnobPainter::Layers* KnobPainter::findLayers (juce::Graphics& g, const Knob& knob)
{
    // The images hold one pixel per unit, so at a scale of 1.5 they would be resampled.
    const auto wouldBlur = g.getInternalContext().getPhysicalPixelScaleFactor() != 1.0f;

    if (wouldBlur || knob.diameter > largestCachedDiameter)
        return nullptr;

    // The key must hold whatever the two kept layers read. If drawFace() came to use the track
    // colour, a knob could get the face of an earlier one with another track.
    const std::pair key (knob.diameter, knob.fill.getARGB());

    if (const auto found = cache.find (key); found != cache.end())
        return &found->second;

    // The allowance for bookkeeping keeps a flood of tiny knobs within the limit too.
    constexpr size_t bookkeepingBytes = 512;
    const auto bytes = 2 * sizeof (juce::PixelARGB) * (size_t) juce::square (knob.diameter) + bookkeepingBytes;

    // Everything goes at once, which ends the life of pointers returned earlier, so a caller must
    // finish with its layers before the next call. The largest entry, for a diameter of 256, is
    // 524800 bytes and fits an empty cache.
    if (cachedBytes + bytes > cacheLimit)
    {
        cache.clear();
        cachedBytes = 0;
    }

    cachedBytes += bytes;
    return &(cache[key] = { render (drawRingAndShadow, knob), render (drawFace, knob) });
}

} // namespace orvanta
