#pragma once

#include "Language/OrvantaIDs.h"

#include <juce_graphics/juce_graphics.h>

namespace orvanta
{

/** A widget descriptor: the parsed form of one line of an instrument's GUI section.

    It is a value without a lock of its own. Copies share the elements of their list properties, which only
    setStringArrayPropValue() changes in place. Colours are kept as the text of juce::Colour::toString().
*/
class OrvantaGUIClass
{
public:
    /** What getNumProp() gives for a property that was never stored. */
    static constexpr float absent = -9999.0f;

    /** The midichan and midictrl of a widget without a controller. */
    static constexpr int noMidiAssignment = -99;

    /** The id for a descriptor that goes into no list. */
    static constexpr int temporaryId = -99;

    /** Bounds beyond this many pixels are cut to it, so that sums of them cannot overflow and painting
        stays cheap: JUCE takes memory for every row of an outline, seen or not.
    */
    static constexpr int largestCoordinate = 1 << 15;

    OrvantaGUIClass() = default;

    /** The defaults of the line's keyword, then the line's identifiers. The id makes the default name unique. */
    explicit OrvantaGUIClass (const juce::String& line, int id = temporaryId);

    /** The line with each tab that separates read as a blank, since a tab and a blank separate alike. Tabs within
        quotes, and those before a "(", are dropped, as they always were.
    */
    static juce::String withTabsAsBlanks (const juce::String& line);

    /** Applies the identifiers of a line; each must follow a blank, a tab or a comma. The extra identifier, if any, is
        looked for last. Returns 0 if the scan stopped at an empty or unclosed argument list, else 1.
    */
    int parse (const juce::String& line, const juce::String& extraIdentifier = {});

    /** The value, or a list's first element; `absent` if there is none. */
    float getNumProp (const juce::Identifier& name) const;

    /** As getNumProp(), at the precision with which range() stores its numbers. */
    double getDoubleProp (const juce::Identifier& name) const;

    /** As getNumProp(), truncated toward zero; safe for any number that a file may hold. */
    int getIntProp (const juce::Identifier& name) const;

    /** The text of the value, or of a list's first element; empty if there is none. */
    juce::String getStringProp (const juce::Identifier& name) const;

    juce::Colour getColourProp (const juce::Identifier& name) const;

    /** The elements of a list. A single value is no list, and gives none. */
    juce::StringArray getStringArrayProp (const juce::Identifier& name) const;
    juce::Array<int> getIntArrayProp (const juce::Identifier& name) const;
    juce::Array<float> getFloatArrayProp (const juce::Identifier& name) const;

    /** One element of a list; the last for an index out of range; empty or 0 if there are none. */
    juce::String getStringArrayPropValue (const juce::Identifier& name, int index) const;
    int getIntArrayPropValue (const juce::Identifier& name, int index) const;
    float getFloatArrayPropValue (const juce::Identifier& name, int index) const;

    /** The stored value itself; an empty text if there is none. */
    juce::var getVarArrayProp (const juce::Identifier& name) const;

    void setNumProp (const juce::Identifier& name, float value);
    void setStringProp (const juce::Identifier& name, const juce::String& value);
    void setStringArrayProp (const juce::Identifier& name, const juce::var& value);

    /** Replaces an existing element of a list, for every copy that shares it. Never appends. */
    void setStringArrayPropValue (const juce::Identifier& name, int index, const juce::String& value);

    /** The left, top, width and height properties, truncated. */
    juce::Rectangle<int> getComponentBounds() const;

    void addTableChannelValues();
    void setTableChannelValues (int index, float value);
    float getTableChannelValues (int index) const;

    /** A colour name, "r, g, b" or "r, g, b, a". An unknown name is white, any other count transparent. */
    static juce::Colour getColourFromText (const juce::String& text);

    /** The GUI line that parses to these properties. Texts that hold a quote, ",", ")" or ";" do not read back. */
    static juce::String getOrvantaCodeFromIdentifiers (const juce::NamedValueSet& properties);

    /** One identifier, such as `channel("a","b"), `. The prefix ends in "("; the kind is "number" or "string". */
    static juce::String getStringForIdentifier (const juce::var& value, const juce::String& prefix,
                                                const juce::String& kind);

    /** Set by bounds(), size() and pos() and by some keywords; setNumProp() does not change them. */
    double width = 0, height = 0, top = 0, left = 0;

    juce::Array<int> configValues, plainTableNumbers;
    juce::Array<float> tableChannelValues;

    /** In the order in which they were first stored, which is the order in which they are written and shown. */
    juce::NamedValueSet properties;
};

} // namespace orvanta
