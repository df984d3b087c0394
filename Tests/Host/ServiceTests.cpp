/*
 * Tests what the processor offers beside sound: reading and generating function tables, recording
 * to a file, and stopping at breakpoints. Each test loads a small instrument into a Rig and then
 * alternates calls to the processor with rendering. That alternation is essential, since a queued
 * table statement or a breakpoint shows its effect only once blocks have been played. The debugger
 * tests tell a stopped instrument from a running one by runs(), which watches a cycle counter in
 * the channel "count".
 */
#include "Rig.h"

namespace orvanta::test
{
namespace
{

using testing::HasSubstr;

TEST (Tables, CanBeReadAtOnceWithTheirStatements)
{
    // Table 3 asks for size 0, which leaves the length to its three values, and table 4 comes from
    // the orchestra instead of the score. The statements expected below therefore give table 3 the
    // size 3, and table 4 a statement like the others.
    const Rig rig ({ .orchestra = "gi1 ftgen 4, 0, 1048576, 10, 1",
                     .score = "f1 0 4 -2 1 2 3 4\nf2 0 16 7 0 8 0.125 8 -1\nf3 0 0 -2 5 6 7\nf0 z" });

    EXPECT_EQ (rig->getTableFloats (1), juce::Array<float> (1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_EQ (rig->getTable (1)[3], 4);
    EXPECT_EQ (rig->checkTable (2), 16);

    const char* statements[] = { "f 1 0 4 -2 1 2 3 4", "f 2 0 16 7 0 8 0.125 8 -1", "f 3 0 3 -2 5 6 7",
                                 "f 4 0 1048576 10 1" };

    for (int number = 1; number <= 4; ++number)
        EXPECT_EQ (rig->getTableStatement (number).joinIntoString (" "), statements[number - 1]);

    for (const auto missing : { 9, 0, -1, 1 << 30 })
    {
        EXPECT_TRUE (rig->getTableFloats (missing).isEmpty());
        EXPECT_EQ (rig->checkTable (missing), -1);
        EXPECT_EQ (rig->getTableStatement (missing), juce::StringArray (""));
    }
}

TEST (Tables, GeneratingOneGivesWhatCsoundWouldAndLeavesTheInstrumentAlone)
{
    const Rig rig ({ .score = "f1 0 4 -2 1 2 3 4\nf0 z" });
    const auto console = rig->getCsoundOutput();

    // In turn: nothing at all, a note instead of a table, no generator, a zero where an
    // exponential curve cannot have one, a generator that does not exist, a size far too large,
    // and a word among the numbers.
    for (const auto* refused : { "", "i 1 0 8 7 0 8 1", "f 1 0 8", "f 1 0 8 5 0 8 1", "f 1 0 8 999 1",
                                 "f 1 0 1e12 7 0 8 1", "f 1 0 8 7 x 8 1" })
        EXPECT_TRUE (rig->generateTable (refused).isEmpty()) << refused;

    // A negative generator number leaves the values unscaled: a line from 0 to 8 over 4 points
    // gives 0, 2, 4, 6.
    EXPECT_EQ (rig->generateTable ("f1 0 4 -7 0 4 8"), juce::Array<float> (0.0f, 2.0f, 4.0f, 6.0f));
    // The statement named table 1, yet the instrument's own table 1 still begins with the 1 from
    // the score.
    EXPECT_EQ (rig->getTableFloats (1)[0], 1);
    // The refused statements left no message on the console either.
    EXPECT_EQ (rig->getCsoundOutput(), console);

    for (const auto* statement : { "f 1 0 64 5 0.001 40 3 24 0.5", "f 1 0 64 -2 1 5 2", "f 1 0 100 -16 0 100 3 1" })
    {
        rig->messageQueue.addTableStatement (statement, 1);
        // The queued statement replaces the table only while the instrument plays.
        rig.exchange();
        EXPECT_EQ (rig->generateTable (statement), rig->getTableFloats (1)) << statement;
    }
}

TEST (Recording, TouchesItsFileOnlyWhenStartedAndKeepsWhatWasPlayed)
{
    const Rig rig ({ .orchestra = "instr 1\nouts a(0.5), a(-0.25)\nendin", .score = "i1 0 z" }, 48000);
    const auto temporary = rig.folder["OrvantaTemp.wav"];
    // Stopping without a recording is no error, but there is nothing to move, and neither call may
    // create the file.
    EXPECT_TRUE (rig->stopRecording().wasOk());
    EXPECT_TRUE (rig->moveRecordingTo (rig.folder["none.wav"]).failed());
    EXPECT_FALSE (temporary.exists());

    ASSERT_TRUE (rig->startRecording().wasOk());
    EXPECT_TRUE (rig->isRecording());
    rig.render (1000);
    juce::AudioBuffer<float> mono (1, 500);
    mono.clear();
    // With only one channel playing, the take goes on in stereo: 1000 frames and 500 more make the
    // 1500 checked below.
    rig.play (mono, 100);
    ASSERT_TRUE (rig->stopRecording().wasOk());

    // Loading the same instrument a second time must not touch the finished take, which lies
    // beside the file.
    const OrvantaPluginAudioProcessor loadedAgain (rig.file);
    // A move that fails has to leave the take in place, as the next one still succeeds.
    EXPECT_TRUE (rig->moveRecordingTo (rig.folder["missing/take.wav"]).failed());

    const auto take = rig.folder.write ("take.wav", "an older take");
    ASSERT_TRUE (rig->moveRecordingTo (take).wasOk());
    EXPECT_FALSE (temporary.exists());

    const auto sound = readSound (take);
    ASSERT_EQ (sound.getNumSamples(), 1500);
    // Frame 999 is the last of the stereo part. At 1499 both channels hold 0.5, the only channel
    // that was played.
    EXPECT_NEAR (sound.getSample (1, 999), -0.25, 1e-4);
    EXPECT_NEAR (sound.getSample (0, 1499), 0.5, 1e-4);
    EXPECT_NEAR (sound.getSample (1, 1499), 0.5, 1e-4);
}

TEST (Recording, ReportsWhatGoesWrong)
{
    const Rig rig ({});
    // This processor never had prepareToPlay() called.
    EXPECT_TRUE (OrvantaPluginAudioProcessor (rig.file).startRecording().failed()) << "without a device";

    ASSERT_TRUE (rig->startRecording().wasOk());
    rig.render (100000, 100000); // more than can be queued
    EXPECT_TRUE (rig->stopRecording().failed());

    // A folder in the file's place cannot be opened for writing.
    ASSERT_TRUE (rig->getRecordingFile().deleteFile() && rig->getRecordingFile().createDirectory());
    EXPECT_THAT (rig->startRecording().getErrorMessage().toStdString(), HasSubstr ("OrvantaTemp.wav"));
    EXPECT_FALSE (rig->isRecording());
}

TEST (Recording, NothingIsKeptOrOfferedWhenNothingPlayed)
{
    // 0.01 seconds are 441 frames, so the note is over within the 4096 rendered before the
    // recording starts. When muted, the score is held and the note never sounds.
    const Instrument shortNote { .orchestra = "instr 1\nouts a(0.5), a(0.5)\nendin", .score = "i1 0 0.01" };

    // Below one step of a 16-bit sample, a sound is written as zeros.
    const Instrument silence { .orchestra = "instr 1\nouts a(0), a(-0.00001)\nendin", .score = "i1 0 z" };

    const std::tuple<const char*, Instrument, bool> cases[] = { { "ended", shortNote, false },
                                                                { "muted", shortNote, true },
                                                                { "silent", silence, false } };

    for (const auto& [name, instrument, muted] : cases)
    {
        SCOPED_TRACE (name);
        const Rig rig (instrument);
        rig->setMuted (muted);
        rig.render (4096);

        ASSERT_TRUE (rig->startRecording().wasOk());
        rig.render (4096);
        const auto result = rig->stopRecording();

        EXPECT_THAT (result.getErrorMessage().toStdString(), HasSubstr ("Nothing was recorded"));
        EXPECT_FALSE (rig->getRecordingFile().exists());
        EXPECT_TRUE (rig->moveRecordingTo (rig.folder["take.wav"]).failed());
    }
}

// Has a variable of several types for the debugger to show; aLevel is 0.25 * 2 = 0.5. Only
// instrument 1 counts, and instrument 2 is there to be stopped at.
const Instrument twoVoices { .orchestra = R"(instr 1
                                               iBase = 0.25
                                               Sname = "lead"
                                               kCount timeinstk
                                               aLevel = a(iBase) * 2
                                               kList[] fillarray 1
                                               chnset kCount, "count"
                                             endin
                                             instr 2
                                               kOther = 3
                                             endin)",
                             .score = "i1 0 z\ni2 0 z" };

// Plays 20 cycles in all. The first 10 let earlier debugger calls take effect, so a change in the
// count after them means that the instrument is really going on.
bool runs (const Rig& rig)
{
    rig.render (10 * Rig::ksmps);
    const auto count = rig->getChannel ("count");
    rig.render (10 * Rig::ksmps);
    return rig->getChannel ("count") > count;
}

TEST (Debugger, StopsShowsVariablesAndGoesOn)
{
    const Rig rig (twoVoices);
    rig.render (5 * Rig::ksmps);
    rig->setCsoundInstrumentBreakpoint (1);
    EXPECT_FALSE (runs (rig));

    const auto text = rig->getDebugText().toStdString();
    EXPECT_THAT (text, testing::StartsWith ("\nBreakpoint at instr 1\tNumber of k-cycles into performance: "));

    for (const auto* line : { " \n VarName:iBase\t value=0.25 varType[i]", " \n VarName:Sname\t value=lead varType[S]",
                              " \n VarName:aLevel\t value=0.5 varType[a]", " \n VarName:kList\t varType[[]" })
        EXPECT_THAT (text, HasSubstr (line));

    // Csound gives the temporaries of an expression, such as the one for aLevel, names with a '#'.
    // They are kept out of the text.
    EXPECT_EQ (text.find ('#'), std::string::npos);

    const auto count = rig->getChannel ("count");
    rig->continueCsoundDebug();
    EXPECT_FALSE (runs (rig));
    // Resuming plays one cycle up to the next hit of the same breakpoint, so 20 cycles of
    // rendering add just 1.
    EXPECT_EQ (rig->getChannel ("count"), count + 1);

    rig->setCsoundInstrumentBreakpoint (2);
    // Breakpoint 2 is already set, so resuming leads straight to the stop in instrument 2.
    rig->removeCsoundInstrumentBreakpoint (1);
    rig->continueCsoundDebug();
    EXPECT_FALSE (runs (rig));
    EXPECT_THAT (rig->getDebugText().toStdString(), HasSubstr ("instr 2"));

    rig->cleanCsoundDebug();
    rig->continueCsoundDebug();
    EXPECT_TRUE (runs (rig));

    // Cleaning let the instrument run but did not forget breakpoint 2: a recompile brings it back,
    // until it is removed by number.
    rig->reCompileCsound (rig.file);
    EXPECT_FALSE (runs (rig));
    rig->removeCsoundInstrumentBreakpoint (2);
    EXPECT_TRUE (runs (rig));
}

TEST (Debugger, StopsANamedInstrumentAndWarnsOfANameThatCsoundDoesNotKnow)
{
    const Rig rig ({ .orchestra = R"(instr 1
                                     endin
                                     instr Pad, 7
                                       kCount timeinstk
                                       chnset kCount, "count"
                                     endin)",
                     .score = "i \"Pad\" 0 z\ni1 0 z" });

    // Only Lead names no instrument, and so does not stop the performance. The two others both
    // reach Pad, the one that is playing.
    for (const auto* instrument : { "Lead", "Pad, 7", "+Pad" })
    {
        rig->setCsoundInstrumentBreakpoint (instrument);
        EXPECT_EQ (runs (rig), juce::String (instrument) == "Lead") << instrument;
        rig->removeCsoundInstrumentBreakpoint (instrument);
    }

    EXPECT_THAT (rig->getDebugText().toStdString(), HasSubstr ("VarName:kCount"));
    EXPECT_THAT (rig->getCsoundOutput().toStdString(), HasSubstr ("instr Lead not found"));
}

TEST (Debugger, TakesItsCallsInAnyOrder)
{
    const Rig rig (twoVoices);
    // A fixed seed repeats the same order of calls in each run, so a failure can be reproduced.
    juce::Random random (7);

    // The numbers run from 0 to 3, though only instruments 1 and 2 exist. Rendering 0 to 99 frames
    // mostly ends inside a cycle, and 0 frames plays no block.
    const std::function<void()> calls[] = {
        [&] { rig->setCsoundInstrumentBreakpoint (random.nextInt (4)); },
        [&] { rig->removeCsoundInstrumentBreakpoint (random.nextInt (4)); },
        [&] { rig->continueCsoundDebug(); },
        [&] { rig->nextCsoundDebug(); },
        [&] { rig->cleanCsoundDebug(); },
        [&] { rig.render (random.nextInt (100)); },
        [&] { rig.render (Rig::ksmps); },
    };

    for (int round = 0; round < 10; ++round)
    {
        // Rounds 2 and 6 have no instrument at all, so the calls also meet a failed compile. The
        // last round, 9, loads the real file, which the final check needs.
        rig->reCompileCsound (round % 4 == 2 ? rig.folder["Missing.csd"] : rig.file);

        for (int i = 0; i < 500; ++i)
            calls[random.nextInt ((int) std::size (calls))]();
    }

    // Whatever the random calls left behind, removing every breakpoint must be enough to go on,
    // without a call to continue.
    for (int instrument = 0; instrument < 4; ++instrument)
        rig->removeCsoundInstrumentBreakpoint (instrument);

    EXPECT_TRUE (runs (rig));
}

} // namespace
} // namespace orvanta::test
