#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta::designer
{

/** Lines of an instrument's text, counted from 0. */
using LineNumbers = std::vector<int>;

/** An instrument's text, taken apart so that widget lines can be changed, removed and added.

    Every other character survives, line ends included; nothing from the closing tag on can be reached, and block
    comments stay where they are. A number that is no widget's line is ignored everywhere. It needs no window.
*/
class GuiText
{
public:
    explicit GuiText (const juce::String& text);

    juce::String toString() const;

    /** The lines before the closing tag, without their ends. */
    juce::StringArray getSectionLines() const;

    /** What the panel makes of that line; null if it is no widget's. Valid until the next change. */
    const OrvantaGUIClass* findWidget (int line) const;

    /** The lines of all widgets. */
    LineNumbers getWidgets() const;

    int getNumLayoutWidgets() const { return numLayoutWidgets; }
    bool isPlant (int line) const;
    bool hasPlantNamed (const juce::String& name) const;

    /** A line from its keyword on. */
    juce::String getCode (int line) const;
    void setCode (int line, const juce::String& code);

    /** A widget's line; for a plant also what follows it through its "}". A plant that lacks one has only its
        widgets, and ends at the next plant or the closing tag.
    */
    LineNumbers getBlock (int line) const;

    /** That block as it is to stand elsewhere: indented as here, and closed. */
    juce::StringArray copyBlock (int line) const;

    /** A line with its indentation, but no block comment. */
    juce::String copyLine (int line) const;

    /** Removes the blocks of those widgets. */
    void remove (const LineNumbers& widgets);

    /** Without a closing tag there is no place for new lines. */
    bool canAppend() const { return hasClosingTag; }

    /** Adds lines before the closing tag, outside any plant or comment, and returns the number of the first. */
    int append (const juce::StringArray& newLines);

    /** Whether line numbers that were taken from the other text still mean the same widgets in this one. */
    bool agreesWith (const GuiText& other, const LineNumbers& widgets) const;

private:
    struct Line
    {
        /** The indentation and any block comment; what is read; the line end. */
        juce::String lead, code, end;

        bool hasBlockComment = false, endsPlant = false, startsPlant = false, followsOpenPlant = false;
        std::optional<OrvantaGUIClass> widget = {};
    };

    void read (const juce::String& text);
    void readWidgets (const juce::String& section);
    bool isBrace (int line) const;
    bool exists (int line) const { return juce::isPositiveAndBelow (line, lines.size()); }
    const Line& at (int line) const { return lines[(size_t) line]; }

    std::vector<Line> lines;

    /** From the closing tag on. */
    juce::String rest;

    int numLayoutWidgets = 0;
    bool hasClosingTag = false, endsInComment = false, endsInPlant = false;
};

} // namespace orvanta::designer
