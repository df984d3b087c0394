#pragma once

#include "Language/OrvantaGUIClass.h"

#include <span>
#include <string_view>

namespace orvanta
{

/** One identifier as the parser found it. */
struct IdentifierCall
{
    /** Without quotes, but with the blanks around them. */
    juce::StringArray arguments;

    /** The whole line, without tabs and comment. */
    const juce::String& line;

    int size() const { return arguments.size(); }
    juce::String getText (int index) const { return arguments[index].trim(); }
    double getDouble (int index) const { return arguments[index].getDoubleValue(); }
    double getFloat (int index) const { return arguments[index].getFloatValue(); }
    int getInt (int index) const;
};

/** What an identifier does to a descriptor. */
struct IdentifierRule
{
    std::string_view name;

    /** With fewer, the identifier is ignored. */
    int argumentsNeeded;

    void (*apply) (OrvantaGUIClass&, const IdentifierCall&);
};

/** In the order of the scan: of two rules that set one property, the later wins. */
std::span<const IdentifierRule> getIdentifierRules();

/** The numbers that a property may hold, so that its widget can use them as they were typed: values travel as
    floats, and places and counts are whole.
*/
struct NumberLimits
{
    bool isWhole;
    double lowest, highest;
};

/** For any property that holds numbers. */
NumberLimits getNumberLimits (const juce::Identifier& property);

/** Whether the property holds numbers even where its identifier keeps them as texts, as a group of tables does. */
bool holdsNumbers (const juce::Identifier& property);

/** The decimal places that range() with these trimmed arguments gives a widget. */
int getDecimalPlacesOfRange (const juce::StringArray& arguments);

/** Whether text() with one argument gives both of this keyword's states that text. */
bool doublesSingleText (const juce::String& keyword);

} // namespace orvanta
