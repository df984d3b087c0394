#include "Language/RangeText.h"

#include "Language/IdentifierRules.h"

namespace orvanta
{
namespace
{

constexpr int mostZeros = 20;

juce::String pad (const juce::String& number, int leadingZeros, int trailingZeros)
{
    const auto sign = number.initialSectionContainingOnly ("-");
    const auto point = trailingZeros > 0 && ! number.containsChar ('.') ? "." : "";

    return sign + juce::String::repeatedString ("0", leadingZeros) + number.substring (sign.length()) + point
           + juce::String::repeatedString ("0", trailingZeros);
}

std::optional<juce::StringArray> padOneArgument (const juce::StringArray& arguments, int leadingZeros,
                                                 int trailingZeros, int places)
{
    for (int i = arguments.size(); --i >= 0;)
    {
        auto padded = arguments;

        if (arguments[i].containsOnly ("-.0123456789"))
            padded.set (i, pad (arguments[i], leadingZeros, trailingZeros));

        if (getDecimalPlacesOfRange (padded) == places)
            return padded;
    }

    return {};
}

} // namespace

juce::StringArray spellRangeForDecimalPlaces (const juce::StringArray& arguments, int argumentsNeeded, int places)
{
    // The most natural spellings first.
    for (int leading = 0; leading <= mostZeros; ++leading)
        for (int trailing = 0; trailing <= mostZeros; ++trailing)
            for (int count = arguments.size(); count >= argumentsNeeded; --count)
                if (auto spelling = padOneArgument ({ arguments.begin(), count }, leading, trailing, places))
                    return *spelling;

    return arguments;
}

} // namespace orvanta
