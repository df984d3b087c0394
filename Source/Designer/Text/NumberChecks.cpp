#include "Designer/Text/NumberChecks.h"

#include "Language/IdentifierRules.h"
#include "Platform/Numbers.h"

#include <charconv>
#include <span>

namespace orvanta::designer
{
namespace
{

namespace ids = OrvantaIDs;
using List = juce::Array<juce::var>;

/** A limit that a property's number must keep against another property. */
struct Bound
{
    const juce::Identifier& name;
    const juce::Identifier& limit;
    bool staysBelow;
};

std::span<const Bound> getBounds()
{
    static const Bound bounds[] = {
        { ids::min, ids::max, true },    { ids::max, ids::min, false },  { ids::minx, ids::maxx, true },
        { ids::maxx, ids::minx, false }, { ids::miny, ids::maxy, true }, { ids::maxy, ids::miny, false },
    };

    return bounds;
}

List elementsOf (const juce::var& value)
{
    return value.isArray() ? *value.getArray() : List { value };
}

bool holdsNumbers (const juce::Identifier& property, const juce::var& old)
{
    return orvanta::holdsNumbers (property) || ! elementsOf (old).getFirst().isString();
}

/** Only table numbers come in groups, such as "1:2". */
bool isGroup (const juce::Identifier& property, const juce::var& typed)
{
    return property == ids::tablenumber && typed.toString().containsChar (':');
}

/** The texts of the numbers in a text typed for a property that holds numbers. */
juce::StringArray splitNumbers (const juce::Identifier& property, const juce::var& typed)
{
    if (isGroup (property, typed))
        return juce::StringArray::fromTokens (typed.toString(), ":", {});

    return { typed.toString() };
}

juce::String spell (double number)
{
    constexpr double largestExact = 1.0e15;
    const bool isCount = number == std::trunc (number) && std::abs (number) < largestExact;
    return isCount ? platform::toExactText (number) : platform::toSixDigitText (number);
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

/** Why a number typed for the property cannot stand, in words that fit what was typed. */
std::optional<juce::String> findFault (const juce::Identifier& property, const juce::String& text)
{
    const auto typed = text.trim();
    const auto number = readNumber (typed);
    const auto limits = getNumberLimits (property);
    const auto range = "it must be from " + spell (limits.lowest) + " to " + spell (limits.highest);

    if (! number || std::isnan (*number))
        return typed.quoted() + " is not a number";

    if (*number < limits.lowest)
        return typed.quoted() + " is too small: " + range;

    if (*number > limits.highest)
        return typed.quoted() + " is too large: " + range;

    if (limits.isWhole && *number != std::trunc (*number))
        return typed.quoted() + " is not a whole number";

    // Values travel as floats, and one this close to 0 would arrive as 0.
    if (constexpr auto least = std::numeric_limits<float>::min(); *number != 0 && std::abs (*number) < least)
        return typed.quoted() + " is too close to 0: it must be 0, or at least " + spell (least) + " away from it";

    return {};
}

juce::Result checkTypedNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
    {
        const auto& old = widget.properties[edit.name];

        for (const auto& element : elementsOf (edit.value))
            if (element.isString() && holdsNumbers (edit.name, old))
                for (const auto& typed : splitNumbers (edit.name, element))
                    if (const auto fault = findFault (edit.name, typed))
                        return refuse (edit.name, *fault);
    }

    return juce::Result::ok();
}

juce::Result checkBounds (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& bound : getBounds())
    {
        if (! edits.contains (bound.name) || ! widget.properties.contains (bound.limit))
            continue;

        const auto number = numberOf (widget, edits, bound.name);
        const auto limit = numberOf (widget, edits, bound.limit);

        if (bound.staysBelow ? number < limit : number > limit)
            continue;

        return refuse (bound.name, "it must be " + juce::String (bound.staysBelow ? "below" : "above") + " the "
                                       + bound.limit.toString() + ", " + juce::String (limit));
    }

    return juce::Result::ok();
}

/** The numbers of an edit, with those of a group one by one. */
std::vector<double> getTypedNumbers (const juce::Identifier& property, const juce::var& old, const juce::var& typed)
{
    std::vector<double> numbers;

    if (! holdsNumbers (property, old))
        return numbers;

    for (const auto& element : elementsOf (typed))
        for (const auto& text : splitNumbers (property, element))
            numbers.push_back (element.isString() ? readNumber (text).value_or (0.0) : (double) element);

    return numbers;
}

/** The numbers that the property holds, in the order in which they are typed; none if one is no number. */
std::vector<double> getHeldNumbers (const OrvantaGUIClass& widget, const juce::Identifier& property)
{
    std::vector<double> numbers;

    for (const auto& element : elementsOf (widget.properties[property]))
    {
        for (const auto& member : element.isArray() ? *element.getArray() : List { element })
        {
            const auto number = member.isString() ? readNumber (member.toString()) : std::optional ((double) member);

            if (! number)
                return {};

            numbers.push_back (*number);
        }
    }

    return numbers;
}

/** As the text spells them, or as a float keeps them, with room for a writer that spells six digits. */
bool isSame (double typed, double held)
{
    constexpr double tolerance = 1.0e-5;
    return typed == held || std::abs (typed - held) <= tolerance * std::max (std::abs (typed), std::abs (held));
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

bool isTypedNumber (const juce::Identifier& property, const juce::var& old, const juce::var& typed)
{
    return typed.isString() && holdsNumbers (property, old) && ! isGroup (property, typed);
}

juce::Result checkNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    auto result = checkTypedNumbers (widget, edits);
    return result.failed() ? result : checkBounds (widget, edits);
}

juce::Result checkReadBack (const OrvantaGUIClass& old, const OrvantaGUIClass& written,
                            const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
    {
        const auto typed = getTypedNumbers (edit.name, old.properties[edit.name], edit.value);
        const auto held = getHeldNumbers (written, edit.name);

        if (typed.empty())
            continue;

        if (typed.size() != held.size())
            return refuse (edit.name, "it would not read back as typed");

        for (size_t i = 0; i < typed.size(); ++i)
            if (! isSame (typed[i], held[i]))
                return refuse (edit.name, spell (typed[i]) + " would read back as " + spell (held[i]));
    }

    return juce::Result::ok();
}

} // namespace orvanta::designer
