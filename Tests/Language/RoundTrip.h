#pragma once

#include "Language/OrvantaGUIClass.h"
#include "Platform/Numbers.h"

namespace orvanta::test
{

/** A property's value as text that shows its shape; numbers at the precision at which widgets read them. */
inline juce::String describe (const juce::var& value)
{
    if (const auto* list = value.getArray())
    {
        juce::StringArray elements;

        for (const auto& element : *list)
            elements.add (describe (element));

        return "[" + elements.joinIntoString (", ") + "]";
    }

    if (value.isVoid())
        return "absent";

    const float number = value;
    return value.isString()      ? "'" + value.toString() + "'"
           : std::isnan (number) ? "nan"
                                 : platform::toExactText (number + 0.0f);
}

/** Writes the line's descriptor and parses that again. Returns what changed; empty if nothing did. */
inline juce::String findRoundTripFaults (const juce::String& line, const juce::StringArray& ignored = {})
{
    const OrvantaGUIClass before (line, 7);
    const auto written = OrvantaGUIClass::getOrvantaCodeFromIdentifiers (before.properties);
    const OrvantaGUIClass after (written, 7);
    juce::StringArray faults;

    for (const auto* widget : { &before, &after })
        for (const auto& [name, value] : widget->properties)
            if (const auto was = describe (before.properties[name]), is = describe (after.properties[name]);
                was != is && ! ignored.contains (name))
                faults.addIfNotAlreadyThere (name + " was " + was + " and is " + is);

    return faults.isEmpty() ? "" : line + "\n" + written + "\n" + faults.joinIntoString ("\n");
}

} // namespace orvanta::test
