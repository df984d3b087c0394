#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** A widget shows as many decimal places as the longest argument of its range() has. This spells the same numbers
    so that it shows the given places: by leaving out arguments beyond those needed, or by padding one with zeros
    behind its point. Where no spelling does that, as when an edited number needs more places, the arguments are
    returned as they are.
*/
juce::StringArray spellRangeForDecimalPlaces (const juce::StringArray& arguments, int argumentsNeeded, int places);

} // namespace orvanta
