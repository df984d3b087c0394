#pragma once

#include <juce_core/juce_core.h>

/** How the text of a user's file is stored, so that saving it changes no byte that the user did not touch. Any thread.

    Bytes are read as UTF-16 when they begin with its byte order mark, as UTF-8 when all of them are valid UTF-8
    (a byte order mark of UTF-8 is kept aside), and otherwise as windows-1252, the Latin-1 of Windows and of older
    Linux editors. Its five unassigned bytes stand for the control characters of the same numbers, so that every byte
    is a character of its own and writing the text back gives the very bytes that were read. Zero bytes at the very
    end, which some tools pad a file with, are no part of the text and are written back after it.
*/
namespace orvanta::platform
{

struct TextFormat
{
    enum class Encoding
    {
        utf8,
        windows1252,
        utf16LittleEndian,
        utf16BigEndian
    };

    Encoding encoding = Encoding::utf8;
    bool hasByteOrderMark = false;
    size_t trailingZeros = 0;

    /** As a user would know it, as "UTF-8" or "Latin-1 (windows-1252)". */
    juce::String getName() const;

    bool operator== (const TextFormat&) const = default;
};

struct DecodedText
{
    juce::String text;
    TextFormat format;
};

/** None for bytes that would not come back whole: a zero byte before other bytes that are not UTF-16. */
std::optional<DecodedText> decodeText (const void* data, size_t size);

/** The first character of the text that the format cannot store; none if it can store them all. */
std::optional<juce::juce_wchar> findUnstorable (const juce::String& text, const TextFormat& format);

/** The text's bytes in that format, with its byte order mark if it has one. None if findUnstorable() finds one. */
std::optional<juce::MemoryBlock> encodeText (const juce::String& text, const TextFormat& format);

} // namespace orvanta::platform
