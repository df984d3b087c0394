#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvanta
{

/** Splits the text of an instrument file into comments, strings, tags, keywords and identifiers, for colouring.
    It keeps no state, and must outlive the components that use it.
*/
class CsoundTokeniser : public juce::CodeTokeniser
{
public:
    /** The positions in a colour scheme. Numbers, operators and brackets are not told apart: they read as `error`. */
    enum TokenType
    {
        error = 0,
        comment = 1,
        keyword = 2,
        identifier = 3,
        string = 6,
        csdTag = 11
    };

    /** Consumes at least one character, unless the text has ended. */
    int readNextToken (juce::CodeDocument::Iterator& source) override;

    juce::CodeEditorComponent::ColourScheme getDefaultColourScheme() override;

private:
    static constexpr size_t longestKeyword = 16;

    static TokenType readIdentifier (juce::CodeDocument::Iterator& source, juce::juce_wchar first);
    static bool isReservedKeyword (std::string_view identifier);
};

} // namespace orvanta
