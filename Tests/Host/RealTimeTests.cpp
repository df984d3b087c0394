/*
 * Plays instruments while counting memory allocations, and from several threads at once. The first
 * two tests count only around the lambda that plays blocks, so whatever allocates by right, such
 * as compiling or a first text, has to happen before it. The two thread tests drive a Rig from an
 * AudioThread while the test's own thread, and in the last one a further thread, calls the
 * processor. A Rig must outlive the threads that use it, so it is declared before them.
 */
#include "AllocationCounter.h"
#include "Rig.h"

#include <thread>

namespace orvanta::test
{
namespace
{

// The parameters count from 0 as gain, meter, word, x, y and beyond: the xypad takes two places
// and the filebutton none. The tests use these numbers, so a new widget in between shifts them.
// Instrument 2 has no note in this score; a test that wants its layout changes adds one.
const Instrument busy { .gui = R"(form guirefresh(2)
                                  rslider channel("gain"), range(0, 1, 0.5)
                                  rslider channel("meter"), range(0, 100000, 0), identchannel("look")
                                  combobox channel("word"), channeltype("string"), items("a", "b")
                                  xypad channel("x", "y")
                                  filebutton channel("sample")
                                  checkbox channel("beyond"))",
                        .orchestra = R"orc(massign 0, 0
                                  instr 1
                                    kStatus, kChannel, kData1, kData2 midiin
                                    midiout 176, 1, 7, timeinstk() % 128
                                    chnset timeinstk(), "meter"
                                    chnset timeinstk(), "beyond"
                                    printk2 kData1
                                    outs poscil:a(chnget:k("gain"), 220), inch:a(2)
                                  endin
                                  instr 2
                                    chnset sprintfk("pos(%d, 0)", timeinstk()), "look"
                                  endin)orc",
                        .score = "f1 0 64 10 1\ni1 0 z",
                        .options = "-n -m0 -M0 -Q0" };

/** Calls processBlock() as a device does, for as long as it exists. */
class AudioThread
{
public:
    explicit AudioThread (const Rig& rig)
        : thread (
            [&rig, this]
            {
                while (! shouldStop)
                {
                    // 200 frames in blocks of 100 make two calls of processBlock() a turn, so
                    // numBlocks counts turns rather than blocks.
                    juce::AudioBuffer<float> audio (2, 200);
                    audio.clear();
                    rig.play (audio, 100,
                              juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, 7, ++numBlocks % 128)));
                }
            })
    {
    }

    ~AudioThread()
    {
        shouldStop = true;
        thread.join();
    }

    // The count rises before a turn plays. If it is 7 now, turn 7 may be half done; at 9, turn 8
    // has begun and ended since the call, so a count of one more would not do.
    void waitForABlock() const
    {
        for (const auto target = numBlocks + 2; numBlocks < target;)
            std::this_thread::yield();
    }

private:
    std::atomic<bool> shouldStop { false };
    std::atomic<int> numBlocks { 0 };
    // Declared last, because the thread starts in the constructor and reads the two members above
    // at once.
    std::thread thread;
};

TEST (RealTime, ProcessingAllocatesNothing)
{
    // Shows that the counter works at all; otherwise the zero below would prove nothing.
    ASSERT_GT (countAllocations ([] { juce::StringArray::fromTokens ("it does count", false); }), 0);

    const Rig rig (busy);
    ASSERT_TRUE (rig->startRecording().wasOk());
    juce::AudioBuffer<float> audio (2, 256);
    audio.clear();
    juce::MidiBuffer midi;
    // Room for the events added below, so that the test's own buffer does not allocate while
    // counted.
    midi.ensureSize (2048);

    const auto playBlocks = [&]
    {
        for (int i = 0; i < 100; ++i)
        {
            rig->setParameter (0, (float) i / 100);
            // Alternates between 1 and 2, so the text of the string channel changes with every
            // block.
            rig->setParameter (2, (float) (i % 2 + 1));
            midi.clear();
            midi.addEvent (juce::MidiMessage::noteOn (1, i, 1.0f), 0);
            midi.addEvent (juce::MidiMessage::controllerEvent (1, i, i), 9);
            rig->processBlock (audio, midi);
        }
    };

    // Csound itself allocates when a string channel first gets a text.
    rig->setParameter (2, 1);
    rig.exchange();
    rig->takeWidgetChanges();

    EXPECT_EQ (countAllocations (playBlocks), 0);
    // 100 blocks of 256 frames are 800 cycles of 32, and the exchange before them played only 103.
    // A value above 800 must therefore have reached the parameter during the counted blocks.
    EXPECT_GT (rig->getParameter (1), 800);
    EXPECT_EQ (rig->getParameter (5), 1) << "what the instrument writes beyond the range is held to it, too";
    EXPECT_FALSE (midi.isEmpty());
}

TEST (RealTime, TheDebuggerAllocatesNothingWhereCsoundRuns)
{
    if (! countsNewAndDelete())
        GTEST_SKIP() << "The sanitizer keeps operator new and delete to itself.";

    const Rig rig ({ .orchestra = R"(instr 1
                                       Sname = "lead"
                                       kCount timeinstk
                                       chnset kCount, "count"
                                     endin
                                     instr Pad, 7
                                       aLevel = 0.5
                                     endin)",
                     .score = "i1 0 z\ni \"Pad\" 0 z" });

    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer midi;
    const auto playBlocks = [&]
    {
        for (int i = 0; i < 20; ++i)
            rig->processBlock (audio, midi);
    };

    // Played once uncounted, so that what happens only in the first blocks is not held against the
    // debugger.
    playBlocks();

    // Csound's own debugger allocates, in C. Each of these sends its requests, is hit, resumes and is hit again, and
    // then lets go.
    for (const auto* instrument : { "1", "Pad, 7", "+Pad", "Lead" })
    {
        const auto lastText = rig->getDebugText();
        rig->setCsoundInstrumentBreakpoint (instrument);
        EXPECT_EQ (countNewAndDelete (playBlocks), 0) << instrument;
        // A new text proves that the breakpoint was hit and that the zero above covers a real
        // stop. No instrument is called Lead, so there the text has to stay as it was.
        EXPECT_EQ (rig->getDebugText() != lastText, juce::String (instrument) != "Lead") << instrument;

        rig->continueCsoundDebug();
        EXPECT_EQ (countNewAndDelete (playBlocks), 0) << instrument;
        rig->removeCsoundInstrumentBreakpoint (instrument);
        EXPECT_EQ (countNewAndDelete (playBlocks), 0) << instrument;
    }

    // Still the text of the last hit, at Pad, since Lead added none.
    EXPECT_THAT (rig->getDebugText().toStdString(), testing::HasSubstr ("VarName:aLevel\t value=0.5 varType[a]"));
    EXPECT_THAT (rig->getCsoundOutput().toStdString(), testing::HasSubstr ("instr Lead not found"));
}

TEST (ProcessorThreads, AValueSetDuringAnExchangeSurvives)
{
    juce::String gui = "form guirefresh(2)\n";

    // Many channels make an exchange long, which raises the chance that a value is set in the
    // middle of one.
    for (int i = 0; i < 500; ++i)
        gui << "rslider channel(\"c" << i << "\"), range(0, 20000, 0)\n";

    const Rig rig ({ .gui = gui });
    const AudioThread audio (rig);

    for (int i = 0; i < 20000; ++i)
    {
        rig->setParameter (499, (float) i);
        std::this_thread::yield();
        // An exchange that wrote back what it had read earlier would show here as an older number.
        // The slider's range reaches 20000 and a float holds such integers exactly, so equality is
        // fair.
        ASSERT_EQ (rig->getParameter (499), (float) i);
    }
}

TEST (ProcessorThreads, EverythingMayBeCalledWhileAudioRuns)
{
    auto instrument = busy;
    // Adds the note for instrument 2, which writes a new position to "look" in every cycle.
    instrument.score += "\ni2 0 z";
    const Rig rig (instrument);
    const AudioThread audio (rig);
    std::atomic<bool> done { false };

    // Until the join below, a failed check must not return from the test: destroying a std::thread
    // that is still joinable ends the program. Hence EXPECT and not ASSERT in the loops.
    std::thread pluginHost (
        [&]
        {
            for (int i = 0; ! done; ++i)
            {
                juce::MemoryBlock state;
                rig->setParameter (i % 6, 0.5f);
                rig->getParameterText (i % 6);
                rig->getStateInformation (state);
                rig->setStateInformation (state.getData(), (int) state.getSize());

                // The rate changes every 500 turns: 48000 at 0, 44100 at 500, 48000 again at 1000.
                if (i % 500 == 0)
                    rig->prepareToPlay (i % 1000 == 0 ? 48000 : 44100, 100);
            }
        });

    juce::uint64 position = 0;

    // The order matters for the pairs: recording starts before it is stopped, and the breakpoint
    // is set before it is removed. The table statement keeps the 64 points of the score's table,
    // which the loop below expects after every step.
    const std::function<void()> steps[] = {
        [&] { rig->reCompileCsound (rig.file); },
        [&] { rig->createGUI (instrument.toText(), true); },
        [&] { rig->createGUI ("hslider channel(\"added\")", false); },
        [&] { rig->removeGUIComponent (1, OrvantaIDs::interactive); },
        [&] { rig->reloadInstrument (rig.file); },
        [&] { EXPECT_TRUE (rig->startRecording().wasOk()); },
        [&] { rig->setCsoundInstrumentBreakpoint (1); },
        [&] { rig->removeCsoundInstrumentBreakpoint (1); },
        [&] { juce::ignoreUnused (rig->stopRecording()); },
        [&] { rig->messageQueue.addTableStatement ("f 1 0 64 10 0 1", 1); },
    };

    for (int round = 0; round < 8; ++round)
    {
        for (const auto& step : steps)
        {
            step();
            audio.waitForABlock();
            rig->takeWidgetChanges();
            rig->takeMovedControllers();
            rig->getInteractiveDescriptor (1);
            rig->readCsoundOutput (position, 1000);
            rig->getDebugText();
            EXPECT_EQ (rig->getTableFloats (1).size(), 64);
        }
    }

    done = true;
    pluginHost.join();
    EXPECT_TRUE (rig->isPerforming());
}

} // namespace
} // namespace orvanta::test
