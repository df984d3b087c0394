#include "Language/OrvantaGUIClass.h"

#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

const juce::var& firstElementOf (const juce::var& value)
{
    return value.size() > 0 ? value[0] : value;
}

juce::String toText (const juce::var& value)
{
    return value.isDouble() ? platform::toSixDigitText (value) : value.toString();
}

int toInt (const juce::var& value)
{
    return value.isDouble() ? platform::truncateToInt (value) : (int) value;
}

float toFloat (const juce::var& value)
{
    return value;
}

template <typename List, typename Convert>
List convertElements (const juce::var& value, Convert convert)
{
    List list;

    for (int i = 0; i < value.size(); ++i)
        list.add (convert (value[i]));

    return list;
}

juce::var elementOrLast (const juce::var& value, int index)
{
    if (value.size() == 0)
        return {};

    return value[juce::isPositiveAndBelow (index, value.size()) ? index : value.size() - 1];
}

} // namespace

float OrvantaGUIClass::getNumProp (const juce::Identifier& name) const
{
    return (float) getDoubleProp (name);
}

double OrvantaGUIClass::getDoubleProp (const juce::Identifier& name) const
{
    const auto* value = properties.getVarPointer (name);
    return value != nullptr ? (double) firstElementOf (*value) : absent;
}

int OrvantaGUIClass::getIntProp (const juce::Identifier& name) const
{
    return platform::truncateToInt (getNumProp (name));
}

juce::String OrvantaGUIClass::getStringProp (const juce::Identifier& name) const
{
    return toText (firstElementOf (properties[name]));
}

juce::Colour OrvantaGUIClass::getColourProp (const juce::Identifier& name) const
{
    return juce::Colour::fromString (getStringProp (name));
}

juce::StringArray OrvantaGUIClass::getStringArrayProp (const juce::Identifier& name) const
{
    return convertElements<juce::StringArray> (properties[name], toText);
}

juce::Array<int> OrvantaGUIClass::getIntArrayProp (const juce::Identifier& name) const
{
    return convertElements<juce::Array<int>> (properties[name], toInt);
}

juce::Array<float> OrvantaGUIClass::getFloatArrayProp (const juce::Identifier& name) const
{
    return convertElements<juce::Array<float>> (properties[name], toFloat);
}

juce::String OrvantaGUIClass::getStringArrayPropValue (const juce::Identifier& name, int index) const
{
    return toText (elementOrLast (properties[name], index));
}

int OrvantaGUIClass::getIntArrayPropValue (const juce::Identifier& name, int index) const
{
    return toInt (elementOrLast (properties[name], index));
}

float OrvantaGUIClass::getFloatArrayPropValue (const juce::Identifier& name, int index) const
{
    return toFloat (elementOrLast (properties[name], index));
}

juce::var OrvantaGUIClass::getVarArrayProp (const juce::Identifier& name) const
{
    return properties.getWithDefault (name, juce::String());
}

void OrvantaGUIClass::setNumProp (const juce::Identifier& name, float value)
{
    setStringArrayProp (name, (double) value);
}

void OrvantaGUIClass::setStringProp (const juce::Identifier& name, const juce::String& value)
{
    setStringArrayProp (name, value);
}

void OrvantaGUIClass::setStringArrayProp (const juce::Identifier& name, const juce::var& value)
{
    // NamedValueSet::set() keeps the old value when the two are loosely equal, as [0] and ["vu"] are.
    if (auto* stored = properties.getVarPointer (name))
        *stored = value;
    else
        properties.set (name, value);
}

void OrvantaGUIClass::setStringArrayPropValue (const juce::Identifier& name, int index, const juce::String& value)
{
    if (auto* list = properties[name].getArray(); list != nullptr && juce::isPositiveAndBelow (index, list->size()))
        list->set (index, value);
}

juce::Rectangle<int> OrvantaGUIClass::getComponentBounds() const
{
    const auto pixels = [this] (const juce::Identifier& name)
    { return platform::truncateToInt (getNumProp (name), largestCoordinate); };

    return { pixels (OrvantaIDs::left), pixels (OrvantaIDs::top), pixels (OrvantaIDs::width),
             pixels (OrvantaIDs::height) };
}

void OrvantaGUIClass::addTableChannelValues()
{
    tableChannelValues.add (-1.0f);
}

void OrvantaGUIClass::setTableChannelValues (int index, float value)
{
    if (juce::isPositiveAndBelow (index, tableChannelValues.size()))
        tableChannelValues.set (index, value);
}

float OrvantaGUIClass::getTableChannelValues (int index) const
{
    return tableChannelValues[index];
}

juce::Colour OrvantaGUIClass::getColourFromText (const juce::String& text)
{
    const auto pieces = juce::StringArray::fromTokens (text, ",", {});

    if (pieces.size() <= 1)
        return juce::Colours::findColourForName (text, juce::Colours::white);

    if (pieces.size() != 3 && pieces.size() != 4)
        return juce::Colours::transparentBlack;

    const auto component = [&] (int index) { return (juce::uint8) pieces[index].getLargeIntValue(); };
    return { component (0), component (1), component (2), pieces.size() == 4 ? component (3) : (juce::uint8) 255 };
}

} // namespace orvanta
