#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta
{

/** Where a widget stands that is in no plant. */
juce::Rectangle<int> getBoundsOnPanel (const OrvantaGUIClass& descriptor);

/** Inside a plant, bounds whose size is at most 1 are proportions of the container. */
bool hasProportionalBounds (const OrvantaGUIClass& descriptor);

/** Where a plant's child stands, in pixels from the container's corner. A knob stays square. */
juce::Rectangle<int> getBoundsWithinPlant (const OrvantaGUIClass& descriptor, juce::Rectangle<int> container);

} // namespace orvanta
