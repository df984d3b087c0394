/*
 * Decodes bytes to text with a detected format and encodes the text again, expecting the very same
 * bytes. Bytes that are not valid Unicode fall back to windows-1252, and input that could not
 * survive the round trip is refused with an empty result. The last test covers the other
 * direction: text with characters that a chosen format has no bytes for.
 */
#include "Platform/TextCodec.h"
#include "Support/Testing.h"

namespace orvanta::platform
{
namespace
{

using Encoding = TextFormat::Encoding;

// Passes the length along, since a string_view need not end in a zero.
juce::String fromUtf8 (std::string_view text)
{
    return juce::String::fromUTF8 (text.data(), (int) text.size());
}

std::string toBytes (const juce::MemoryBlock& block)
{
    return { static_cast<const char*> (block.getData()), block.getSize() };
}

TEST (TextCodec, ReadsEachEncodingAndWritesTheSameBytesBack)
{
    using namespace std::string_literals;
    const auto utf8 = TextFormat { Encoding::utf8, false }, marked = TextFormat { Encoding::utf8, true },
               latin1 = TextFormat { Encoding::windows1252, false };

    const struct
    {
        // Some literals below are split because a hex escape swallows every hex digit after it,
        // and C, a and f are such digits. The s suffix keeps the zeros, at which a plain literal
        // would be cut.
        std::string bytes;
        // The third number counts zeros taken off the end: "Caf\xe9\0" gives four letters and a
        // count of 1, from which encoding puts the zero back.
        TextFormat format;
        // Written in UTF-8 whatever the encoding of the bytes: the pair d834 dd1e, in either
        // UTF-16 order, is U+1D11E and so f0 9d 84 9e here.
        std::string text;
    } cases[] = {
        { "", utf8, "" },
        { "Caf\xc3\xa9\r\n", utf8, "Caf\xc3\xa9\r\n" },
        { "\xef\xbb\xbf"
          "Caf\xc3\xa9",
          marked, "Caf\xc3\xa9" },
        { "\xef\xbb\xbf", marked, "" },
        // Zeros that pad the end, in any encoding.
        { "Caf\xc3\xa9\n\0\0"s, { Encoding::utf8, false, 2 }, "Caf\xc3\xa9\n" },
        { "\xef\xbb\xbf\0"s, { Encoding::utf8, true, 1 }, "" },
        { "Caf\xe9\0"s, { Encoding::windows1252, false, 1 }, "Caf\xc3\xa9" },
        { "\0"s, { Encoding::utf8, false, 1 }, "" },
        { "Caf\xe9 na\xefve", latin1, "Caf\xc3\xa9 na\xc3\xafve" },
        // windows-1252's own letters, and its unassigned bytes as the control characters of their numbers.
        { "\x80\x92\x81\x8d\x8f\x90\x9d", latin1, "\xe2\x82\xac\xe2\x80\x99\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d" },
        // What JUCE takes for UTF-8 but is not: an overlong form, a surrogate, beyond U+10FFFF, cut short.
        { "\xc0\xaf", latin1, "\xc3\x80\xc2\xaf" },
        { "\xed\xa0\x80", latin1, "\xc3\xad\xc2\xa0\xe2\x82\xac" },
        { "\xf4\x90\x80\x80", latin1, "\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac" },
        { "Caf\xc3", latin1, "Caf\xc3\x83" },
        { "\xef\xbb\xbf"
          "Caf\xe9",
          latin1,
          "\xc3\xaf\xc2\xbb\xc2\xbf"
          "Caf\xc3\xa9" },
        { "\xff\xfe"
          "C\0a\0\x34\xd8\x1e\xdd\n\0"s,
          { Encoding::utf16LittleEndian, true },
          "Ca\xf0\x9d\x84\x9e\n" },
        { "\xfe\xff"
          "\0C\0a\xd8\x34\xdd\x1e\0\n"s,
          { Encoding::utf16BigEndian, true },
          "Ca\xf0\x9d\x84\x9e\n" },
    };

    for (const auto& [bytes, format, text] : cases)
    {
        const auto decoded = decodeText (bytes.data(), bytes.size());
        // Ends the test on failure, as the lines below dereference the result.
        ASSERT_TRUE (decoded) << bytes;
        EXPECT_EQ (decoded->format, format) << bytes;
        EXPECT_EQ (decoded->text, fromUtf8 (text)) << bytes;

        const auto encoded = encodeText (decoded->text, decoded->format);
        ASSERT_TRUE (encoded) << bytes;
        EXPECT_EQ (toBytes (*encoded), bytes);
    }
}

TEST (TextCodec, AnyBytesThatAreNotUtf8ComeBackWhole)
{
    std::string everyByte;

    // Starts at 1 because a zero among other bytes is refused. Upwards, 0x80 follows 0x7f, where
    // UTF-8 allows no continuation byte. Downwards, the run begins with ff fe like UTF-16, but the
    // 253 bytes after that mark are an odd number and cannot be whole units.
    for (int byte = 1; byte < 256; ++byte)
        everyByte += (char) byte;

    for (const auto& bytes : { everyByte, std::string (everyByte.rbegin(), everyByte.rend()) })
    {
        const auto decoded = decodeText (bytes.data(), bytes.size());
        ASSERT_TRUE (decoded);
        EXPECT_EQ (decoded->format.encoding, Encoding::windows1252);
        EXPECT_EQ (decoded->text.length(), 255);
        EXPECT_EQ (toBytes (*encodeText (decoded->text, decoded->format)), bytes);
    }
}

TEST (TextCodec, RefusesWhatWouldNotComeBackWhole)
{
    using namespace std::string_literals;

    // A zero byte among others, and broken UTF-16 that holds one, as single bytes would lose what follows it.
    for (const auto& bytes : { "a\0b"s,
                               "\xff\xfe"
                               "A\0B"s,
                               "\xff\xfe\0\xd8"
                               "A\0"s,
                               "\xfe\xff\xdc\0\0A"s })
        EXPECT_FALSE (decodeText (bytes.data(), bytes.size())) << bytes;
}

TEST (TextCodec, FindsWhatAnEncodingCannotStore)
{
    const TextFormat latin1 { Encoding::windows1252, false };
    const auto storable = fromUtf8 ("Caf\xc3\xa9 \xe2\x82\xac \xc2\x81");
    const auto withO = fromUtf8 ("Caf\xc3\xa9 \xc5\x91 \xe4\xb8\x80");

    EXPECT_FALSE (findUnstorable (storable, latin1));
    // c5 91 is U+0151, the first character that does not fit; the later U+4E00 does not fit either
    // but is not the one reported.
    EXPECT_EQ (findUnstorable (withO, latin1), (juce::juce_wchar) 0x151);
    // Byte 0x80 reads back as the euro sign, so U+0080 has no byte of its own, while U+0081 above
    // has one because byte 0x81 is unassigned.
    EXPECT_EQ (findUnstorable (fromUtf8 ("\xc2\x80"), latin1), (juce::juce_wchar) 0x80);
    EXPECT_FALSE (encodeText (withO, latin1));

    for (const auto encoding : { Encoding::utf8, Encoding::utf16LittleEndian, Encoding::utf16BigEndian })
        EXPECT_FALSE (findUnstorable (withO, { encoding, encoding != Encoding::utf8 }));
}

} // namespace
} // namespace orvanta::platform
