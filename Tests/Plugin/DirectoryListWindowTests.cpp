/*
 * Clicks through a directory list in a real window and checks which Csound tables its files
 * become, then tests a bank directly. The fixture writes two sounds and a text file that the
 * filter must hide before it opens the panel, so that the first listing already finds them. Files
 * chosen in the tree enter the current bank, whose statements create the tables.
 */
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/DirectoryList/OrvantaDirectoryList.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanta
{
namespace
{

struct DirectoryList : testing::Test, test::PanelRig
{
    DirectoryList()
    {
        // In a Csound score ; starts a comment, $ a macro and [ an expression, so this name must
        // stay whole inside its quotes. The lengths 100 and 300 tell the two tables apart.
        writeSound ("a; $b [c].wav", 100);
        writeSound ("d.wav", 300);
        folder.write ("sounds/e.txt", "not listed");
        open ("form size(600, 400)\ndirectorylist bounds(0, 0, 600, 400), populate(\"*.wav\", \"sounds\")");
        showInWindow();
    }

    void writeSound (const juce::String& name, int length)
    {
        juce::AudioBuffer<float> sound (1, length);
        juce::FloatVectorOperations::fill (sound.getWritePointer (0), 0.5f, length);
        auto stream = folder.write ("sounds/" + name, {}).createOutputStream();
        // The writer takes over the released stream, and as a temporary it is destroyed at the end
        // of this statement, which completes the file before anything reads it.
        std::unique_ptr<juce::AudioFormatWriter> (
            juce::WavAudioFormat().createWriterFor (stream.release(), 44100, 1, 24, {}, 0))
            ->writeFromAudioSampleBuffer (sound, 0, length);
    }

    DirectoryContentsComponent& body() { return layout<OrvantaDirectoryList> (2).directoryContents; }

    juce::Button& button (const juce::String& name)
    {
        return *test::findComponent<juce::Button> (body(), [&] (auto& found) { return found.getName() == name; });
    }

    static void click (juce::Component& component) { test::pointAt (component, { 10, 10 }, { "click", "1" }); }

    bool hasFiles (int count)
    {
        return test::waitUntil ([&] { return body().getFunctionTables().size() == count; });
    }

    /** A sound file's table may be a guard point longer than the file. */
    bool loads (int table, int length)
    {
        return playUntil ([&] { return std::abs (instrument->checkTable (table) - length) <= 1; });
    }
};

TEST_F (DirectoryList, ChosenFilesBecomeTablesFromFifty)
{
    auto& tree = *test::findComponent<juce::FileTreeComponent> (body());
    ASSERT_TRUE (test::waitUntil ([&] { return tree.getNumRowsInTree() == 2; }));
    // Counts 22 pixels to a row, so row 0 is clicked at y 10 and row 1 at y 32.
    const auto chooseRow = [&] (int row) { test::pointAt (tree, { 100, 10 + 22 * row }, { "click", "1" }); };

    chooseRow (0);
    ASSERT_TRUE (hasFiles (1));
    chooseRow (1);
    ASSERT_TRUE (hasFiles (2));
    settle();
    // Choosing files makes no table until the update button is pressed; -1 means that there is
    // none.
    EXPECT_EQ (instrument->checkTable (50), -1);

    click (button ("Update Tables"));
    EXPECT_TRUE (loads (50, 100) && loads (51, 300)) << instrument->getCsoundOutput();
    // The file holds 0.5 throughout, but a positive GEN number makes Csound rescale the table to a
    // peak of 1.
    EXPECT_NEAR (instrument->getTable (50)[50], 1, 0.001);

    click (button ("Add Bank"));
    ASSERT_TRUE (hasFiles (0));
    click (button ("Auto-update"));
    chooseRow (0);
    // The second bank counts from 100, and with auto-update on the file loads without a press of
    // the update button. The second 100 is the file's length.
    EXPECT_TRUE (loads (100, 100));
    test::saveScreenshot (*panel, "directory-list");

    test::pointAt (body().getCurrentBank().listBox, { 120, 38 }, { "click", "3" });
    test::chooseFromMenu ("Delete selected");
    EXPECT_TRUE (hasFiles (0));
}

TEST_F (DirectoryList, ABankKeepsToItsNumbersAndItsStatementsStayWhole)
{
    auto& bank = body().getCurrentBank();

    // A quote would end the file name early, and a line break would leave the rest, such as i1 0
    // 1.wav, as a statement of its own.
    for (const auto* name : { "/a\" 0 0 0.wav", "/a\ni1 0 1.wav", "/a\rb/c.wav", "/a/..\\b.wav" })
        EXPECT_TRUE (bank.put (juce::File (name)).failed()) << name;

    // Files 0 to 49 take the numbers 50 to 99; the next is refused, as 100 belongs to another
    // bank.
    for (int i = 0; i <= 50; ++i)
        EXPECT_EQ (bank.put (juce::File ("/" + juce::String (i))).wasOk(), i < 50);

    bank.listBox.selectRow (0);
    bank.listBox.flipRowSelection (2);
    // In a full bank a new file replaces a selected one: here row 2, selected after row 0, which
    // keeps its number 50 + 2 = 52.
    EXPECT_TRUE (bank.put (juce::File ("/new")).wasOk());
    EXPECT_EQ (bank.getFunctionTables()[2], R"(f 52 0 0 1 "/new" 0 4 1)");
    EXPECT_EQ (bank.getFunctionTables()[49], R"(f 99 0 0 1 "/49" 0 4 1)");

    bank.deleteSelected();
    EXPECT_EQ (bank.getFunctionTables().size(), 48);
    // With rows 0 and 2 gone the rest close up and are numbered anew, so file 1 has 50 and file 3
    // has 51.
    EXPECT_EQ (bank.getFunctionTables()[1], R"(f 51 0 0 1 "/3" 0 4 1)");
    EXPECT_EQ (bank.listBox.getNumSelectedRows(), 0);
}

} // namespace
} // namespace orvanta
