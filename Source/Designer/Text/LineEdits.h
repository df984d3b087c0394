#pragma once

#include <juce_graphics/juce_graphics.h>

/** Changes to single identifiers of a widget's line, which begins with its keyword. All else in it stays as typed. */
namespace orvanta::designer
{

/** One identifier of a line: never a word inside a text, another identifier's parentheses or the comment. */
struct LineIdentifier
{
    /** In lower case. Of the spellings of one identifier, such as "items" and "text", always the same one. */
    juce::String name;

    juce::String arguments;

    /** The places of its first letter, of its "(" and of what follows its ")". */
    int start, open, end;
};

std::vector<LineIdentifier> findIdentifiers (const juce::String& line);

/** Gives the identifier those arguments. A new one follows the others, ahead of any "{" and comment. */
juce::String withIdentifier (const juce::String& line, const juce::String& name, const juce::String& arguments);

juce::String withoutIdentifier (const juce::String& line, const juce::String& name);

/** Places the widget there, by the identifiers that its line uses: bounds(), pos() and size(), or none so far. A number
    of the line that gives the same whole pixels stays as it is, so that a move keeps a width of half a pixel.
*/
juce::String withBounds (const juce::String& line, juce::Rectangle<int> bounds);

/** "left, top, width, height" */
juce::String toArguments (juce::Rectangle<int> bounds);

} // namespace orvanta::designer
