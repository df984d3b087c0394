#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Reads the lines of a GUI section in order, following block comments from one to the next. */
class GuiLineReader
{
public:
    struct Line
    {
        /** What follows any block comment, trimmed. */
        juce::String liveText;

        /** Its first word, in lower case. */
        juce::String keyword;

        bool endsPlant;
    };

    Line read (const juce::String& line);

    /** Whether the last line has left a block comment open. One begins only in a line's first token. */
    bool isInComment() const { return inComment; }

    /** True for the line with the closing tag, which is not read. */
    static bool endsSection (const juce::String& line);

private:
    juce::String getLiveText (const juce::String& trimmedLine);

    bool inComment = false;
};

} // namespace orvanta
