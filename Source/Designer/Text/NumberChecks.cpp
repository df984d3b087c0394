#include "Designer/Text/NumberChecks.h"

#include <charconv>
#include <span>

namespace orvanta::designer
{
namespace
{

namespace ids = OrvantaIDs;

/** A limit that a property's number must keep. Without another property to compare with, the limit is 0. */
struct Bound
{
    const juce::Identifier& name;
    const juce::Identifier* limit;
    bool staysBelow;
};

std::span<const Bound> getBounds()
{
    static const Bound bounds[] = {
        { ids::width, nullptr, false },  { ids::height, nullptr, false },  { ids::min, &ids::max, true },
        { ids::max, &ids::min, false },  { ids::minx, &ids::maxx, true },  { ids::maxx, &ids::minx, false },
        { ids::miny, &ids::maxy, true }, { ids::maxy, &ids::miny, false },
    };

    return bounds;
}

juce::Array<juce::var> elementsOf (const juce::var& value)
{
    return value.isArray() ? *value.getArray() : juce::Array<juce::var> { value };
}

/** The number that the property holds once the edits are made. */
double numberOf (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits, const juce::Identifier& name)
{
    const auto value = elementsOf (edits.contains (name) ? edits[name] : widget.properties[name]).getFirst();
    return value.isString() ? readNumber (value.toString()).value_or (0.0) : (double) value;
}

juce::Result refuse (const juce::Identifier& name, const juce::String& reason)
{
    return juce::Result::fail ("The " + name.toString() + " was not changed: " + reason + ".");
}

juce::Result checkTypedNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
    {
        for (const auto& element : elementsOf (edit.value))
        {
            if (! isTypedNumber (widget.properties[edit.name], element))
                continue;

            const auto typed = element.toString().trim();
            const auto number = readNumber (typed);

            if (! number || std::isnan (*number))
                return refuse (edit.name, typed.quoted() + " is not a number");

            if (std::isinf (*number))
                return refuse (edit.name, typed.quoted() + " is too large");
        }
    }

    return juce::Result::ok();
}

juce::Result checkBounds (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& bound : getBounds())
    {
        if (! edits.contains (bound.name) || (bound.limit != nullptr && ! widget.properties.contains (*bound.limit)))
            continue;

        const auto number = numberOf (widget, edits, bound.name);
        const auto limit = bound.limit != nullptr ? numberOf (widget, edits, *bound.limit) : 0.0;

        if (bound.staysBelow ? number < limit : number > limit)
            continue;

        const auto limitText = bound.limit != nullptr ? "the " + bound.limit->toString() + ", " + juce::String (limit)
                                                      : juce::String ("0");
        return refuse (bound.name, "it must be " + juce::String (bound.staysBelow ? "below " : "above ") + limitText);
    }

    return juce::Result::ok();
}

} // namespace

std::optional<double> readNumber (const juce::String& text)
{
    auto digits = text.trim();

    if (digits.startsWithChar ('+') && ! digits.substring (1).startsWithChar ('-'))
        digits = digits.substring (1);

    const auto spelt = digits.toStdString();
    const auto* begin = spelt.data();
    const auto* end = begin + spelt.size();
    double number = 0;

    if (const auto [stop, error] = std::from_chars (begin, end, number); stop != end || spelt.empty())
        return {};
    else if (error == std::errc())
        return number;

    // Beyond a double's reach: a long double can mostly tell whether it is too large or too small.
    long double wider = HUGE_VALL;
    std::from_chars (begin, end, wider);
    return (double) std::copysign (wider, spelt.starts_with ('-') ? -1.0L : 1.0L);
}

bool isTypedNumber (const juce::var& old, const juce::var& typed)
{
    return typed.isString() && ! elementsOf (old).getFirst().isString() && ! typed.toString().containsChar (':');
}

juce::Result checkNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    auto result = checkTypedNumbers (widget, edits);
    return result.failed() ? result : checkBounds (widget, edits);
}

} // namespace orvanta::designer
