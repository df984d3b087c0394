// The program saves an instrument in the encoding that it was read in, and asks before it writes another.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** Each character as one byte, as Latin-1 stores it. */
std::string toLatin1 (const juce::String& text)
{
    std::string bytes;

    for (const auto character : text)
        bytes += (char) (uint8_t) character;

    return bytes;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return { static_cast<const char*> (data.getData()), data.getSize() };
}

} // namespace

TEST (Encoding, ALatin1InstrumentStaysLatin1AndBecomesUtf8OnlyWhenTheUserSaysYes)
{
    const TempFolder folder;
    const Tone tone { .widgets = juce::CharPointer_UTF8 (
                          "label bounds(10, 10, 200, 30), text(\"Caf\xc3\xa9 na\xc3\xafve\")") };
    const auto latin1 = toLatin1 (tone.toText());
    const auto file = folder["latin.csd"];
    file.replaceWithData (latin1.data(), latin1.size());

    Application app;
    app.open (file, "Tone");
    const auto editor = app.openSourceEditor();

    const auto typed = latin1 + "; plain\n";
    editor.press ("ctrl+End").type ("; plain").press ("Return ctrl+s");
    waitFor ("the typed line in Latin-1", [&] { return bytesOf (file) == typed; });

    // Latin-1 has no ő: the question, and with No nothing is written.
    editor.type (juce::CharPointer_UTF8 ("; \xc5\x91")).press ("Return ctrl+s");
    Window ("Orvanta Message").waitUntilActive().takePicture ("encoding-question");
    app.answer ("No");
    app.answer ("Ok");
    EXPECT_EQ (bytesOf (file), typed);

    editor.press ("ctrl+s");
    app.answer ("Yes");
    const auto utf8 = (tone.toText() + "; plain\n; ").toStdString() + "\xc5\x91\n";
    waitFor ("the text in UTF-8", [&] { return bytesOf (file) == utf8; });

    // UTF-8 from then on, without a question.
    editor.type ("; more").press ("Return ctrl+s");
    waitFor ("the next save", [&] { return bytesOf (file) == utf8 + "; more\n"; });
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
