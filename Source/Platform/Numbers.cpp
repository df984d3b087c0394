/*
 * Formats numbers through one std::to_chars() wrapper, with the format chosen by each caller.
 */
#include "Platform/Numbers.h"

#include <charconv>

namespace orvanta::platform
{
namespace
{

template <typename... Arguments>
juce::String print (Arguments... arguments)
{
    std::array<char, 64> text;
    const auto end = std::to_chars (text.data(), text.data() + text.size(), arguments...).ptr;
    return { text.data(), (size_t) (end - text.data()) };
}

template <typename Number>
juce::String printExactly (Number value)
{
    const auto size = std::abs (value);
    // Zero is excluded, or it would read 0e+00. 1.0e15 gives 1e+15. These bounds also keep fixed
    // text well within print()'s 64 characters.
    const bool isExtreme = size != 0 && (size < 1.0e-9 || size >= 1.0e15);
    return print (value, isExtreme ? std::chars_format::scientific : std::chars_format::fixed);
}

} // namespace

juce::String toSixDigitText (double value)
{
    return print (value, std::chars_format::general, 6);
}

juce::String toExactText (double value)
{
    return printExactly (value);
}

// Not widened to double, which would turn 0.1f into 0.10000000149011612.
juce::String toExactText (float value)
{
    return printExactly (value);
}

} // namespace orvanta::platform
