/*
 * Turns a file's bytes into text and back, with a TextFormat carrying what the text alone does not
 * tell. decodeText() tries UTF-16 by its mark, then strict UTF-8, and falls back on windows-1252,
 * which has a character for every byte. encodeText() follows the format it is given, and
 * findUnstorable() names the character that would make it fail; both ask toWindows1252(), so they
 * agree.
 */
#include "Platform/TextCodec.h"

namespace orvanta::platform
{
namespace
{

using Encoding = TextFormat::Encoding;

constexpr std::string_view utf8Mark = "\xef\xbb\xbf", utf16LittleEndianMark = "\xff\xfe",
                           utf16BigEndianMark = "\xfe\xff";

/** The characters of windows-1252's bytes 0x80 to 0x9f; the unassigned ones keep their numbers. */
constexpr juce::juce_wchar windows1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178,
};

juce::juce_wchar fromWindows1252 (uint8_t byte)
{
    // Byte 0x80 takes entry 0, U+20AC; byte 0xe9 lies outside the table and is U+00E9.
    return byte >= 0x80 && byte < 0xa0 ? windows1252High[byte - 0x80] : (juce::juce_wchar) byte;
}

std::optional<uint8_t> toWindows1252 (juce::juce_wchar character)
{
    // Characters 0x80 to 0x9f are left to the table, which holds just the five unassigned ones
    // under their own number: U+0081 gives 0x81, but U+0080 gives none.
    if (character < 0x80 || (character >= 0xa0 && character <= 0xff))
        return (uint8_t) character;

    if (const auto* found = std::find (std::begin (windows1252High), std::end (windows1252High), character);
        found != std::end (windows1252High))
        return (uint8_t) (0x80 + (found - std::begin (windows1252High)));

    return std::nullopt;
}

bool startsWith (const uint8_t* data, size_t size, std::string_view mark)
{
    return size >= mark.size() && std::memcmp (data, mark.data(), mark.size()) == 0;
}

/** The length of the sequence that a byte starts; 0 for a byte that starts none. */
int getSequenceLength (uint8_t lead)
{
    if (lead < 0x80)
        return 1;

    // 0x80 to 0xbf only continue a sequence, and 0xc0 and 0xc1 could only start overlong forms.
    if (lead < 0xc2)
        return 0;

    return lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
}

/** Strictly: no overlong forms, no surrogates and nothing beyond U+10FFFF, which JUCE's own check lets through. */
bool isValidUtf8 (const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size;)
    {
        const auto lead = data[i];
        const auto length = (size_t) getSequenceLength (lead);

        // This also keeps the reads below within the data. As i is less than size here, the
        // subtraction cannot wrap.
        if (length == 0 || size - i < length)
            return false;

        // After some leads the second byte has a narrower range.
        const uint8_t lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        // 0xed 0xa0 would begin U+D800, a surrogate, and 0xf4 0x90 would begin U+110000.
        const uint8_t highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;

        if (length > 1 && (data[i + 1] < lowest || data[i + 1] > highest))
            return false;

        for (size_t k = 2; k < length; ++k)
            if ((data[i + k] & 0xc0) != 0x80)
                return false;

        i += length;
    }

    return true;
}

std::optional<juce::String> decodeUtf16 (const uint8_t* data, size_t size, bool isBigEndian)
{
    if (size % 2 != 0)
        return std::nullopt;

    const auto unitAt = [&] (size_t i)
    { return (uint32_t) (isBigEndian ? data[i] << 8 | data[i + 1] : data[i + 1] << 8 | data[i]); };

    std::vector<juce::juce_wchar> characters;
    characters.reserve (size / 2 + 1);

    for (size_t i = 0; i < size; i += 2)
    {
        auto unit = unitAt (i);

        if (unit >= 0xd800 && unit < 0xdc00 && i + 3 < size && unitAt (i + 2) >= 0xdc00 && unitAt (i + 2) < 0xe000)
        {
            // The units d83d de00 give 0x10000 + (0x3d << 10) + 0x200, which is U+1F600. The
            // second unit is skipped here, on top of the loop's own step.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (unitAt (i + 2) - 0xdc00);
            i += 2;
        }
        else if (unit == 0 || (unit >= 0xd800 && unit < 0xe000))
        {
            // A zero would end the string early, and a surrogate without its partner is no
            // character, so the whole text is refused.
            return std::nullopt;
        }

        characters.push_back ((juce::juce_wchar) unit);
    }

    // JUCE's string reads up to this zero, as it is given no length.
    characters.push_back (0);
    return juce::String (juce::CharPointer_UTF32 (characters.data()));
}

void appendUtf16 (juce::MemoryOutputStream& out, const juce::String& text, bool isBigEndian)
{
    const auto writeUnit = [&] (uint32_t unit)
    {
        const auto high = (char) (unit >> 8), low = (char) (unit & 0xff);
        out.writeByte (isBigEndian ? high : low);
        out.writeByte (isBigEndian ? low : high);
    };

    for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
    {
        const auto character = (uint32_t) rest.getAndAdvance();

        if (character < 0x10000)
        {
            writeUnit (character);
            continue;
        }

        // The reverse of decodeUtf16(): U+1F600 less 0x10000 is 0xf600, whose upper bits 0x3d give
        // d83d and whose lower ten bits 0x200 give de00.
        writeUnit (0xd800 + ((character - 0x10000) >> 10));
        writeUnit (0xdc00 + ((character - 0x10000) & 0x3ff));
    }
}

} // namespace

juce::String TextFormat::getName() const
{
    switch (encoding)
    {
        case Encoding::windows1252:
            return "Latin-1 (windows-1252)";
        case Encoding::utf16LittleEndian:
            return "UTF-16 (little-endian)";
        case Encoding::utf16BigEndian:
            return "UTF-16 (big-endian)";
        case Encoding::utf8:
            break;
    }

    return hasByteOrderMark ? "UTF-8 with a byte order mark" : "UTF-8";
}

std::optional<DecodedText> decodeText (const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*> (data);

    for (const auto isBigEndian : { false, true })
    {
        if (! startsWith (bytes, size, isBigEndian ? utf16BigEndianMark : utf16LittleEndianMark))
            continue;

        // Broken, it may still be single bytes that happen to begin so.
        if (auto text = decodeUtf16 (bytes + 2, size - 2, isBigEndian))
            return DecodedText { *text,
                                 { isBigEndian ? Encoding::utf16BigEndian : Encoding::utf16LittleEndian, true } };
    }

    // Zeros at the very end cut nothing off.
    const auto* firstZero = std::find (bytes, bytes + size, 0);

    // The bytes 41 00 42 are refused here, while 41 00 00 go on as one character with two trailing
    // zeros. UTF-16 has to be tried before this, as its plain letters contain zero bytes.
    if (std::any_of (firstZero, bytes + size, [] (uint8_t byte) { return byte != 0; }))
        return std::nullopt;

    // Counted before size shrinks, as the sum needs the full length.
    const auto trailingZeros = (size_t) (bytes + size - firstZero);
    size -= trailingZeros;
    const bool hasMark = startsWith (bytes, size, utf8Mark);
    const auto* start = bytes + (hasMark ? utf8Mark.size() : 0);
    const auto* end = bytes + size;

    // Empty input and plain ASCII pass as UTF-8 too. The mark is left out of the text and lives on
    // in the format alone.
    if (isValidUtf8 (start, (size_t) (end - start)))
        return DecodedText { juce::String::fromUTF8 ((const char*) start, (int) (end - start)),
                             { Encoding::utf8, hasMark, trailingZeros } };

    // Starts with one element for each byte, so the transform has its room and only the closing
    // zero is added.
    std::vector<juce::juce_wchar> characters (bytes, end);
    std::transform (bytes, end, characters.begin(), fromWindows1252);
    characters.push_back (0);
    return DecodedText { juce::String (juce::CharPointer_UTF32 (characters.data())),
                         { Encoding::windows1252, false, trailingZeros } };
}

std::optional<juce::juce_wchar> findUnstorable (const juce::String& text, const TextFormat& format)
{
    // The Unicode formats are taken to hold every character, so only windows-1252 is searched.
    if (format.encoding != Encoding::windows1252)
        return std::nullopt;

    for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
        if (const auto character = rest.getAndAdvance(); ! toWindows1252 (character))
            return character;

    return std::nullopt;
}

std::optional<juce::MemoryBlock> encodeText (const juce::String& text, const TextFormat& format)
{
    juce::MemoryOutputStream out;

    switch (format.encoding)
    {
        case Encoding::utf8:
            if (format.hasByteOrderMark)
                out.write (utf8Mark.data(), utf8Mark.size());

            out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
            break;

        case Encoding::windows1252:
            // The first character without a byte ends the whole encoding, so a caller never gets
            // part of a text.
            for (auto rest = text.getCharPointer(); ! rest.isEmpty();)
                if (const auto byte = toWindows1252 (rest.getAndAdvance()))
                    out.writeByte ((char) *byte);
                else
                    return std::nullopt;
            break;

        case Encoding::utf16LittleEndian:
        case Encoding::utf16BigEndian:
            const bool isBigEndian = format.encoding == Encoding::utf16BigEndian;
            // Written whatever hasByteOrderMark says, since decodeText() knows UTF-16 by its mark
            // alone.
            out.write ((isBigEndian ? utf16BigEndianMark : utf16LittleEndianMark).data(), 2);
            appendUtf16 (out, text, isBigEndian);
            break;
    }

    // Single zero bytes in every encoding, as decodeText() counted them in bytes.
    for (auto zeros = format.trailingZeros; zeros > 0; --zeros)
        out.writeByte (0);

    return out.getMemoryBlock();
}

} // namespace orvanta::platform
