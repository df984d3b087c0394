#include "Designer/Text/PropertyEdits.h"

#include "Designer/Text/LineEdits.h"
#include "Designer/Text/NumberChecks.h"
#include "Host/WidgetBounds.h"

namespace orvanta::designer
{
namespace
{

namespace ids = OrvantaIDs;
using List = juce::Array<juce::var>;

bool isAmong (const juce::Identifier& name, std::initializer_list<juce::Identifier> names)
{
    return std::ranges::find (names, name) != names.end();
}

bool isPlacement (const juce::Identifier& name)
{
    return isAmong (name, { ids::left, ids::top, ids::width, ids::height });
}

/** The parser works these out from other properties, so they may follow an edit. A widget shows the decimal places
    of its range's numbers, and a number edited into the range may need more.
*/
bool isDerived (const juce::Identifier& name)
{
    return isAmong (name, { ids::range, ids::rangex, ids::rangey, ids::comborange, ids::tableconfig, ids::channel,
                            ids::xchannel, ids::decimalplaces });
}

List elementsOf (const juce::var& value)
{
    return value.isArray() ? *value.getArray() : List { value };
}

/** The same for a number in any type and precision, and for a single value and a list of it. */
juce::StringArray spell (const juce::var& value)
{
    juce::StringArray texts;

    for (const auto& element : elementsOf (value))
        texts.add (element.isInt() || element.isDouble() ? juce::String ((float) element)
                   : element.isArray()                   ? spell (element).joinIntoString (":")
                                                         : element.toString().trim());

    return texts;
}

/** What was typed for a number becomes one. */
juce::var inFormOf (const juce::Identifier& property, const juce::var& old, const juce::var& edited)
{
    auto elements = elementsOf (edited);

    for (auto& element : elements)
        if (isTypedNumber (property, old, element))
            element = readNumber (element.toString()).value_or (0.0);

    return elements.size() == 1 && ! old.isArray() ? elements[0] : juce::var (elements);
}

juce::NamedValueSet withEdits (OrvantaGUIClass widget, const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
        widget.setStringArrayProp (edit.name, inFormOf (edit.name, widget.properties[edit.name], edit.value));

    // A pad's list of channels is only a copy of these two.
    if (edits.contains (ids::channel) && widget.properties.contains (ids::xchannel))
    {
        const auto channels = elementsOf (edits[ids::channel]);
        widget.setStringArrayProp (ids::xchannel, channels[0]);

        if (channels.size() > 1)
            widget.setStringArrayProp (ids::ychannel, channels[1]);
    }

    return widget.properties;
}

std::map<juce::String, juce::String> argumentsByName (const juce::String& line)
{
    std::map<juce::String, juce::String> arguments;

    for (const auto& identifier : findIdentifiers (line))
        arguments[identifier.name] = identifier.arguments;

    return arguments;
}

/** Does to the line what turns one written form of it into the other. */
juce::String applyDifference (juce::String line, const juce::String& before, const juce::String& after)
{
    const auto old = argumentsByName (before), wanted = argumentsByName (after);

    for (const auto& [name, arguments] : wanted)
        if (name != "bounds" && (! old.contains (name) || old.at (name) != arguments))
            line = withIdentifier (line, name, arguments);

    for (const auto& identifier : old)
        if (! wanted.contains (identifier.first))
            line = withoutIdentifier (line, identifier.first);

    return line;
}

juce::Result checkTexts (const juce::NamedValueSet& edits)
{
    for (const auto& edit : edits)
        for (const auto& entry : elementsOf (edit.value))
            if (spell (entry).joinIntoString ({}).containsAnyOf ("\",;)\r\n"))
                return juce::Result::fail ("The " + edit.name.toString()
                                           + " was not changed: " + quote (entry.toString())
                                           + " holds what it cannot: a quote, a comma, \";\" or \")\".");

    return juce::Result::ok();
}

/** Where the widget's corner must stay: a plant's child within its container, any other on the panel. */
PanelArea findArea (const GuiText& text, const OrvantaGUIClass& widget, const PanelArea& panel)
{
    const auto plant = widget.getStringProp (ids::reltoplant);

    if (plant.isEmpty())
        return panel;

    for (const auto line : text.getWidgets())
        if (const auto& container = *text.findWidget (line);
            text.isPlant (line) && container.getStringProp (ids::plant).equalsIgnoreCase (plant))
            return { getBoundsOnPanel (container).withZeroOrigin(), {}, "inside its plant" };

    return panel;
}

/** Some properties are shown, but no identifier sets them. */
bool hasNoIdentifier (const juce::Identifier& name)
{
    return isAmong (name, { ids::rangex, ids::rangey, ids::tableconfig, ids::populate, ids::child, ids::xyautoindex });
}

/** A plant's name decides which lines are its children. */
juce::Result checkPlantName (const GuiText& text, int line, const juce::String& name)
{
    if (name.equalsIgnoreCase (text.findWidget (line)->getStringProp (ids::plant)))
        return juce::Result::ok();

    if (! text.isPlant (line) || name.isEmpty())
        return juce::Result::fail ("Use \"Create plant\" and \"Break up plant\" to make and dissolve plants.");

    return text.hasPlantNamed (name) ? juce::Result::fail ("Another plant is already called " + name.quoted() + ".")
                                     : juce::Result::ok();
}

} // namespace

juce::Result editProperties (GuiText& text, int line, const juce::NamedValueSet& edits, const PanelArea& panel)
{
    if (text.findWidget (line) == nullptr)
        return juce::Result::ok();

    if (auto result = checkTexts (edits); result.failed())
        return result;

    // As the line says, before the panel makes two of a pad.
    const OrvantaGUIClass old (text.getCode (line));

    if (auto result = checkNumbers (old, edits, findArea (text, *text.findWidget (line), panel)); result.failed())
        return result;

    if (edits.contains (ids::plant))
        if (auto result = checkPlantName (text, line, spell (edits[ids::plant])[0]); result.failed())
            return result;

    const auto written = OrvantaGUIClass::getOrvantaCodeFromIdentifiers (withEdits (old, edits));
    const OrvantaGUIClass meant (written);

    auto code =
        applyDifference (text.getCode (line), OrvantaGUIClass::getOrvantaCodeFromIdentifiers (old.properties), written);
    code = withBounds (code, meant.getComponentBounds());

    const OrvantaGUIClass result (code);
    const bool isMoved = old.getComponentBounds() != meant.getComponentBounds();

    for (const auto& property : old.properties)
    {
        const auto& name = property.name;
        const bool isEdited = edits.contains (name) || (name == ids::ychannel && edits.contains (ids::channel));
        const bool mayFollow = isPlacement (name) ? isMoved : isDerived (name) && ! isEdited;
        const bool readsBack = spell (result.properties[name]) == spell ((isEdited ? meant : old).properties[name]);

        if ((isEdited && hasNoIdentifier (name)) || ! (mayFollow || readsBack))
            return juce::Result::fail ("This change cannot be written into the widget's line. "
                                       "Please make it in the source editor.");
    }

    if (auto checked = checkReadBack (old, result, edits); checked.failed())
        return checked;

    text.setCode (line, code);
    return juce::Result::ok();
}

} // namespace orvanta::designer
