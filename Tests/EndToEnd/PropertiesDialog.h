#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta::test
{

/** The middle of the field in that row of the properties dialog. */
inline juce::Point<int> fieldInRow (int row)
{
    return { 150, 32 + 22 * row };
}

} // namespace orvanta::test
