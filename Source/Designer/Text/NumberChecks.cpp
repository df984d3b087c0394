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

/** The numbers of one identifier that give a widget its range. */
struct Range
{
    const juce::Identifier& min;
    const juce::Identifier& max;
    const juce::Identifier& value;
};

constexpr Range ranges[] = {
    { ids::min, ids::max, ids::value },
    { ids::minx, ids::maxx, ids::valuex },
    { ids::miny, ids::maxy, ids::valuey },
};

/** Two numbers of a range: the first stays below the second, or at most meets it. */
struct Order
{
    const juce::Identifier& lower;
    const juce::Identifier& upper;
    bool mayMeet;
};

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

/** What was typed for the property, whole, as the user saw it. */
juce::String quoteEntry (const juce::NamedValueSet& edits, const juce::Identifier& name)
{
    return quote (elementsOf (edits[name]).getFirst().toString());
}

/** Why a number typed for the property cannot stand, in words that follow the quoted entry that holds it. */
std::optional<juce::String> findFault (const juce::Identifier& property, const juce::String& text)
{
    const auto typed = text.trim();
    const auto number = readNumber (typed);
    const auto limits = getNumberLimits (property);
    const auto range = "it must be from " + spell (limits.lowest) + " to " + spell (limits.highest);

    if (! number || std::isnan (*number))
        return "is not a number";

    if (*number < limits.lowest)
        return "is too small: " + range;

    if (*number > limits.highest)
        return "is too large: " + range;

    if (limits.isWhole && *number != std::trunc (*number))
        return "is not a whole number";

    // Values travel as floats, and one this close to 0 would arrive as 0.
    if (constexpr auto least = std::numeric_limits<float>::min(); *number != 0 && std::abs (*number) < least)
        return "is too close to 0: it must be 0, or at least " + spell (least) + " away from it";

    return {};
}

juce::Result checkTypedNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
    {
        const auto& old = widget.properties[edit.name];

        for (const auto& element : elementsOf (edit.value))
        {
            if (! element.isString() || ! holdsNumbers (edit.name, old))
                continue;

            const auto entry = element.toString();

            for (const auto& typed : splitNumbers (edit.name, element))
            {
                const auto subject = isGroup (edit.name, entry)
                                         ? quote (entry) + " holds " + quote (typed.trim()) + ", which"
                                         : quote (entry);

                if (const auto fault = findFault (edit.name, typed))
                    return refuse (edit.name, subject + " " + *fault);
            }
        }
    }

    return juce::Result::ok();
}

/** A value outside its range would be written as typed, while its widget shows the nearer end. */
juce::Result checkRanges (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    for (const auto& range : ranges)
    {
        if (! widget.properties.contains (range.min) || ! widget.properties.contains (range.max))
            continue;

        const bool hasValue = widget.properties.contains (range.value);

        for (const auto& order : { Order { range.min, range.max, false }, Order { range.min, range.value, true },
                                   Order { range.value, range.max, true } })
        {
            const bool movesLower = edits.contains (order.lower), movesUpper = edits.contains (order.upper);

            if (! (movesLower || movesUpper)
                || (! hasValue && (order.lower == range.value || order.upper == range.value)))
                continue;

            const auto lower = numberOf (widget, edits, order.lower), upper = numberOf (widget, edits, order.upper);

            if (lower < upper || (order.mayMeet && lower == upper))
                continue;

            const auto& [moved, other, number] = movesLower ? std::tuple (order.lower, order.upper, upper)
                                                            : std::tuple (order.upper, order.lower, lower);
            const auto side =
                order.mayMeet ? (movesLower ? "not be above" : "not be below") : (movesLower ? "be below" : "be above");

            return refuse (moved, quoteEntry (edits, moved) + " must " + side + " the " + other.toString() + ", "
                                      + spell (number));
        }
    }

    return juce::Result::ok();
}

/** A check box and a button are off or on, and a combo box starts on one of its items: the store keeps each of them
    whole, within these ends. A file list may gain items while the instrument plays, so only the first end binds it.
*/
juce::Result checkChoice (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits)
{
    const auto type = widget.getStringProp (ids::type);
    const bool isSwitch = type == ids::button || type == ids::checkbox, isComboBox = type == ids::combobox;

    if (! (isSwitch || isComboBox) || ! (edits.contains (ids::value) || (isComboBox && edits.contains (ids::text))))
        return juce::Result::ok();

    const bool listsFiles = widget.getStringProp (ids::filetype).isNotEmpty();
    const auto numItems =
        elementsOf (edits.contains (ids::text) ? edits[ids::text] : widget.properties[ids::text]).size();
    const auto value = numberOf (widget, edits, ids::value);
    const auto lowest = isSwitch ? 0.0 : 1.0, highest = isSwitch ? 1.0 : listsFiles ? value : (double) numItems;

    if (value >= lowest && value <= highest && value == std::trunc (value))
        return juce::Result::ok();

    if (! edits.contains (ids::value))
        return refuse (ids::text, "the value, " + spell (value) + ", would name no item");

    const auto entry = quoteEntry (edits, ids::value);

    if (isSwitch)
        return refuse (ids::value, entry + " must be 0 for off or 1 for on");

    const auto items = "the number of an item, from 1" + (listsFiles ? juce::String() : " to " + spell (highest));
    return refuse (ids::value,
                   entry + (value == std::trunc (value) ? " must be " : " is not a whole number: it must be ") + items);
}

/** A typed place keeps the widget's corner where the mouse reaches it; a size may take the rest beyond the edge. */
juce::Result checkPlace (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits, const PanelArea& area)
{
    if (! widget.properties.contains (ids::width))
        return juce::Result::ok();

    const auto coordinate = [&] (const juce::Identifier& name)
    { return platform::truncateToInt (numberOf (widget, edits, name), OrvantaGUIClass::largestCoordinate); };
    const juce::Point corner (coordinate (ids::left), coordinate (ids::top));

    for (const auto& [name, number, last, edge, across] :
         { std::tuple (ids::left, corner.x, area.getLastLeft (corner.y), area.panel.getRight(), ids::top),
           std::tuple (ids::top, corner.y, area.getLastTop (corner.x), area.panel.getBottom(), ids::left) })
    {
        if (! edits.contains (name) || number <= last)
            continue;

        const auto reach = "it must be from 0 to " + juce::String (last) + " to keep the widget's corner ";
        const auto why = last < edge - 1
                             ? "at this " + across.toString() + " " + reach + "clear of the grip that sizes the panel"
                             : reach + area.place;
        return refuse (name, quoteEntry (edits, name) + " is too large: " + why);
    }

    return juce::Result::ok();
}

/** A number of an edit, and the entry in which it was typed. */
struct TypedNumber
{
    double number;
    juce::String entry;
};

/** The numbers of an edit, with those of a group one by one. */
std::vector<TypedNumber> getTypedNumbers (const juce::Identifier& property, const juce::var& old,
                                          const juce::var& typed)
{
    std::vector<TypedNumber> numbers;

    if (! holdsNumbers (property, old))
        return numbers;

    for (const auto& element : elementsOf (typed))
        for (const auto& text : splitNumbers (property, element))
            numbers.push_back (
                { element.isString() ? readNumber (text).value_or (0.0) : (double) element, element.toString() });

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

juce::String quote (const juce::String& entry)
{
    return "\"" + entry + "\"";
}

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

juce::Result checkNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits, const PanelArea& area)
{
    for (const auto check : { checkTypedNumbers, checkRanges, checkChoice })
        if (auto result = check (widget, edits); result.failed())
            return result;

    return checkPlace (widget, edits, area);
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
            return refuse (edit.name, quoteEntry (edits, edit.name) + " would not read back as typed");

        for (size_t i = 0; i < typed.size(); ++i)
            if (! isSame (typed[i].number, held[i]))
                return refuse (edit.name, quote (typed[i].entry) + " would read back as " + spell (held[i]));
    }

    return juce::Result::ok();
}

} // namespace orvanta::designer
