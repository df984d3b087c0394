/*
 * Runs the Csound tokeniser over whole strings and checks the tokens that come back. Both tests go
 * through one helper, which turns a text into a readable list and throws as soon as the tokeniser
 * stands still or runs past the end. That is why the test with random bytes needs no expected
 * tokens: it passes if nothing is thrown.
 */
#include "Editor/CsoundTokeniser.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** Each token as its type, a colon and its text. */
juce::String tokenise (const juce::String& text)
{
    juce::CodeDocument document;
    document.replaceAllContent (text);

    CsoundTokeniser tokeniser;
    juce::StringArray tokens;

    for (juce::CodeDocument::Iterator source (document); source.getPosition() < text.length();)
    {
        const auto start = source.getPosition();
        const auto type = tokeniser.readNextToken (source);

        // Without this check, a token that takes no characters would keep the loop going for good.
        if (source.getPosition() <= start || source.getPosition() > text.length())
            throw std::runtime_error ("Lost its place at " + std::to_string (start) + " in " + text.toStdString());

        // The stretch between two positions can take in the blanks around a token, so they are
        // trimmed off.
        tokens.add (juce::String (type) + ":" + text.substring (start, source.getPosition()).trim());
    }

    return tokens.joinIntoString (" ");
}

TEST (Tokeniser, TellsTheKindsOfTokenApart)
{
    const std::pair<const char*, const char*> cases[] = {
        { "a1 oscili p5, 0.5", "3:a1 2:oscili 3:p5 0:, 0:0 0:. 0:5" },
        { "instr Instr k _a@b zkwm", "2:instr 3:Instr 3:k 3:_a@b 3:zkwm" },
        { "midinoteonpch midicontrolchange", "2:midinoteonpch 3:midicontrolchange" },
        { "; sr\r\nsr // kr\nkr ;\nif", "1:; sr 2:sr 1:// kr 2:kr 1:; 2:if" },
        { "/*/ a\nb **/ x /= y / z", "1:/*/ a\nb **/ 3:x 0:/= 3:y 0:/ 3:z" },
        { R"("a\"b;" sr "open)", R"(6:"a\"b;" 2:sr 6:"open)" },
        { "<Orvanta></Orvanta><CsScore>", "11:<Orvanta> 11:</Orvanta> 11:<CsScore>" },
        { "k1 <Other <Orvanta", "3:k1 0:< 3:Other 0:< 3:Orvanta" },
        { "Тл sr", "0:Т 0:л 2:sr" }, // their low bytes are a quote and a semicolon
    };

    for (const auto& [text, tokens] : cases)
        EXPECT_EQ (tokenise (juce::String::fromUTF8 (text)), juce::String::fromUTF8 (tokens));
}

TEST (Tokeniser, AlwaysAdvancesAndEndsOnArbitraryBytes)
{
    constexpr std::string_view delicate = "/*\"\\<>C;=\r\n \ta";
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    juce::Random random (5);

    for (int round = 0; round < 5000; ++round)
    {
        // From 0 to 59 bytes; for an empty text the loop in tokenise does not run at all.
        std::string bytes ((size_t) random.nextInt (60), ' ');

        // About half the bytes come from the delicate ones, so that comments, strings and tags are
        // often opened and left unclosed. The others range from 1 to 255, as a zero would end the
        // string early.
        for (auto& byte : bytes)
            byte = random.nextBool() ? delicate[(size_t) random.nextInt ((int) delicate.size())]
                                     : (char) (1 + random.nextInt (255));

        ASSERT_NO_THROW (tokenise (juce::String::createStringFromData (bytes.data(), (int) bytes.size())));
    }
}

} // namespace
} // namespace orvanta::test
