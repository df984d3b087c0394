/*
 * Turns raw lines into trimmed live text, a lower-case first word and a flag for a closing brace.
 * Comment state carries over, so lines must be read in order and none left out.
 */
#include "Host/GuiLineReader.h"

namespace orvanta
{
namespace
{

juce::String firstTokenOf (const juce::String& line)
{
    return juce::StringArray::fromTokens (line, ", \t", "\"")[0];
}

bool endsPlant (const juce::String& line)
{
    const auto firstToken = firstTokenOf (line);
    return firstToken.containsChar ('}') && ! firstToken.containsChar (';');
}

} // namespace

GuiLineReader::Line GuiLineReader::read (const juce::String& line)
{
    const auto whole = line.trim();
    const auto live = getLiveText (whole);
    // The brace test also sees the whole line, so a leading brace inside a block comment ends a
    // plant too.
    return { live, firstTokenOf (live).toLowerCase(), endsPlant (whole) || endsPlant (live) };
}

bool GuiLineReader::endsSection (const juce::String& line)
{
    return line.containsWholeWordIgnoreCase ("</Orvanta>");
}

juce::String GuiLineReader::getLiveText (const juce::String& line)
{
    const auto firstToken = firstTokenOf (line);
    const bool opens = firstToken.contains ("/*");
    inComment = (inComment || opens) && ! firstToken.contains ("*\\");

    if (! inComment)
        return line;

    const auto end = line.indexOf (opens ? line.indexOf ("/*") + 2 : 0, "*/");

    if (end < 0)
        return {};

    inComment = false;
    return line.substring (end + 2).trim();
}

} // namespace orvanta
