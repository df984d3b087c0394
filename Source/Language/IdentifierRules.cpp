/*
 * Maps the identifiers of a GUI line to functions that write a call's arguments into a widget's
 * properties. One constant table holds names and functions in scan order; getIdentifierRules()
 * exposes it, and IdentArray copies its names in the same order, so an index means the same entry
 * in both. A second table gives the number limits of some properties, which callers ask for
 * separately.
 */
#include "Language/IdentifierRules.h"

#include "Language/IdentArray.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;
using Widget = OrvantaGUIClass;
using Call = IdentifierCall;
using List = juce::Array<juce::var>;

void store (Widget& widget, const juce::Identifier& name, const juce::var& value)
{
    widget.setStringArrayProp (name, value);
}

// The reader passed in decides the type of the elements. A call without arguments gives an empty
// list.
template <typename Value>
List listOf (const Call& call, Value (Call::*read) (int) const)
{
    List list;

    for (int i = 0; i < call.size(); ++i)
        list.add ((call.*read) (i));

    return list;
}

//==============================================================================
// Identifiers that fill one property

void nothing (Widget&, const Call&) {}

// The property is a template argument, so that each instance is a plain function whose address
// fits the constant table.
template <const juce::Identifier& name>
void number (Widget& widget, const Call& call)
{
    store (widget, name, call.getFloat (0));
}

template <const juce::Identifier& name>
void integer (Widget& widget, const Call& call)
{
    store (widget, name, call.getInt (0));
}

template <const juce::Identifier& name>
void text (Widget& widget, const Call& call)
{
    store (widget, name, call.getText (0));
}

// The arguments were split at the commas, so a colour given as 255, 0, 0 has to be joined again
// before it can be read as one text.
template <const juce::Identifier& name>
void colour (Widget& widget, const Call& call)
{
    store (widget, name, Widget::getColourFromText (call.arguments.joinIntoString (",")).toString());
}

template <const juce::Identifier& name>
void numberList (Widget& widget, const Call& call)
{
    store (widget, name, listOf (call, &Call::getFloat));
}

template <const juce::Identifier& name>
void textList (Widget& widget, const Call& call)
{
    store (widget, name, listOf (call, &Call::getText));
}

//==============================================================================
// The others

void setSize (Widget& widget, double width, double height)
{
    // The assignment's result is what gets stored, so the member and the property hold the same
    // number. Code that changes one must change both.
    store (widget, ids::width, widget.width = width);
    store (widget, ids::height, widget.height = height);
}

void size (Widget& widget, const Call& call)
{
    setSize (widget, call.getFloat (0), call.getFloat (1));
}

void position (Widget& widget, const Call& call)
{
    store (widget, ids::left, widget.left = call.getFloat (0));
    store (widget, ids::top, widget.top = call.getFloat (1));
}

void bounds (Widget& widget, const Call& call)
{
    position (widget, call);
    // With three arguments the height repeats the width: bounds(10, 20, 100) gives a square of
    // 100.
    setSize (widget, call.getFloat (2), call.getFloat (call.size() > 3 ? 3 : 2));
}

void items (Widget& widget, const Call& call)
{
    auto texts = listOf (call, &Call::getText);
    const auto keyword = call.line.initialSectionNotContaining (", ");

    // A button with the single text On ends up with the list On, On.
    if (call.size() == 1 && doublesSingleText (keyword))
        texts.add (call.arguments[0]);

    store (widget, ids::text, texts);
    // Counts the arguments, not the stored texts, so it stays 1 for a doubled text.
    store (widget, ids::comborange, call.size());
}

void midiController (Widget& widget, const Call& call)
{
    store (widget, ids::midichan, call.getFloat (0));
    store (widget, ids::midictrl, call.getFloat (1));
}

void populate (Widget& widget, const Call& call)
{
    store (widget, ids::filetype, call.getText (0));

    if (call.size() > 1)
        store (widget, ids::workingdir, call.getText (1));
}

void range (Widget& widget, const Call& call)
{
    static constexpr std::array names { &ids::min, &ids::max, &ids::value, &ids::sliderskew, &ids::sliderincr };
    juce::StringArray used;

    // Skew and increment are optional: three arguments leave both as they were, and a sixth is
    // ignored.
    for (int i = 0; i < std::min (call.size(), (int) names.size()); ++i)
    {
        store (widget, *names[(size_t) i], call.getDouble (i));
        used.add (call.getText (i));
    }

    store (widget, ids::range, call.getDouble (1) - call.getDouble (0));
    store (widget, ids::decimalplaces, getDecimalPlacesOfRange (used));
}

template <const juce::Identifier& min, const juce::Identifier& max, const juce::Identifier& value,
          const juce::Identifier& extent>
void axisRange (Widget& widget, const Call& call)
{
    // The ends are read from the raw text as floats. For rangex an opening parenthesis is removed
    // first, since getFloatValue() would otherwise stop at it and give 0.
    const auto end = [&] (int index)
    { return call.arguments[index].removeCharacters (extent == ids::rangex ? "(" : "").getFloatValue(); };

    store (widget, min, call.getDouble (0));
    store (widget, max, call.getDouble (1));
    store (widget, value, call.getDouble (2));
    store (widget, extent, (double) (end (1) - end (0)));
    // Here the places are the fourth argument, not derived as in range(). Both axes write this one
    // property, so the one applied later decides.
    store (widget, ids::decimalplaces, call.getDouble (3));
}

void channel (Widget& widget, const Call& call)
{
    // The whole line is searched, ignoring case. An XY pad's two names go to separate properties,
    // while other widgets keep all theirs in one list.
    if (! call.line.containsIgnoreCase (ids::xypad))
        return textList<ids::channel> (widget, call);

    // Still a list, though of one name, so that the property has the same shape as for other
    // widgets.
    store (widget, ids::channel, List { juce::var (call.getText (0)) });
    store (widget, ids::xchannel, call.getText (0));
    store (widget, ids::ychannel, call.getText (1));
}

void config (Widget& widget, const Call& call)
{
    // Emptied first, so that a repeated call replaces the values instead of adding to them.
    widget.configValues.clearQuick();

    for (int i = 0; i < call.size(); ++i)
        widget.configValues.add (platform::truncateToInt (call.getFloat (i)));
}

// The arguments 1:2 and 3 give the flat list 1, 2, 3 and the grouped list (1, 2), 3. Members of a
// group stay texts, single entries become numbers, and only the single ones go into
// plainTableNumbers, here just 3.
void tableNumbers (Widget& widget, const Call& call)
{
    List flat, grouped;

    for (int i = 0; i < call.size(); ++i)
    {
        if (call.arguments[i].containsChar (':'))
        {
            const juce::var group (juce::StringArray::fromTokens (call.arguments[i], ":", {}));
            flat.addArray (*group.getArray());
            grouped.add (group);
        }
        else
        {
            flat.add (call.getFloat (i));
            grouped.add (call.getFloat (i));
            widget.plainTableNumbers.add (platform::truncateToInt (call.getFloat (i)));
        }
    }

    store (widget, ids::tablenumber, flat);
    store (widget, ids::tableconfig, grouped);
}

void scrubberPosition (Widget& widget, const Call& call)
{
    auto numbers = listOf (call, &Call::getDouble);
    numbers.set (0, call.getInt (0));
    store (widget, ids::scrubberposition, numbers);
}

template <const juce::Identifier& first, const juce::Identifier& second>
void numberAndOptional (Widget& widget, const Call& call)
{
    store (widget, first, call.getFloat (0));
    // -1 marks the missing argument: samplerange(100) stores 100 and -1, and zoom(2) sets startpos
    // to -1. As both identifiers write startpos, the one applied later decides.
    store (widget, second, call.size() > 1 ? juce::var (call.getFloat (1)) : juce::var (-1));
}

void socket (Widget& widget, const Call& call)
{
    store (widget, ids::oscaddress, call.getText (0));
    store (widget, ids::oscport, call.getInt (1));
}

// Stored instruments rely on this order, and on the rules that do nothing: their empty parentheses end the scan.
constexpr IdentifierRule rules[] = {
    { "tablecolour", 1, textList<ids::tablecolour> },
    { "tablecolours", 1, textList<ids::tablecolour> },
    { "bounds", 3, bounds },
    { "fontcolour", 1, colour<ids::fontcolour> },
    { "size", 2, size },
    { "items", 1, items },
    { "pos", 2, position },
    { "min", 1, number<ids::min> },
    { "max", 1, number<ids::max> },
    { "value", 1, number<ids::value> },
    { "tabpage", 1, text<ids::tabpage> },
    { "guirefresh", 1, number<ids::guirefresh> },
    { "midictrl", 2, midiController },
    { "stack", 1, number<ids::stack> },
    { "line", 1, number<ids::line> },
    { "populate", 1, populate },
    { "range", 3, range },
    { "amprange", 1, numberList<ids::amprange> },
    { "rangex", 3, axisRange<ids::minx, ids::maxx, ids::valuex, ids::rangex> },
    { "rangey", 3, axisRange<ids::miny, ids::maxy, ids::valuey, ids::rangey> },
    { "plant", 1, text<ids::plant> },
    { "channeltype", 1, text<ids::channeltype> },
    { "channels", 1, channel },
    { "channel", 1, channel },
    { "name", 1, text<ids::name> },
    { "textbox", 1, number<ids::textbox> },
    { "caption", 1, text<ids::caption> },
    { "kind", 1, text<ids::kind> },
    { "config", 1, config },
    { "align", 1, text<ids::align> },
    { "beveltype", 0, nothing },
    { "wrap", 1, number<ids::wrap> },
    { "mode", 1, text<ids::mode> },
    { "tablenumber", 1, tableNumbers },
    { "tablenum", 1, tableNumbers },
    { "tablenumbers", 1, tableNumbers },
    { "tablenums", 0, nothing },
    { "fill", 0, nothing },
    { "logger", 1, integer<ids::logger> },
    { "file", 1, text<ids::file> },
    { "outlinecolour", 1, colour<ids::outlinecolour> },
    { "master", 0, nothing },
    { "shape", 1, text<ids::shape> },
    { "textcolour", 1, colour<ids::textcolour> },
    { "scale", 0, nothing },
    { "key(", 0, nothing },
    { "pluginid", 1, text<ids::pluginid> },
    { "trackercolour", 1, colour<ids::trackercolour> },
    { "preset", 0, nothing },
    { "popup", 1, integer<ids::popup> },
    { "include", 1, textList<ids::include> },
    { "show", 1, integer<ids::show> },
    { "author", 1, text<ids::author> },
    { "drawmode", 1, textList<ids::drawmode> },
    { "resizemode", 1, numberList<ids::resizemode> },
    { "readonly", 1, number<ids::readonly> },
    { "latched", 1, number<ids::latched> },
    { "identchannel", 1, text<ids::identchannel> },
    { "visible", 1, number<ids::visible> },
    { "scrubberposition", 1, scrubberPosition },
    { "scroll", 0, nothing },
    { "zoom", 1, numberAndOptional<ids::zoom, ids::startpos> },
    { "samplerange", 1, numberAndOptional<ids::startpos, ids::endpos> },
    { "scrollbars", 1, integer<ids::scrollbars> },
    { "socket", 2, socket },
    { "colour", 1, colour<ids::colour> },
    { "text", 1, items },
};

//==============================================================================
constexpr double largestValue = std::numeric_limits<float>::max();

// The largest whole numbers that a float holds exactly, as these are read.
constexpr double largestCount = 1 << 24;

constexpr double largestPixel = OrvantaGUIClass::largestCoordinate;

constexpr NumberLimits anyValue { false, -largestValue, largestValue }, anyCount { true, -largestCount, largestCount };

struct PropertyLimits
{
    const juce::Identifier& property;
    NumberLimits limits;
};

// A skew beyond these squeezes the middle half of a slider's range into less than a twentieth of its length.
constexpr double leastSkew = 0.1, greatestSkew = 10;

const PropertyLimits numberLimits[] = {
    // No panel is larger. The designer also keeps a typed corner on its widget's own panel, where the mouse reaches it.
    { ids::left, { true, 0, largestPixel } },
    { ids::top, { true, 0, largestPixel } },
    { ids::width, { true, 1, largestPixel } },
    { ids::height, { true, 1, largestPixel } },

    { ids::sliderskew, { false, leastSkew, greatestSkew } },
    { ids::sliderincr, { false, 0, largestValue } },
    { ids::oscport, { true, 0, 65535 } },
    { ids::tablenumber, anyCount },
    { ids::midichan, anyCount },
    { ids::midictrl, anyCount },
    { ids::popup, anyCount },
    { ids::logger, anyCount },
    { ids::show, anyCount },
    { ids::scrollbars, anyCount },
    { ids::comborange, anyCount },

    // A sample's place in a file.
    { ids::scrubberposition, { true, -largestValue, largestValue } },
};

const PropertyLimits* findLimits (const juce::Identifier& property)
{
    const auto found =
        std::ranges::find_if (numberLimits, [&] (const auto& entry) { return entry.property == property; });
    return found != std::end (numberLimits) ? found : nullptr;
}

} // namespace

// A property outside the table gets anyValue, so callers need no test for a missing entry.
NumberLimits getNumberLimits (const juce::Identifier& property)
{
    const auto* found = findLimits (property);
    return found != nullptr ? found->limits : anyValue;
}

// True just for listed properties. min, max and value have no entry and give false, although
// getNumberLimits() answers for them; adding an entry changes both results.
bool holdsNumbers (const juce::Identifier& property)
{
    return findLimits (property) != nullptr;
}

int IdentifierCall::getInt (int index) const
{
    // Reading stops at the first character after the digits, so 2.7 gives 2, and a text such as
    // abc gives 0. The cast keeps the low 32 bits: 4294967295 becomes -1.
    return (int) arguments[index].getLargeIntValue();
}

// The span points into the constant table, so it stays valid for the whole run.
std::span<const IdentifierRule> getIdentifierRules()
{
    return rules;
}

int getDecimalPlacesOfRange (const juce::StringArray& arguments)
{
    const auto places = OrvantaUtils::getNumberOfDecimalPlaces (arguments);
    // If no decimals are counted, a maximum of 1 gives 2 places, as whole steps would leave
    // nothing between 0 and 1; a maximum of 127 keeps 0. A negative or missing maximum also counts
    // as at most 1.
    return places < 1 && arguments[1].getDoubleValue() <= 1 ? 2 : places;
}

bool doublesSingleText (const juce::String& keyword)
{
    return keyword == ids::button || keyword == ids::filebutton;
}

IdentArray::IdentArray()
{
    for (const auto& rule : rules)
        add (juce::String (rule.name.data(), rule.name.size()));
}

const IdentArray* IdentArray::getInstance()
{
    // Built on the first call; C++ lets one thread construct it while others wait.
    static const IdentArray instance;
    return &instance;
}

} // namespace orvanta
