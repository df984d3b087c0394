/*
 * Parses the opcode help text once into a list of entries and an index from name to position, then
 * finds the help for a line of code by looking up each of its words.
 */
#include "Editor/OpcodeList.h"

namespace orvanta
{

OpcodeList::OpcodeList (const juce::String& text)
{
    constexpr int numFields = 4;
    constexpr int shortestNameField = 4; // with its quotes; a single letter is more often a variable than an opcode

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        const auto fields = juce::StringArray::fromTokens (line, ";", "\"");
        // Splitting keeps the quotes on each field, so they are taken off here.
        const auto unquoted = [&] (int field) { return fields[field].removeCharacters ("\""); };

        if (fields.size() >= numFields && fields[0].length() >= shortestNameField)
        {
            // The index must be taken before the entry is added. For a repeated name the first
            // entry stays the one that is found.
            indexByName.try_emplace (unquoted (0), entries.size());
            entries.push_back ({ unquoted (2), unquoted (3) });
        }
    }
}

const OpcodeList::Help* OpcodeList::findInLine (const juce::String& line) const
{
    // The size stands for "nothing found", as no entry has that position.
    auto first = entries.size();

    for (const auto& word : juce::StringArray::fromTokens (line, " ,\t", {}))
        if (const auto found = indexByName.find (word.trim()); found != indexByName.end())
            first = std::min (first, found->second);

    // Position in the list decides, not position in the line: if words name entries 7 and 3, entry
    // 3 is returned.
    return first < entries.size() ? &entries[first] : nullptr;
}

} // namespace orvanta
