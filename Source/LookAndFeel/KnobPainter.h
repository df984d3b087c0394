#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>

namespace orvanta
{

/** Draws knobs, and keeps the layers that do not turn, which are most of the work. Message thread only. */
class KnobPainter
{
public:
    struct Knob
    {
        int diameter = 1;
        juce::Colour fill, track;

        /** Proportions of the travel, 0 to 1. The value arc runs from the zero position to the position. */
        float position = 0, zeroPosition = 0;

        float pointerOpacity = 1;
    };

    /** Draws into the square of the knob's diameter at the origin. */
    void drawRotaryImage (juce::Graphics& g, const Knob& knob);

    /** Never more than cacheLimit. */
    size_t getCachedBytes() const { return cachedBytes; }

    static constexpr size_t cacheLimit = 8 << 20;

private:
    struct Layers
    {
        juce::Image belowBody, aboveBody;
    };

    /** Null if the knob is better drawn afresh. */
    const Layers* findLayers (juce::Graphics& g, const Knob& knob);

    std::map<std::pair<int, juce::uint32>, Layers> cache;
    size_t cachedBytes = 0;
};

} // namespace orvanta
