/*
 * Exported plugins are run as a host would run them: at several rates and block sizes, in several
 * instances, with states, parameters, MIDI and an editor window. Most tests export an instrument,
 * load the library with HostedPlugin and read exact sample values, since the instruments put their
 * channel values straight on the output. EditorWindow supplies the native parent and the idle
 * calls, and repeat() the other threads.
 */
#include "Export/Exporting.h"
#include "Export/HostedPlugin.h"
#include "Platform/Process.h"

#include <dlfcn.h>
#include <unistd.h>

#include <csignal>

namespace orvanta::test
{
namespace
{

// In this instrument parameter 0 is "level", where 1 stands for 0.5, and parameter 1 is "note",
// where note 50 stands for 0.5.
struct Hosting : Exporting
{
    /** The output is the slider's value, the note being played is added, and a second slider shows the note. */
    const Instrument meter { .gui = juce::String (form)
                                    + "hslider bounds(0, 0, 300, 40), channel(\"level\"), range(0, 0.5, 0.1)\n"
                                      "hslider bounds(0, 50, 300, 40), channel(\"note\"), range(0, 100, 0)",
                             .orchestra =
                                 "massign 0, 2\n"
                                 "instr 1\naout = chnget:k(\"level\")\nouts aout, aout\nendin\n"
                                 "instr 2\ninote notnum\nchnset inote, \"note\"\nnoteon 1, inote + 12, 90\nendin",
                             .score = "i1 0 z",
                             .options = "-n -d -m0 -M0 -Q0" };

    // Plays one block of silence and returns its last sample, so a value that changes within the
    // block is seen as it ends.
    static float listenTo (const HostedPlugin& plugin)
    {
        juce::AudioBuffer<float> audio (2, 512);
        audio.clear();
        plugin.play (audio);
        return audio.getSample (1, 511);
    }

    // The thread stops and is joined when the returned object is destroyed. Whatever the step
    // refers to has to be declared before it.
    static std::jthread repeat (std::function<void()> step)
    {
        return std::jthread (
            [step] (const std::stop_token& stop)
            {
                for (; ! stop.stop_requested(); juce::Thread::sleep (2))
                    step();
            });
    }

    /** A host's window with the plugin's editor in it. */
    struct EditorWindow : juce::Component, private juce::Timer
    {
        explicit EditorWindow (const HostedPlugin& toShow) : plugin (toShow)
        {
            setBounds (200, 200, 300, 100);
            // The window needs a native handle, and the message loop a moment to show it, before
            // the plugin can put its editor inside.
            addToDesktop (0);
            setVisible (true);
            pumpMessages (50);
            EXPECT_EQ (plugin.dispatch (effEditOpen, 0, 0, getWindowHandle()), 1);
            startTimer (10);
        }

        // The editor is closed while its parent window still exists. The plugin is held by
        // reference and must outlive this window.
        ~EditorWindow() override { plugin.dispatch (effEditClose); }
        void timerCallback() override { plugin.dispatch (effEditIdle); }

        const HostedPlugin& plugin;
    };
};

TEST_F (Hosting, SoundsAsTheCsoundCommandDoesAtAnyRateAndBlockSize)
{
    // What the instrument writes into its widgets' channels, within their ranges, it reads back as it wrote it.
    const auto library = exportAs (
        "Noise", { .gui = juce::String (form) + "hslider channel(\"s\"), range(0, 1, 0)\ncheckbox channel(\"c\")",
                   .orchestra = "seed 7\ninstr 1\nkS chnget \"s\"\nkC chnget \"c\"\n"
                                "outs poscil:a(0.5, 440) + (kS + kC) / 4, random:a(-0.5, 0.5)\n"
                                "chnset random:k(0, 1), \"s\"\nchnset int(random:k(0, 2)), \"c\"\nendin",
                   .score = "i1 0 1",
                   .options = "-d -m0" });

    for (const auto& [rate, blockSize] : { std::pair (44100, 1), { 48000, 500 }, { 96000, 4096 } })
    {
        // "-W -f" writes a WAV of floats, so no rounding to integers hides a difference. The fixed
        // seed in the orchestra makes both runs draw the same random numbers.
        run ({ "csound", folder["Noise.csd"].getFullPathName(), "--sample-rate=" + juce::String (rate), "--ksmps=32",
               "-W", "-f", "-o", folder["expected.wav"].getFullPathName() });
        auto expected = readSound (folder["expected.wav"]);
        // The command renders the whole second; only its first 10000 samples are kept, as many as
        // the plugin plays.
        expected.setSize (2, 10000, true);

        HostedPlugin plugin (library);
        plugin.start (rate, blockSize);
        juce::AudioBuffer<float> audio (2, 10000);
        audio.clear();
        plugin.play (audio);

        EXPECT_EQ (plugin->initialDelay, 32);
        // Samples must be equal, not merely close, even when the host asks for one at a time.
        EXPECT_TRUE (samplesOf (audio, 0) == samplesOf (expected, 0) && samplesOf (audio, 1) == samplesOf (expected, 1))
            << rate;
    }
}

TEST_F (Hosting, CopiesAndInstancesEachKeepTheirOwnNotesParametersAndState)
{
    const auto library = exportAs ("Meter", meter, Type::synth);
    // first and second share one library; copy comes from a second one with the same instrument,
    // exported as an effect.
    HostedPlugin first (library), second (library), copy (exportAs ("Copy", meter));
    const auto all = { &first, &second, &copy };

    for (auto* plugin : all)
        plugin->start (48000, 512);

    first.setParameter (0, 1);
    first.sendMidi (juce::MidiMessage::noteOn (1, 50, 0.5f));
    // Polled, because the plugin reports to its host in its own time. Level 1 is heard as 0.5, and
    // note 50 moves the second slider to 50 / 100.
    EXPECT_TRUE (waitUntil ([&] { return listenTo (first) == 0.5f && first.reported[1] == 0.5f; }));
    // The instrument answers note 50 with one twelve higher.
    EXPECT_EQ (first.noteReceived, 62);
    EXPECT_EQ (first.reported[0], -1) << "the host's own change is not echoed";
    // The other instance of the same library still has the slider's initial value.
    EXPECT_EQ (listenTo (second), 0.1f);

    // The state goes from the synth to the effect, so it does not depend on the type of export.
    copy.setState (first.getState());
    EXPECT_EQ (listenTo (copy), 0.5f);
    EXPECT_EQ (copy.getParameter (0), 1);
}

TEST_F (Hosting, AStateOrAParameterGivesTheInstrumentOnlyWhatItsWidgetsAllow)
{
    HostedPlugin plugin (exportAs ("Meter", meter));
    plugin.start (48000, 512);

    // Builds a state in the plugin's own format, with the channel names as attributes. The level
    // is text, so it can hold values that no slider would give.
    const auto restore = [&plugin] (const juce::String& level)
    {
        juce::XmlElement values ("ORVANTA_PLUGIN_SETTINGS");
        values.setAttribute ("level", level);
        values.setAttribute ("note", 0);
        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (values, state);
        plugin.setState (state);
    };

    // The slider's value is what the instrument plays, from 0 to 0.5.
    const auto expectLevel = [&plugin] (float level)
    {
        // Twenty blocks, 10240 samples, give the change time to arrive before it is measured.
        for (int block = 0; block < 20; ++block)
            listenTo (plugin);

        EXPECT_EQ (listenTo (plugin), level);
        // The host sees the proportion of the range: a level of 0.1 is 0.2.
        EXPECT_EQ (plugin.getParameter (0), level / 0.5f);
    };

    // Finite values beyond the range stop at its ends. Infinity and not-a-number are refused, so
    // the 0.1 restored beforehand stays.
    const std::pair<const char*, float> states[] = { { "5", 0.5f },    { "-3", 0 },     { "3.4e38", 0.5f },
                                                     { "-3.4e38", 0 }, { "inf", 0.1f }, { "nan", 0.1f } };

    for (const auto& [level, heard] : states)
    {
        SCOPED_TRACE (level);
        restore ("0.1");
        restore (level);
        expectLevel (heard);
    }

    // The last state above left the level at 0.1, and a proportion that is not finite may not move
    // it.
    for (const auto proportion : { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN() })
    {
        SCOPED_TRACE (proportion);
        plugin.setParameter (0, proportion);
        expectLevel (0.1f);
    }
}

TEST_F (Hosting, TheInstrumentsOwnWritesAreHeldToEachWidgetsRangeWithOrWithoutItsEditor)
{
    // A change of "write" has the instrument write its value into the channel of each kind of widget; it plays the
    // sum of what it then reads back from them.
    const juce::StringArray channels { "h", "v", "r", "n", "bt", "ck", "cb", "xx", "yy" };
    // It starts as "0" so that each channel can be appended with a plus sign.
    juce::String readBack = "0", writes;

    for (const auto& channel : channels)
    {
        readBack << " + chnget:k(\"" << channel << "\")";
        writes << "chnset kWrite, \"" << channel << "\"\n";
    }

    const auto library =
        exportAs ("Kinds", { .gui = juce::String (form) + R"(hslider channel("write"), range(-100, 100, 0, 1, 0.5)
                                hslider channel("h"), range(0, 1, 0.25)
                                vslider channel("v"), range(0, 1, 0.25)
                                rslider channel("r"), range(0, 1, 0.25)
                                numberbox channel("n"), range(0, 1, 0.25)
                                button channel("bt"), value(0)
                                checkbox channel("ck")
                                combobox channel("cb"), items("one", "two", "three")
                                xypad bounds(0, 0, 100, 100), channel("xx", "yy"), rangex(0, 1, 0.25), rangey(0, 1, 0.25))",
                             .orchestra = "instr 1\nkWrite chnget \"write\"\nif changed(kWrite) == 1 then\n" + writes
                                          + "endif\naRead = " + readBack + "\nouts aRead, aRead\nendin",
                             .score = "i1 0 z" });

    // The order of kept is that of channels. heard is their sum, as the instrument plays it: 99
    // gives eight ones and the combo box's 3, which is 11.
    struct Write
    {
        float proportion;
        std::array<float, 9> kept;
        float heard;
    };

    // 99, -99 and 0.5. A combo box's parameter starts at its first item.
    const Write rounds[] = { { 0.995f, { 1, 1, 1, 1, 1, 1, 3, 1, 1 }, 11 },
                             { 0.005f, { 0, 0, 0, 0, 0, 0, 0, 0, 0 }, 0 },
                             { 0.5025f, { 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0, 0.5f, 0.5f }, 3 } };

    for (const bool withEditor : { false, true })
    {
        HostedPlugin plugin (library);
        plugin.start (48000, 512);
        // Declared after the plugin, so the editor is closed before the plugin is.
        const std::unique_ptr<EditorWindow> editor (withEditor ? new EditorWindow (plugin) : nullptr);

        for (const auto& [proportion, kept, heard] : rounds)
        {
            SCOPED_TRACE (juce::String (proportion) + (withEditor ? " with" : " without") + " its editor");
            plugin.setParameter (0, proportion);
            // With an editor the widgets take part as well, and they need the message loop, so it
            // is run between blocks.
            EXPECT_TRUE (waitUntil (
                [&]
                {
                    pumpMessages (1);
                    return listenTo (plugin) == heard;
                }))
                << "what the instrument reads back: " << listenTo (plugin);

            const auto state =
                juce::AudioProcessor::getXmlFromBinary (plugin.getState().getData(), (int) plugin.getState().getSize());
            ASSERT_NE (state, nullptr);

            for (int i = 0; i < channels.size(); ++i)
            {
                SCOPED_TRACE (channels[i]);
                // The default of -1 is in none of the rounds, so a channel missing from the state
                // fails here.
                EXPECT_EQ (state->getDoubleAttribute (channels[i], -1), kept[(size_t) i]) << "what the state holds";
                // The combo box counts its items from 1 to 3: 3 becomes 1, while 1 and 0 both
                // become 0.
                const auto expected =
                    channels[i] == "cb" ? std::max (0.0f, kept[(size_t) i] - 1) / 2 : kept[(size_t) i];
                // Parameter 0 is "write" itself, so the channels start at 1.
                EXPECT_EQ (plugin.getParameter (i + 1), expected) << "what the host sees";
            }
        }
    }
}

TEST_F (Hosting, TheEditorOpensIsClickedAndClosesWhileOtherThreadsWork)
{
    HostedPlugin plugin (exportAs ("Meter", meter));
    plugin.start (48000, 512);
    plugin.setParameter (0, 0.25f);

    std::atomic<float> heard;
    const auto audio = repeat ([&] { heard = listenTo (plugin); });
    // Reads the state and sets the note slider at the same time as the audio thread plays.
    // Parameter 0 is left alone, so its value can be checked below.
    const auto host = repeat ([&] { plugin.setParameter (1, (float) (plugin.getState().getSize() % 2)); });

    // Each window is destroyed at the end of its round, while both threads are still at work.
    for (int opening = 0; opening < 3; ++opening)
    {
        const EditorWindow window (plugin);
        pumpMessages (100);
    }

    // Opening and closing the editor must neither change the level nor report a change to the
    // host.
    EXPECT_EQ (plugin.getParameter (0), 0.25f);
    EXPECT_EQ (plugin.reported[0], -1);

    EditorWindow window (plugin);

    EXPECT_TRUE (waitUntil (
        [&]
        {
            // 240 of 300 pixels is 80 percent of the slider's width. The limits, 0.6 and the 0.3
            // heard for it, leave room for its margins. The click is repeated until it has taken
            // effect.
            pointAt (window, { 240, 20 }, { "click", "1" });
            pumpMessages (100);
            return plugin.reported[0] > 0.6f && heard > 0.3f && plugin.gesturesBegun > 0;
        }));
}

TEST_F (Hosting, ItIsAGuestThatLoadsAndUnloadsAgainAndAgain)
{
    // The orchestra names "level.txt" without a folder, and the working directory is set to the
    // parent of "sub". The instrument has to find the file beside itself without moving its host
    // there.
    folder.write ("sub/level.txt", "0.25\n");
    exportAs ("sub/Reader", { .gui = form,
                              .orchestra = "gi ftgen 1, 0, 0, -23, \"level.txt\"\n"
                                           "instr 1\naout = table:i(0, 1)\nouts aout, aout\nendin",
                              .score = "i1 0 z" });

    ASSERT_TRUE (folder.get().setAsCurrentWorkingDirectory());
    // No display has this name, so loading and playing have to do without one.
    platform::setEnvironmentVariable ("DISPLAY", "none");

    // Gathers what a plugin shares with its host's process: the working directory, the environment
    // and the handlers of signals 1 to 31.
    const auto describeProcess = []
    {
        auto description = juce::File::getCurrentWorkingDirectory().getFullPathName();

        for (auto** variable = environ; *variable != nullptr; ++variable)
            description << *variable;

        for (int number = 1; number < 32; ++number)
            if (struct sigaction action = {}; ::sigaction (number, nullptr, &action) == 0)
                description << " " << (juce::int64) action.sa_handler;

        return description;
    };

    const auto before = describeProcess();

    for (int i = 0; i < 50; ++i)
    {
        HostedPlugin plugin ("./sub/Reader.so");
        plugin.start (48000, 512);
        ASSERT_EQ (listenTo (plugin), 0.25f) << i;
        // Compared while the plugin is still loaded, so a change that is undone on unloading would
        // be noticed too.
        ASSERT_EQ (describeProcess(), before);
    }

    // RTLD_NOLOAD returns a handle only if the library is still in memory, so null shows that the
    // last round really unloaded it.
    EXPECT_EQ (::dlopen ("./sub/Reader.so", RTLD_LAZY | RTLD_NOLOAD), nullptr);
    EXPECT_FALSE (juce::File ("~/.Orvanta").exists());
}

TEST_F (Hosting, AMissingOrBrokenInstrumentIsSilent)
{
    const auto library = exportAs ("Broken", { .gui = form, .orchestra = "this does not compile" });

    // The first round has an orchestra that does not compile; the second has no instrument, as the
    // first deletes it at its end.
    for (int round = 0; round < 2; ++round)
    {
        HostedPlugin plugin (library);
        plugin.start (44100, 512);
        const EditorWindow window (plugin);

        juce::AudioBuffer<float> audio (2, 512);
        // The input is loud, so a plugin that passed it through or left the buffer as it was would
        // be heard.
        juce::FloatVectorOperations::fill (audio.getWritePointer (0), 1, 512);
        plugin.play (audio);
        EXPECT_EQ (audio.getMagnitude (0, 512), 0);

        folder["Broken.csd"].deleteFile();
    }
}

} // namespace
} // namespace orvanta::test
