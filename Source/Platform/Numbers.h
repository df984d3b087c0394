#pragma once

#include <juce_core/juce_core.h>

/** Numbers as text, whatever the locale and JUCE's version, and conversions that are safe for any value. */
namespace orvanta::platform
{

/** At most six significant digits: 100, 0.1, 1e+06. */
juce::String toSixDigitText (double value);

/** The fewest digits that read back as the same value, in full unless it is extreme: 100, 0.1, 1234567. */
juce::String toExactText (double value);
juce::String toExactText (float value);

/** Truncates toward zero. A value beyond the limit gives the limit, and NaN gives 0. */
constexpr int truncateToInt (double value, int limit = std::numeric_limits<int>::max())
{
    if (value > -limit && value < limit)
        return (int) value;

    return value > 0 ? limit : value < 0 ? -limit : 0;
}

} // namespace orvanta::platform
