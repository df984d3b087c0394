/*
 * Compares what the processor plays with what the csound command renders from the same file, and
 * checks how options, channel counts, failures and the process around it are handled. Most tests
 * follow one pattern: build a Rig, render or play through it, compare, then recompile, which
 * starts the score from its beginning. In the last two tests Csound drives its own thread, so they
 * wait for a condition with waitUntil() instead of rendering. Preferences, environment variables
 * and the working folder belong to the whole process and reach beyond a single Rig.
 */
#include "Rig.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Process.h"

#include <csignal>
#include <thread>

namespace orvanta::test
{
namespace
{

using testing::ElementsAre;

const Instrument tone { .orchestra = "instr 1\na1 poscil 0.5, 440\nouts a1, a1\nendin", .score = "i1 0 z" };

float peakOf (const juce::AudioBuffer<float>& audio)
{
    return audio.getMagnitude (0, audio.getNumSamples());
}

// Renders the file as it is on disk now, which may be newer than what the processor has loaded.
// The output is in floats, so that no rounding to integers gets in the way of an exact comparison.
juce::AudioBuffer<float> renderWithCommand (const Rig& rig)
{
    const auto output = rig.folder["reference.wav"];
    run ({ "csound", rig.file.getFullPathName(), "-+rtmidi=null", "-W", "-f", "-o", output.getFullPathName() });
    return readSound (output);
}

// Samples have to be equal to the last bit. The actual sound may be longer than the expected one,
// but not shorter. A failure shows how far they agree: 40 against 100 means that frame 40 is the
// first to differ.
void expectSameSound (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected)
{
    for (int channel = 0; channel < 2; ++channel)
    {
        const auto a = samplesOf (actual, channel), e = samplesOf (expected, channel);
        EXPECT_EQ (std::ranges::mismatch (e, a).in1 - e.begin(), (int) e.size())
            << "frames match in channel " << channel;
    }
}

TEST (Sound, EqualsTheCsoundCommandsAtAnyBlockSizeAndAfterARecompile)
{
    // Between them they cover events from the orchestra header, an instrument that is always on,
    // seeded noise at another 0dbfs, and a table replaced in the middle of a note, with ksmps at
    // 32, 100 and 1.
    const Instrument instruments[] = {
        { .orchestra = R"(
            schedule 1, 0, 0.2, 330
            event_i "i", 1, 0.05, 0.1, 495
            alwayson 2
            instr 1
              a1 vco2 0.3, p4
              outs a1 * linseg:a(0, 0.01, 1, p3, 0), moogladder(a1, 900, 0.4)
            endin
            instr 2
              outs poscil:a(0.1, 55), a(0)
            endin)",
          .score = "f0 0.3",
          .options = "" },
        { .orchestra = R"(
            seed 12345
            instr 1
              outs random:a(-9000, 9000), butterlp(rand:a(20000, 0.3), random:i(500, 5000))
            endin)",
          .score = "i1 0 0.1\ni1 0 0.25\ni1 0.2 0.05",
          .options = "",
          .header = "sr = 44100\nksmps = 100\nnchnls = 2\n0dbfs = 30000" },
        { .orchestra = R"(
            giRamp ftgen 0, 0, 512, 7, -1, 512, 1
            instr 1
              outs oscili:a(0.4, 220, 1), oscili:a(0.4, 110, giRamp)
            endin)",
          .score = "f1 0 1024 10 1 0.5 0.25\nf1 0.1 1024 10 0 1\ni1 0 0.2",
          .options = "",
          .header = "sr = 44100\nksmps = 1\nnchnls = 2\n0dbfs = 1" },
    };

    for (const auto& instrument : instruments)
    {
        const Rig rig (instrument);
        const auto expected = renderWithCommand (rig);
        // Two silent sounds would be equal as well.
        ASSERT_GT (peakOf (expected), 0.1f);

        // Blocks shorter than a cycle, of no whole number of cycles, and longer than the 512
        // frames that the processor was prepared for.
        for (const auto blockSize : { 1, 16, 500, 4096 })
        {
            SCOPED_TRACE (instrument.orchestra + " in blocks of " + juce::String (blockSize));
            // The 5000 frames more take the score past its end, which the next two checks rely on.
            expectSameSound (rig.render (expected.getNumSamples() + 5000, blockSize), expected);
            EXPECT_FALSE (rig->isPerforming());
            EXPECT_EQ (peakOf (rig.render (100)), 0);
            rig->reCompileCsound (rig.file);
        }
    }
}

TEST (Sound, InputComesOutAsTheCommandRendersItAfterTheReportedLatency)
{
    // The buffer sizes in the second set of options must not add to the latency, which stays at
    // one cycle of 48 frames.
    for (const auto* options : { "-n", "-iadc -odac -b1000 -B4000" })
    {
        // The channels are swapped and treated differently, and 0dbfs differs from that of the
        // noise, so a mix-up of channels or a wrong scale shows.
        const Rig rig ({ .orchestra = "instr 1\na1, a2 ins\nouts tone(a2, 800), a1 * 0.5\nendin",
                         .score = "i1 0 0.2",
                         .options = options,
                         .header = "sr = 44100\nksmps = 48\nnchnls = 2\n0dbfs = 4" });
        ASSERT_EQ (rig->getLatencySamples(), 48);

        const auto noise = rig.folder.write (
            "Noise.csd", Instrument { .orchestra = "instr 1\nouts rand:a(0.5, 0.1), rand:a(0.5, 0.7)\nendin",
                                      .score = "i1 0 0.3",
                                      .options = "-W -f" }
                             .toText());
        const auto input = rig.folder["in.wav"].getFullPathName(), output = rig.folder["out.wav"].getFullPathName();
        run ({ "csound", noise.getFullPathName(), "-o", input });
        run ({ "csound", rig.file.getFullPathName(), "-W", "-f", "-i", input, "-o", output });
        auto expected = readSound (output);
        // 8000 frames, and the 48 of latency, stay within the note of 0.2 seconds, which is 8820
        // frames.
        expected.setSize (2, 8000, true);

        for (const auto blockSize : { 1, 16, 500, 4096 })
        {
            // Read anew for each block size, because play() writes the output over the input.
            auto audio = readSound (input);
            rig.play (audio, blockSize);
            // Input reaches the output one cycle late, so the comparison starts at frame 48.
            expectSameSound ({ audio.getArrayOfWritePointers(), 2, rig->getLatencySamples(), 8000 }, expected);
            rig->reCompileCsound (rig.file);
        }
    }
}

TEST (Sound, KeepsPitchAndKsmpsAtTheHostsRate)
{
    // Two ways to say the same: 44100 / 1470 = 30.
    for (const auto* header :
         { "sr = 44100\nksmps = 30\nnchnls = 2\n0dbfs = 1", "sr = 44100\nkr = 1470\nnchnls = 2\n0dbfs = 1" })
    {
        auto instrument = tone;
        instrument.header = header;
        const Rig rig (instrument);

        for (const auto rate : { 48000, 96000 })
        {
            rig->prepareToPlay (rate, 512);
            const auto samples = samplesOf (rig.render (rate));
            int rises = 0;

            // Counts the upward zero crossings in one second, which is the frequency. Had Csound
            // stayed at 44100 while the host plays 48000, there would be about 440 * 48000 / 44100
            // = 479.
            for (size_t i = 1; i < samples.size(); ++i)
                rises += samples[i - 1] <= 0 && samples[i] > 0;

            EXPECT_NEAR (rises, 440, 1) << header << rate;
            // The cycle keeps its 30 frames at the new rate; it is the control rate that changes.
            EXPECT_EQ (rig->getLatencySamples(), 30);
        }
    }
}

TEST (Sound, TheFirstInitPassSeesValuesAndPathAndWhatItWritesIsKept)
{
    // The figures printed are from init time, when gain 0.25 and exported 7 must already be in
    // their channels: the header gives 0.25 and the note 0.25 + 7 = 7.25.
    Instrument instrument { .gui = R"(rslider channel("gain"), range(0, 1, 0.25)
                                      rslider channel("exported"), range(0, 9, 7)
                                      rslider channel("moved")
                                      label identchannel("look"))",
                            .orchestra = R"orc(
                                gkExported chnexport "exported", 3
                                prints "header %f\n", chnget:i("gain")
                                instr 1
                                  prints "note %f\n", chnget:i("gain") + i(gkExported)
                                  Spath chnget "CSD_PATH"
                                  chnset Spath, "seenPath"
                                  chnset 3, "moved"
                                  chnset "visible(0)", "look"
                                endin)orc",
                            .score = "i1 0 z" };
    const Rig rig (instrument);

    // Taking the changes also clears them, so each call proves that the latest compile made its
    // own. The instrument writes these channels only in its init pass, so a write lost there would
    // not be repeated.
    const auto expectWritesToArrive = [&]
    {
        rig.exchange();
        EXPECT_EQ (rig->getParameter (2), 3);
        EXPECT_EQ (rig->takeWidgetChanges().layout.size(), 1u);
        EXPECT_EQ (rig->getStringChannel ("seenPath"), rig.folder.get().getFullPathName());
    };

    expectWritesToArrive();
    rig->setParameter (0, 0.5f);
    // A recompile keeps the value set by hand, 0.5, while the reload below takes the new 0.75 from
    // the file.
    rig->reCompileCsound (rig.file);
    expectWritesToArrive();

    instrument.gui = instrument.gui.replace ("0.25", "0.75");
    rig->reloadInstrument (rig.write (instrument));
    expectWritesToArrive();

    EXPECT_THAT (findPrinted (rig, "header"), ElementsAre (0.25, 0.5, 0.75));
    EXPECT_THAT (findPrinted (rig, "note"), ElementsAre (7.25, 7.5, 7.75));
}

TEST (Sound, AnInstrumentsOwnDeviceAndFileOptionsHaveNoEffect)
{
    for (const auto* options : { "", "-odac -iadc", "-odac:hw:9 -+rtaudio=jack", "-W -o out.wav",
                                 "-+rtaudio=nonesuch -odac", "-+rtmidi=alsa -Ma -Q0", "-+rtmidi=portmidi -M99" })
    {
        auto instrument = tone;
        instrument.options = options;
        const Rig rig (instrument);

        EXPECT_NEAR (peakOf (rig.render (4000)), 0.5, 0.01) << options << rig->getCsoundOutput();
        // The one file is the instrument itself, so "-o out.wav" wrote nothing.
        EXPECT_EQ (rig.folder.get().getNumberOfChildFiles (juce::File::findFiles), 1) << options;
    }
}

TEST (Sound, ChannelCountsMayDiffer)
{
    // Inputs 4 and 6 do not exist for a stereo processor and must be silent. If they carried the
    // buffer's 0.25 as well, the sums would give 0.5.
    const std::pair<const char*, const char*> cases[] = {
        { "nchnls = 1", "a1 in\nout a1" },
        { "nchnls = 1", "a1, a2 ins\nouts a1, a2" },
        { "nchnls = 2\nnchnls_i = 1", "a1 in\nouts a1, a1" },
        { "nchnls = 2\nnchnls_i = 6", "outs inch(1) + inch(6), inch(2)" },
        { "nchnls = 4", "a1, a2, a3, a4 inq\nouts a1 + a4, a2" },
    };

    for (const auto& [counts, body] : cases)
    {
        const Rig rig ({ .orchestra = "instr 1\n" + juce::String (body) + "\nendin",
                         .score = "i1 0 z",
                         .header = "sr = 44100\nksmps = 32\n0dbfs = 1\n" + juce::String (counts) });
        EXPECT_EQ (rig->getTotalNumOutputChannels(), 2);

        for (const auto numChannels : { 1, 2, 8 })
        {
            juce::AudioBuffer<float> audio (numChannels, 200);

            for (int channel = 0; channel < numChannels; ++channel)
                std::fill_n (audio.getWritePointer (channel), 200, 0.25f);

            rig.play (audio, 50);
            // The last frame lies well beyond the latency of 32, so the input has come through.
            EXPECT_EQ (audio.getSample (0, 199), 0.25f) << counts << body << rig->getCsoundOutput();

            // These channels came in holding 0.25, so the zero shows that they are cleared and not
            // just left alone.
            for (int channel = 2; channel < numChannels; ++channel)
                EXPECT_EQ (audio.getMagnitude (channel, 0, 200), 0);
        }
    }
}

TEST (Sound, AnInstrumentThatFailsGoesSilentAndCanBeRecompiled)
{
    // The flag tells whether the file compiles. In the header exitnow makes the compile fail; in
    // an instrument it ends a performance that has already begun.
    const std::pair<Instrument, bool> failures[] = {
        { { .orchestra = "instr 1\nnonsense here\nendin" }, false },
        { { .orchestra = "exitnow" }, false },
        { { .orchestra = "instr 1\nexitnow\nendin", .score = "i1 0 1" }, true },
        { { .orchestra = "instr 1\nexitnow 3\nendin", .score = "i1 0.01 1" }, true },
    };

    for (const auto& [instrument, compiles] : failures)
    {
        SCOPED_TRACE (instrument.orchestra);
        const Rig rig (instrument);
        juce::AudioBuffer<float> audio (2, 2000);
        // Full of ones, so that silence afterwards means the processor wrote it.
        std::fill_n (audio.getWritePointer (0), 2000, 1.0f);
        std::fill_n (audio.getWritePointer (1), 2000, 1.0f);
        std::thread ([&] { rig.play (audio, 512); }).join();

        EXPECT_EQ (rig->compiledOk(), compiles);
        EXPECT_FALSE (rig->isPerforming());
        EXPECT_EQ (peakOf (audio), 0);
        EXPECT_TRUE (rig->getTableFloats (1).isEmpty());

        // Queued while nothing performs, the value has to wait for the next instrument.
        rig->messageQueue.addOutgoingChannelMessageToQueue ("waited", 4.0);
        rig->reCompileCsound (rig.write (tone));
        EXPECT_GT (peakOf (rig.render (1000)), 0.4f);
        EXPECT_EQ (rig->getChannel ("waited"), 4);
    }

    for (const auto* path : { "", "/nowhere/Missing.csd" })
        EXPECT_FALSE (createOrvantaPluginFilter (path)->compiledOk());
}

TEST (Sound, RecompilingUsesUpNoThreadKeys)
{
    // Creates a key and gives it back at once, just to see which number is free. A recompile that
    // kept a key would take that number, and the second look would find another.
    const auto findFirstFreeKey = []
    {
        pthread_key_t key {};
        pthread_key_create (&key, nullptr);
        pthread_key_delete (key);
        return key;
    };

    const Rig rig (tone);
    // Looked up only after the first compile, so keys that are made once and kept do not count.
    const auto key = findFirstFreeKey();
    rig->reCompileCsound (rig.file);
    rig->reCompileCsound (rig.file);
    EXPECT_EQ (findFirstFreeKey(), key);
}

TEST (Sound, MutingAndEditModeHoldTheScoreAndOutlastARecompile)
{
    const Rig rig (tone), undisturbed (tone);
    rig->setMuted (true);
    rig->reCompileCsound (rig.file);
    EXPECT_EQ (peakOf (rig.render (100)), 0);

    rig->setGuiEnabled (true);
    rig->setMuted (false);
    // Edit mode alone is enough to hold the score, even with the sound no longer muted.
    EXPECT_EQ (peakOf (rig.render (100)), 0);

    rig->setGuiEnabled (false);
    // Equal from the first frame, so the 200 frames of silence used up nothing of the score.
    expectSameSound (rig.render (1000), undisturbed.render (1000));
}

TEST (Sound, AGuestLeavesTheProcessAloneAndStillFindsItsFiles)
{
    const TempFolder opcodes;
    platform::setEnvironmentVariable ("ORVANTA_OPCODE_PATH", opcodes.get().getFullPathName());
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);
    const auto workingFolder = juce::File::getCurrentWorkingDirectory();
    // Sets the default action and remembers the former one. The check below puts the former one
    // back and, from the same call, learns what was in force until then.
    const auto pipeHandler = std::signal (SIGPIPE, SIG_DFL);

    const Rig rig ({}, 48000, Rig::Role::guest);
    rig.folder.write ("values.txt", "3 5 7 9");
    // A relative path inside an included file. It has to be found beside the instrument although
    // the working folder is elsewhere, as checked below.
    rig.folder.write ("more.inc", "giValues ftgen 1, 0, 4, -23, \"values.txt\"\n");
    const OrvantaPluginAudioProcessor second (
        rig.write ({ .gui = "form logger(1)", .orchestra = "#include \"more.inc\"\nfprints \"written.txt\", \"x\"" }),
        Rig::Role::guest);
    // Cleared once both processors are built, so that later tests do not see it.
    platform::setEnvironmentVariable ("ORVANTA_OPCODE_PATH", {});

    EXPECT_EQ (second.getTableFloats (1), juce::Array<float> (3.0f, 5.0f, 7.0f, 9.0f)) << second.getCsoundOutput();
    // A guest is driven by the host even with the preference for it turned off above.
    EXPECT_TRUE (second.isHostDriven());
    EXPECT_TRUE (rig.folder["written.txt"].existsAsFile());
    EXPECT_TRUE (rig.folder["Test_Log.txt"].existsAsFile());
    EXPECT_EQ (juce::Logger::getCurrentLogger(), nullptr);
    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), workingFolder);
    EXPECT_NE (platform::getEnvironmentVariable ("OPCODE6DIR64"), opcodes.get().getFullPathName());
    EXPECT_EQ (std::signal (SIGPIPE, pipeHandler), SIG_DFL);

    // Reads the actions without changing them. A handler of any other kind would have been
    // installed by Csound or the processor.
    for (const auto number : { SIGINT, SIGTERM, SIGHUP })
    {
        struct sigaction action
        {
        };
        sigaction (number, nullptr, &action);
        EXPECT_TRUE (action.sa_handler == SIG_DFL || action.sa_handler == SIG_IGN);
    }
}

TEST (Sound, TheApplicationPointsCsoundAtItsOpcodeFolder)
{
    const TempFolder opcodes;
    platform::setEnvironmentVariable ("ORVANTA_OPCODE_PATH", opcodes.get().getFullPathName());
    const Rig rig (tone);

    // The opposite of a guest: the application does set the variable, and moves the working folder
    // to the instrument's.
    EXPECT_EQ (platform::getEnvironmentVariable ("OPCODE6DIR64"), opcodes.get().getFullPathName());
    EXPECT_EQ (juce::File::getCurrentWorkingDirectory(), rig.folder.get());
    // Both variables would otherwise last into the tests that follow in this process.
    unsetenv ("ORVANTA_OPCODE_PATH");
    unsetenv ("OPCODE6DIR64");
}

TEST (CsoundDrivenThreads, PlaysExchangesFailsAndRecompiles)
{
    // Together with -odac among the options, this lets Csound run its own performance thread
    // instead of waiting for processBlock().
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);

    Instrument doubler { .gui = "rslider channel(\"in\")\nrslider channel(\"out\")",
                         .orchestra = "instr 1\nchnset chnget:k(\"in\") * 2, \"out\"\nendin\ninstr 2\nexitnow\nendin",
                         .score = "i1 0 z",
                         .options = "-odac -+rtaudio=null" };
    const Rig rig (doubler);
    EXPECT_FALSE (rig->isHostDriven());
    EXPECT_TRUE (rig->startRecording().failed());

    // Nothing is rendered here; the value has to travel to Csound's thread and come back doubled,
    // so 3 gives 6.
    const auto expectToFollow = [&] (float value)
    {
        rig->setParameter (0, value);
        EXPECT_TRUE (waitUntil ([&] { return rig->getParameter (1) == 2 * value; })) << rig->getCsoundOutput();
        EXPECT_EQ (rig->getChannel ("in"), value);
    };

    rig->performEntireScore();
    // A second call while already playing must do no harm.
    rig->performEntireScore();
    expectToFollow (3);
    // From here on, a recompile or reload goes on playing without another call to
    // performEntireScore().
    rig->reCompileCsound (rig.file);
    expectToFollow (4);

    auto noDevice = doubler;
    noDevice.options = "-odac:nonesuch -+rtaudio=alsa";
    rig->reCompileCsound (rig.write (noDevice));
    rig->performEntireScore();
    EXPECT_FALSE (rig->compiledOk());

    // A device that cannot be opened must not keep the next instrument from playing.
    rig->reloadInstrument (rig.write (doubler));
    expectToFollow (5);

    auto toFile = tone;
    toFile.options = "-W -f -o out.wav";
    toFile.score = "i1 0 0.32";
    rig->reCompileCsound (rig.write (toFile));
    ASSERT_TRUE (waitUntil ([&] { return ! rig->isPerforming(); }));
    // Replaces the instrument that wrote out.wav before the file is read. The processor now has
    // nothing loaded, but the file on disk still holds the tone, which is what the command
    // renders.
    rig->reCompileCsound (rig.folder["Missing.csd"]);
    expectSameSound (readSound (rig.folder["out.wav"]), renderWithCommand (rig));
}

TEST (CsoundDriven, SurvivesExitnow)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);
    const Rig rig ({ .orchestra = "instr 1\nexitnow\nendin", .score = "i1 0.1 1", .options = "-odac -+rtaudio=null" });
    ASSERT_TRUE (rig->isPerforming());

    rig->performEntireScore();
    // The exit comes on Csound's own thread after 0.1 seconds. It must end only the performance,
    // not the program, and leave the processor ready to compile again.
    ASSERT_TRUE (waitUntil ([&] { return ! rig->isPerforming(); }));
    rig->reCompileCsound (rig.write (tone));
    EXPECT_TRUE (rig->isPerforming());
}

} // namespace
} // namespace orvanta::test
