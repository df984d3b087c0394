#pragma once

#include <juce_core/juce_core.h>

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

} // namespace orvanta
