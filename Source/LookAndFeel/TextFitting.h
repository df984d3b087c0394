#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta
{

/** The text itself if it is no wider than the room; else as many of its first characters as fit, and "..". */
juce::String fitTextToWidth (const juce::String& text, const juce::Font& font, float room);

/** The value with that many digits after the point. The count may come from a file: it is held to 0 to 15. */
juce::String formatValue (double value, int decimalPlaces);

/** The rectangle with its position and its size each cut to whole pixels. */
juce::Rectangle<int> truncateToPixels (juce::Rectangle<float> area);

/** Draws one line in the current font and colour into a box cut to whole pixels, without an ellipsis. */
void drawTextInBox (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box,
                    juce::Justification justification = juce::Justification::centred);

} // namespace orvanta
