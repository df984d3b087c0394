/*
 * Runs an instrument as a plugin the way a host does: it sets parameters, saves and restores
 * state, sends MIDI and plays blocks, mostly with no panel open. Parameters take proportions from
 * 0 to 1, while channels hold the widget's real values, and the tests compare the two. Values
 * reach the instrument while blocks are processed, so a check keeps playing until the channel
 * follows. Snapshot files have to be in the folder before load, which builds the plugin from a
 * file beside them.
 */
#include "Plugin/PanelRig.h"
#include "PluginClient/ExportedPlugin.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

struct Exported : testing::Test
{
    // Replaces the plugin of an earlier load, so parameters and panels taken from that one must no
    // longer be used. Blocks may be played once prepareToPlay has run.
    void load (const juce::String& gui, const juce::String& orchestra = {}, const juce::String& score = {})
    {
        plugin.emplace (folder.write ("Pad.csd", test::PanelRig::makeText (gui, orchestra, score)));
        plugin->prepareToPlay (48000, 256);
    }

    // Takes the MIDI by value because processBlock needs a buffer that it can change, while
    // callers pass a temporary or nothing.
    void playBlock (juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> audio (2, 256);
        audio.clear();
        plugin->processBlock (audio, midi);
    }

    bool playUntil (const std::function<bool()>& condition)
    {
        // Plays a block before each check, since the instrument advances only when a block is
        // processed.
        return test::waitUntil (
            [&]
            {
                playBlock();
                return condition();
            });
    }

    bool hears (const char* channel, double value)
    {
        // Returns at the first match. To show that a value stays unchanged, play some blocks
        // before calling this, or a late change goes unseen.
        return playUntil ([&] { return std::abs (plugin->getInstrument().getChannel (channel) - value) < 1.0e-4; });
    }

    // Counts parameters, not widgets: an XY pad takes two, one for each channel.
    juce::AudioProcessorParameter& parameter (int index) { return *plugin->getParameters()[index]; }

    test::TempFolder folder;
    // Declared after the folder, so it is destroyed first.
    std::optional<ExportedPlugin> plugin;
};

using ExportedThreads = Exported;

TEST_F (Exported, ParametersSpanEachWidgetsRangeOrItems)
{
    load (R"(hslider channel("pan"), range(-1, 1, 0.5)
             numberbox channel("voices"), range(1, 8, 1, 1, 1)
             checkbox channel("on")
             combobox channel("wave"), items("Sine", "Saw", "Square"), value(3)
             xypad channel("x", "y"), rangex(0, 10, 0), rangey(100, 200, 100)
             hslider channel("flat"), range(5, 5, 5)
             hslider channel("upturned"), range(2, 1, 1))");

    // The start value 0.5 lies at (0.5 + 1) / 2 = 0.75 of the range -1 to 1. The third of three
    // items gives 1.
    EXPECT_EQ (parameter (0).getValue(), 0.75f);
    EXPECT_EQ (parameter (3).getValue(), 1.0f);
    EXPECT_EQ (parameter (6).getValue(), 1.0f);
    EXPECT_EQ (parameter (7).getValue(), 1.0f);

    // A minimum not below the maximum is lowered, as the panel and the store lower it.
    const std::pair<const char*, double> expected[] = { { "pan", 0.2 },   { "voices", 5 },     { "on", 1 },
                                                        { "wave", 2 },    { "x", 6 },          { "y", 160 },
                                                        { "flat", 4.96 }, { "upturned", 0.96 } };

    // The proportion 0.6 gives -1 + 0.6 * 2 = 0.2 for pan. For voices, 1 + 0.6 * 7 = 5.2 is
    // rounded to the step, 5, and for wave, 1 + 0.6 * 2 = 2.2 becomes item 2. The flat range
    // becomes 4.9 to 5, hence 4.96.
    for (int index = 0; const auto& [channel, value] : expected)
    {
        EXPECT_EQ (parameter (index).getName (64), channel);
        parameter (index++).setValue (0.6f);
        EXPECT_TRUE (hears (channel, value)) << channel;
    }

    EXPECT_EQ (parameter (3).getCurrentValueAsText(), "Saw");
}

TEST_F (Exported, TextsSnapshotsAndControllersNeedNoOpenPanel)
{
    folder.write ("a.snaps", R"(<Pad gain="2" wave="2"/>)");
    folder.write ("b.snaps", R"(<Pad gain="3" wave="2"/>)");
    load (R"(hslider channel("gain"), range(0, 10, 1), midictrl(1, 7)
             combobox channel("preset"), populate("*.snaps")
             combobox channel("wave"), channeltype("string"), items("Sine", "Saw")
             texteditor channel("entry"), text("hello"))");

    // The first snapshot is applied on loading, so gain is 2 and not the 1 of its range. Its wave
    // of 2 arrives in the string channel as the item's text.
    EXPECT_TRUE (hears ("gain", 2));
    EXPECT_EQ (plugin->getInstrument().getStringChannel ("wave"), "Saw");
    EXPECT_EQ (plugin->getInstrument().getStringChannel ("entry"), "hello");

    // The top of the preset's range selects the last file, b.snaps.
    parameter (1).setValue (1);
    EXPECT_TRUE (hears ("gain", 3));

    // Controller 7 on channel 1 is the one named in midictrl, and its highest value, 127, maps to
    // the top of the range.
    playBlock (juce::MidiBuffer (juce::MidiMessage::controllerEvent (1, 7, 127)));
    EXPECT_TRUE (hears ("gain", 10));
}

TEST_F (Exported, ARestoredStateIsNotOverwrittenByTheSnapshotThatItNames)
{
    folder.write ("a.snaps", R"(<Pad gain="2"/>)");
    folder.write ("b.snaps", R"(<Pad gain="3"/>)");
    const auto gui = R"(hslider channel("gain"), range(0, 10, 1)
                        combobox channel("preset"), populate("*.snaps"))";

    load (gui);
    parameter (1).setValue (1);
    ASSERT_TRUE (hears ("gain", 3));
    // Moves gain away from the 3 that preset b sets, so the saved state and the snapshot that it
    // names disagree. Restoring must give 9, and a snapshot loaded again would give 3.
    parameter (0).setValue (0.9f);
    juce::MemoryBlock state;
    plugin->getStateInformation (state);

    for (const bool withPanel : { false, true })
    {
        load (gui);
        // Lives for one pass, so the panel is gone before the next load replaces the plugin that
        // it belongs to.
        const std::unique_ptr<juce::Component> panel (withPanel ? plugin->createEditor() : nullptr);
        plugin->setStateInformation (state.getData(), (int) state.getSize());
        ASSERT_TRUE (hears ("gain", 9));

        // Notifies the listeners at once, so that a panel's combo box showing b has its chance to
        // load the snapshot again before the checks.
        plugin->getInstrument().sendSynchronousChangeMessage();
        EXPECT_NEAR (parameter (0).getValue(), 0.9, 1.0e-4) << withPanel;

        if (withPanel)
        {
            EXPECT_NEAR (test::findComponent<juce::Slider> (*panel)->getValue(), 9, 1.0e-4);
            EXPECT_EQ (test::findComponent<juce::ComboBox> (*panel)->getText(), "b");
        }
    }
}

TEST_F (Exported, ADamagedSnapshotOrStateChangesNothingAndTheConsoleSaysWhy)
{
    folder.write ("a.snaps", R"(<Pad gain="2" freq="5"/>)");
    // The element is never closed, so this is not well-formed XML, although its gain of 3 could be
    // read.
    folder.write ("b.snaps", R"(<Pad preset="0" gain="3")");
    load (R"(hslider channel("gain"), range(0, 10, 1)
             hslider channel("freq"), range(0, 10, 1)
             combobox channel("preset"), populate("*.snaps"))");
    ASSERT_TRUE (hears ("gain", 2));

    juce::MemoryBlock state;
    parameter (0).setValue (0.9f);
    ASSERT_TRUE (hears ("gain", 9));
    plugin->getStateInformation (state);
    // Three gains can now be told apart: 2 is current, 3 is in the damaged snapshot and 9 is in
    // the state that gets cut short.
    parameter (0).setValue (0.2f);
    parameter (2).setValue (1);
    const auto console = [this] { return plugin->getInstrument().getCsoundOutput(); };
    ASSERT_TRUE (playUntil ([&] { return console().contains ("b.snaps was not loaded"); }));
    plugin->setStateInformation (state.getData(), (int) state.getSize() - 12);

    // Gives a wrongly accepted value time to arrive, as the checks below would pass at once on the
    // old ones.
    for (int block = 0; block < 100; ++block)
        playBlock();

    EXPECT_TRUE (hears ("gain", 2));
    EXPECT_TRUE (hears ("freq", 5));
    EXPECT_TRUE (console().contains ("state was not restored"));
}

TEST_F (Exported, AStateOrAParameterGivesTheInstrumentOnlyWhatItsWidgetsAllow)
{
    // Each kind of widget that a host sees as a parameter.
    load (R"(hslider channel("freq"), range(20, 2000, 440)
             combobox channel("wave"), items("Sine", "Saw", "Square"), value(2)
             checkbox channel("on"), value(1)
             xypad channel("x", "y"), rangex(0, 10, 5), rangey(100, 200, 150)
             button channel("push"), value(1))");
    const juce::StringArray channels { "freq", "wave", "on", "x", "y", "push" };
    const std::vector<double> start { 440, 2, 1, 5, 150, 1 };

    // Builds a state as a host would hand it back, with one attribute for each channel, so that it
    // can carry texts that the widgets themselves would not save.
    const auto restore = [this, &channels] (const juce::StringArray& texts)
    {
        juce::XmlElement values ("ORVANTA_PLUGIN_SETTINGS");

        for (int i = 0; i < channels.size(); ++i)
            values.setAttribute (channels[i], texts[i]);

        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (values, state);
        plugin->setStateInformation (state.getData(), (int) state.getSize());
    };

    const auto expectValues = [&] (const std::vector<double>& expected)
    {
        for (int block = 0; block < 20; ++block)
            playBlock();

        // Checks the channel that the sound uses and the stored parameter, which must agree. The
        // names are listed in parameter order, so i serves for both.
        for (int i = 0; i < channels.size(); ++i)
        {
            EXPECT_TRUE (hears (channels[i].toRawUTF8(), expected[(size_t) i])) << channels[i];
            EXPECT_EQ (plugin->getInstrument().getParameter (i), (float) expected[(size_t) i]) << channels[i];
        }

        // The host sees freq as a proportion of 20 to 2000: 99.5 gives 79.5 / 1980, about 0.04.
        EXPECT_NEAR (parameter (0).getValue(), (expected[0] - 20) / 1980, 1.0e-6);
    };

    // A range narrowed in the file since the state was saved, or a state from elsewhere.
    const std::pair<juce::StringArray, std::vector<double>> states[] = {
        { { "5000", "7", "5", "11", "250", "2" }, { 2000, 3, 1, 10, 200, 1 } },
        { { "-300", "-2", "-1", "-1", "99", "-1" }, { 20, 0, 0, 0, 100, 0 } },
        // A combo box, a check box and a button keep what they show.
        { { "99.5", "2.5", "0.5", "0.5", "150.5", "0.9" }, { 99.5, 2, 0, 0.5, 150.5, 0 } },
        { { "3.4e38", "3.4e38", "3.4e38", "3.4e38", "3.4e38", "3.4e38" }, { 2000, 3, 1, 10, 200, 1 } },
        { { "-3.4e38", "-3.4e38", "-3.4e38", "-3.4e38", "-3.4e38", "-3.4e38" }, { 20, 0, 0, 0, 100, 0 } },
        { { "inf", "-inf", "nan", "inf", "-inf", "nan" }, start },
    };

    // Finite values outside a range go to the nearest limit: 5000 becomes 2000, and wave 7 becomes
    // 3, its last item. Fractions of the stepped widgets are cut off, so wave 2.5 gives 2 and push
    // 0.9 gives 0.
    for (const auto& [texts, expected] : states)
    {
        SCOPED_TRACE (texts.joinIntoString (" "));
        // Starts each case from the same values. A state that isn't finite has to leave exactly
        // these, not those of the case before.
        restore ({ "440", "2", "1", "5", "150", "1" });
        restore (texts);
        expectValues (expected);
    }

    // A host that sets a parameter to what is not a number leaves the sound and the parameter as they were.
    for (const auto proportion : { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN() })
    {
        SCOPED_TRACE (proportion);
        parameter (0).setValue (proportion);
        expectValues (start);
    }
}

TEST_F (ExportedThreads, TheHostMaySetParametersAndStateWhileAudioAndPanelRun)
{
    folder.write ("a.snaps", R"(<Pad gain="2"/>)");
    load (R"(hslider channel("gain"), range(0, 10, 1)
             hslider channel("meter"), range(0, 1, 0)
             combobox channel("preset"), populate("*.snaps"))",
          // Half the time beyond the meter's range, which the exchange then writes back into its channel.
          "instr 1\nkramp phasor 50\nchnset kramp * 2, \"meter\"\nendin", "i1 0 z");

    {
        // The thread repeats its step with a pause of 1 ms until asked to stop. Destroying a
        // jthread requests the stop and joins, so the end of the enclosing block ends both threads
        // before the last checks.
        const auto repeat = [] (auto step)
        {
            return std::jthread (
                [step] (const std::stop_token& stop)
                {
                    for (; ! stop.stop_requested(); juce::Thread::sleep (1))
                        step();
                });
        };

        const auto audio = repeat ([this] { playBlock(); });
        const auto host = repeat (
            [this]
            {
                // Saves, changes and restores while audio runs on another thread. Gain follows the
                // meter, so the state being written back differs from the current values.
                juce::MemoryBlock state;
                plugin->getStateInformation (state);
                parameter (0).setValue (parameter (1).getValue());
                plugin->setStateInformation (state.getData(), (int) state.getSize());
            });

        for (int i = 0; i < 10; ++i)
        {
            // Every second pass opens a panel and closes it again at the end of the pass, so
            // building, updating and destroying it all meet the running threads.
            const std::unique_ptr<juce::Component> panel (i % 2 == 0 ? plugin->createEditor() : nullptr);
            test::pumpMessages (30);
        }
    }

    // With the threads joined, the plugin must still respond: half of 0 to 10 is 5. The meter's
    // stored value stays within 1 although its channel was driven up to 2.
    parameter (0).setValue (0.5f);
    EXPECT_TRUE (hears ("gain", 5));
    EXPECT_LE (plugin->getInstrument().getParameter (1), 1.0f);
}

} // namespace
} // namespace orvanta
