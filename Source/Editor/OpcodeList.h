#pragma once

#include <juce_core/juce_core.h>

#include <unordered_map>

namespace orvanta
{

/** The help list of opcodes.txt.

    Each line holds one opcode as fields separated by semicolons, which double quotes protect: the name, a field that
    is not used, an account of the opcode and a usage line.
*/
class OpcodeList
{
public:
    struct Help
    {
        juce::String account, usage;
    };

    OpcodeList() = default;
    explicit OpcodeList (const juce::String& text);

    /** The first opcode in the list that a word of this line of code names, or null. */
    const Help* findInLine (const juce::String& line) const;

private:
    std::vector<Help> entries;
    std::unordered_map<juce::String, size_t> indexByName;
};

} // namespace orvanta
