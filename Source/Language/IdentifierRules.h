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

    /** The whole line, without comment and with tabs as blanks. */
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

/** The decimal places that range() with these trimmed arguments gives a widget. */
int getDecimalPlacesOfRange (const juce::StringArray& arguments);

/** Whether text() with one argument gives both of this keyword's states that text. */
bool doublesSingleText (const juce::String& keyword);

} // namespace orvanta
