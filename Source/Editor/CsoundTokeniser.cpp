/*
 * Splits source text into tokens for colouring: readNextToken() skips whitespace, takes one
 * character and lets it choose the reader that consumes the rest. The readers advance the same
 * iterator, so the next token begins where one stops, and they return only the token's type. The
 * end of the text reads as character 0, which stops each loop here, so an unclosed comment, string
 * or tag runs to the end of the text.
 */
#include "Editor/CsoundTokeniser.h"

#include "Editor/EditorTheme.h"

namespace orvanta
{
namespace
{

using Source = juce::CodeDocument::Iterator;

bool startsIdentifier (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '@';
}

bool continuesIdentifier (juce::juce_wchar c)
{
    return startsIdentifier (c) || (c >= '0' && c <= '9');
}

// Takes the iterator by value, so looking ahead consumes nothing from the caller's text.
bool continuesWith (Source source, std::string_view text)
{
    return std::ranges::all_of (text, [&] (char c) { return source.nextChar() == (juce::juce_wchar) c; });
}

void skipPast (Source& source, juce::juce_wchar last)
{
    while (const auto c = source.nextChar())
        if (c == last)
            return;
}

CsoundTokeniser::TokenType readLineComment (Source& source)
{
    while (const auto c = source.nextChar())
        if (c == '\n' || (c == '\r' && source.peekNextChar() != '\n'))
            break;

    return CsoundTokeniser::comment;
}

CsoundTokeniser::TokenType readAfterSlash (Source& source)
{
    switch (source.peekNextChar())
    {
        case '/':
            return readLineComment (source);

        case '*':
            source.skip();

            do
                skipPast (source, '*');
            while (source.peekNextChar() != '/' && source.peekNextChar() != 0);

            source.skip();
            return CsoundTokeniser::comment;

        case '=':
            source.skip();
            return CsoundTokeniser::error;

        default:
            return CsoundTokeniser::error;
    }
}

CsoundTokeniser::TokenType readAfterAngleBracket (Source& source)
{
    if (const auto next = source.peekNextChar(); next != 'C' && next != '/' && ! continuesWith (source, "Orvanta>"))
        return CsoundTokeniser::error;

    skipPast (source, '>');
    return CsoundTokeniser::csdTag;
}

CsoundTokeniser::TokenType readString (Source& source)
{
    // A backslash takes the next character with it, so an escaped quote doesn't end the string.
    for (auto c = source.nextChar(); c != 0 && c != '"'; c = source.nextChar())
        if (c == '\\')
            source.skip();

    return CsoundTokeniser::string;
}

} // namespace

int CsoundTokeniser::readNextToken (Source& source)
{
    source.skipWhitespace();

    switch (const auto first = source.nextChar())
    {
        case ';':
            return readLineComment (source);
        case '/':
            return readAfterSlash (source);
        case '<':
            return readAfterAngleBracket (source);
        case '"':
            return readString (source);
        default:
            return startsIdentifier (first) ? readIdentifier (source, first) : error;
    }
}

CsoundTokeniser::TokenType CsoundTokeniser::readIdentifier (Source& source, juce::juce_wchar first)
{
    std::array<char, longestKeyword> text { (char) first };
    size_t length = 1;

    // Characters past the sixteenth are consumed and counted but not stored. A longer name thus
    // stays one token, and the length test below rules it out as a keyword before the view could
    // reach past the array.
    for (; continuesIdentifier (source.peekNextChar()); ++length)
        if (const auto c = source.nextChar(); length < text.size())
            text[length] = (char) c;

    return length <= text.size() && isReservedKeyword ({ text.data(), length }) ? keyword : identifier;
}

juce::CodeEditorComponent::ColourScheme CsoundTokeniser::getDefaultColourScheme()
{
    return EditorTheme::white().tokens;
}

} // namespace orvanta
