#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** The bytes of a text, valid for as long as it is unchanged. */
inline std::string_view bytesOf (const juce::String& text)
{
    return text.toRawUTF8();
}

/** The longest start of the bytes that fits the limit and ends between two characters. */
std::string_view cutAtCharacter (std::string_view bytes, size_t limit);

/** Text from Csound, which may be in any encoding: a byte that is no part of a UTF-8 character becomes "?". */
juce::String decodeLeniently (std::string_view bytes);

constexpr bool isContinuationByte (char byte)
{
    return (byte & 0xc0) == 0x80;
}

} // namespace orvanta
