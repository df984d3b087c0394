#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

/** Reading and changing a code document line by line. Lines count from 0, and their texts come without line ends.
    Each change is one undo step, and leaves the line ends of untouched lines as they are.
*/
namespace orvanta::lines
{

/** The first line end in the text; a line feed if it has none. */
juce::String detectLineEnd (const juce::String& text);

/** The text with the document's kind of line end. */
juce::String adaptLineEnds (const juce::CodeDocument& document, const juce::String& text);

/** Empty beyond the end of the document. */
juce::String get (const juce::CodeDocument& document, int line);

juce::CodeDocument::Position endOf (const juce::CodeDocument& document, int line);

/** Replaces a range of characters. */
void replaceRange (juce::CodeDocument& document, juce::Range<int> characters, const juce::String& text);

/** Replaces each line from the first to the last by what the function makes of it. */
void transform (juce::CodeDocument& document, int first, int last,
                const std::function<juce::String (const juce::String&)>& change);

/** Gives the document the lines of this text, whatever their ends. Only the stretch that differs is replaced. */
void assign (juce::CodeDocument& document, const juce::String& text);

/** What follows "instr" on a line that opens an instrument, with any comment; nothing for other lines. */
std::optional<juce::String> getInstrumentCaption (const juce::String& line);

/** The line without the comments that Csound reads: from ";" or "//" to the end of the line, and a block comment,
    which counts as a space and, left open, runs to the end of the line.
*/
juce::String removeComments (const juce::String& line);

/** As getInstrumentCaption(), without the comments. */
std::optional<juce::String> getInstrumentName (const juce::String& line);

/** The nearest line at or above this one that opens an instrument. */
std::optional<int> findInstrumentAbove (const juce::CodeDocument& document, int line);

} // namespace orvanta::lines
