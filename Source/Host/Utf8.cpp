#include "Host/Utf8.h"

#include <bit>

namespace orvanta
{
namespace
{

/** Whether the bytes are one character of several bytes, in its shortest form. JUCE's own test lets through longer
    forms, and a string made of them can then be copied past the end of its memory.
*/
bool isMultiByteCharacter (std::string_view bytes)
{
    constexpr std::array<char32_t, 5> smallestOfLength { 0, 0, 0x80, 0x800, 0x10000 };
    constexpr char32_t largest = 0x10ffff, firstSurrogate = 0xd800, lastSurrogate = 0xdfff;

    if (bytes.size() < 2 || bytes.size() >= smallestOfLength.size())
        return false;

    auto character = (char32_t) ((unsigned char) bytes[0] & (0x7f >> bytes.size()));

    for (const auto byte : bytes.substr (1))
    {
        if (! isContinuationByte (byte))
            return false;

        character = (character << 6) | ((unsigned char) byte & 0x3f);
    }

    return character >= smallestOfLength[bytes.size()] && character <= largest
           && (character < firstSurrogate || character > lastSurrogate);
}

} // namespace

std::string_view cutAtCharacter (std::string_view bytes, size_t limit)
{
    while (limit > 0 && limit < bytes.size() && isContinuationByte (bytes[limit]))
        --limit;

    return bytes.substr (0, limit);
}

juce::String decodeLeniently (std::string_view bytes)
{
    std::string text (bytes);

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto length = (size_t) std::countl_one ((unsigned char) text[i]);

        if (length == 0)
            continue;

        if (i + length <= text.size() && isMultiByteCharacter (std::string_view (text).substr (i, length)))
            i += length - 1;
        else
            text[i] = '?';
    }

    return juce::String::fromUTF8 (text.c_str());
}

} // namespace orvanta
