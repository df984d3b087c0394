#include "Language/RangeText.h"

#include "Language/IdentifierRules.h"

#include <numeric>

namespace orvanta
{
namespace
{

constexpr int mostZeros = 20;

/** Zeros in front would read as a typo, so only those behind the point pad a number. */
juce::String pad (const juce::String& number, int trailingZeros)
{
    const auto point = trailingZeros > 0 && ! number.containsChar ('.') ? "." : "";
    return number + point + juce::String::repeatedString ("0", trailingZeros);
}

int lengthOf (const juce::StringArray& arguments)
{
    return std::accumulate (arguments.begin(), arguments.end(), 0,
                            [] (int sum, const juce::String& argument) { return sum + argument.length(); });
}

/** The shortest of the spellings that pad one argument with these zeros, or nothing if none shows the places. */
std::optional<juce::StringArray> padOneArgument (const juce::StringArray& arguments, int trailingZeros, int places)
{
    std::optional<juce::StringArray> shortest;

    for (int i = arguments.size(); --i >= 0;)
    {
        auto padded = arguments;

        if (arguments[i].containsOnly ("-.0123456789"))
            padded.set (i, pad (arguments[i], trailingZeros));

        if (getDecimalPlacesOfRange (padded) == places && (! shortest || lengthOf (padded) < lengthOf (*shortest)))
            shortest = std::move (padded);
    }

    return shortest;
}

} // namespace

juce::StringArray spellRangeForDecimalPlaces (const juce::StringArray& arguments, int argumentsNeeded, int places)
{
    // The shortest spelling; of those as long, the one with the fewest arguments.
    std::optional<juce::StringArray> shortest;

    for (int count = argumentsNeeded; count <= arguments.size(); ++count)
        for (int trailing = 0; trailing <= mostZeros; ++trailing)
            if (auto spelling = padOneArgument ({ arguments.begin(), count }, trailing, places);
                spelling && (! shortest || lengthOf (*spelling) < lengthOf (*shortest)))
                shortest = std::move (spelling);

    return shortest.value_or (juce::StringArray (arguments.begin(), std::min (argumentsNeeded, arguments.size())));
}

} // namespace orvanta
