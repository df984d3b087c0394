#pragma once

#include <juce_core/juce_core.h>

#include <cmath>
#include <variant>

namespace orvanta
{

/** What a control channel or a string channel is to hold. */
struct ChannelValue
{
    juce::String name;
    std::variant<double, juce::String> value;

    bool operator== (const ChannelValue&) const = default;
};

using ChannelValues = std::vector<ChannelValue>;

/** Whether a number may go into a control channel. Csound's opcodes cannot play on from one that is not finite, and
    may crash on it, so such a number is dropped wherever it comes from.
*/
inline bool isPlayable (double value)
{
    return std::isfinite (value);
}

} // namespace orvanta
