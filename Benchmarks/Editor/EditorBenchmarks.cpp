#include "Editor/CodeWindow.h"
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "Support/Interaction.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>

namespace orvanta
{
namespace
{

constexpr int numLines = 10000;

/** Lies over the text and notices when any of it is painted. */
struct PaintProbe : juce::Component
{
    void paint (juce::Graphics&) override { wasPainted = true; }

    bool wasPainted = false;
};

/** The window on screen, with the full opcode list and one "kCutoff" on each line. */
struct LargeFile
{
    LargeFile()
    {
        juce::StringArray lines;

        for (int i = 0; i < numLines; ++i)
            lines.add ("\taOut" + juce::String (i) + " moogladder aIn, kCutoff * 1.5, 0.3 ; a warm filter");

        text = lines.joinIntoString ("\n");
        window.codeEditor.loadInstrument ({}, text);
        window.setLookAndFeel (&look);
        editor.addAndMakeVisible (probe);
        probe.setBounds (editor.getLocalBounds());
        window.setVisible (true);
        test::pumpMessages (200);
    }

    /** Delivers what the edit has posted, such as the opcode help, and paints. */
    void finishDrawing()
    {
        bool delivered = false;
        juce::MessageManager::callAsync ([&] { delivered = true; });

        // JUCE puts off painting until the X server has taken the last picture.
        for (probe.wasPainted = false; ! delivered || ! probe.wasPainted;)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0);

            if (delivered)
                window.getPeer()->performAnyPendingRepaintsNow();
        }
    }

    juce::String text;
    OrvantaLookAndFeel look;
    CodeWindow window { "Benchmark" };
    CsoundCodeEditorComponenet& editor = window.codeEditor.getMainEditor();
    PaintProbe probe;
};

/** Types and deletes in turn, on the given line. Each edit costs JUCE some of the tokeniser positions that it keeps,
    so a long run far down the file reaches the worst case, in which all the text above is read again.
*/
void keystroke (benchmark::State& state)
{
    LargeFile file;
    const juce::KeyPress keys[] = { { 'x', {}, 'x' }, juce::KeyPress (juce::KeyPress::backspaceKey) };
    size_t count = 0;

    file.editor.moveCaretTo ({ file.editor.getDocument(), (int) state.range(), 30 }, false);
    file.editor.repaint();
    file.finishDrawing();

    for (auto _ : state)
    {
        // The pause between two keys, in which the X server takes the last picture.
        state.PauseTiming();
        test::pumpMessages (15);
        state.ResumeTiming();

        file.editor.keyPressed (keys[count++ % 2]);
        file.finishDrawing();
    }
}

void replaceAll (benchmark::State& state)
{
    LargeFile file;
    juce::String search = "kCutoff", replacement = "kBrightness";

    for (auto _ : state)
    {
        file.editor.replaceAll (search, replacement);
        file.finishDrawing();
        std::swap (search, replacement);
    }
}

/** What the designer does after each operation. */
void setAllText (benchmark::State& state)
{
    LargeFile file;
    const juce::String texts[] = { "button bounds(0, 0, 60, 25)\n" + file.text, file.text };
    size_t count = 0;

    for (auto _ : state)
    {
        file.window.codeEditor.setAllText (texts[count++ % 2]);
        file.finishDrawing();
    }
}

BENCHMARK (keystroke)
    ->Arg (10)
    ->Arg (numLines - 10)
    ->Iterations (test::iterations (1000))
    ->Unit (benchmark::kMillisecond);
BENCHMARK (replaceAll)->Unit (benchmark::kMillisecond);
BENCHMARK (setAllText)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace orvanta
