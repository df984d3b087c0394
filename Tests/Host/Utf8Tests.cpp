#include "Host/Utf8.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

TEST (Utf8, BytesThatAreNoCharacterInItsShortestFormBecomeQuestionMarks)
{
    const std::pair<std::string_view, const char*> cases[] = {
        { "a\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5", "a\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb5" },
        { "a\xfb\xbc\xbc\xbc\xbc.", "a?????." }, // five bytes
        { "\xfd\xbc\xbc\xbc\xbc\xbc", "??????" },
        { "\xc0\xbc \xe0\x80\xbc", "?? ???" }, // too long a form
        { "\xed\xa0\x80", "???" },             // half a pair of UTF-16
        { "\xf4\x90\x80\x80", "????" },        // beyond the last character
        { "\xe2\x82", "??" },
        { "/\xc0\xbc\xfb\xc0\xbc\xc0\xbc[\xc0\xbc\xc0\xbc\xee\xc0\xbc\xc0\xbc\xc0\xbc",
          "/???????[???????????" }, // once overran the string that it became
    };

    for (const auto& [bytes, expected] : cases)
    {
        const auto text = decodeLeniently (bytes);
        EXPECT_EQ (text, juce::String::fromUTF8 (expected));
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), 100));
        EXPECT_EQ (text.trim().substring (1), juce::String::fromUTF8 (expected).substring (1));
    }
}

} // namespace
} // namespace orvanta
