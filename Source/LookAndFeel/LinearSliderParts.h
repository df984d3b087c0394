#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta::drawing
{

/** The main look's track: tick marks, the groove, and a coloured line from the zero position to the position,
    both proportions of the travel.
*/
void drawLinearBgImage (juce::Graphics& g, juce::Rectangle<int> area, float position, float zeroPosition,
                        bool isVertical, juce::Colour trackColour);

/** The main look's thumb: an ellipse that lies across the track, with its shadow. */
void drawLinearThumbImage (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour, bool isVertical);

} // namespace orvanta::drawing
