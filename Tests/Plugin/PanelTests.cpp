/*
 * Opens small panels written as text and checks that widgets, host parameters and Csound channels
 * agree once values have moved between them. Each test calls open, which builds the instrument and
 * its panel anew and settles them, so files that the panel lists or loads are written to the
 * folder first. Values then come in through chnset, a controller, a parameter or a widget. The
 * instrument's side is read with hears, which plays blocks until the channel holds the value, and
 * the panel's side straight from the components, which are up to date only after a settle.
 */
#include "LookAndFeel/Palette.h"
#include "Plugin/OrvantaGenericAudioProcessorEditor.h"
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaImage.h"
#include "Widgets/OrvantaLabel.h"
#include "Widgets/OrvantaNumberBox.h"
#include "Widgets/OrvantaSlider.h"
#include "Widgets/OrvantaTextbox.h"
#include "Widgets/Table/OrvantaTable.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace orvanta
{
namespace
{

using Area = juce::Rectangle<int>;

// Two separate counts find a widget: interactive, sliderValue and combo number those in comps from
// 0, while layout numbers those in layoutComps with the form line as 0, so a panel's first layout
// widget is 1.
struct Panel : testing::Test, test::PanelRig
{
    double sliderValue (int index) const { return interactive<SliderWidget> (index).slider.getValue(); }
    juce::ComboBox& combo (int index) const { return interactive<OrvantaComboBox> (index).combo; }

    // Plays one block that carries the controller event, then settles, so that both the channels
    // and the widgets have followed when it returns.
    void moveController (int channel, int controller, int position)
    {
        playBlock (juce::MidiBuffer (juce::MidiMessage::controllerEvent (channel, controller, position)));
        settle();
    }
};

TEST_F (Panel, PlacesWidgetsOnThePanelAndInPlants)
{
    // In layout numbers the transport is 1, the hidden label 2, the groupbox 3, the image inside
    // it 4, the popup image 5 and the last label 6. The two rsliders count apart, as 0 and 1.
    open (R"(transport
             label bounds(350, 10, 100, 16), visible(2)
             groupbox bounds(10, 10, 200, 100), plant("Osc") {
                 image bounds(0.5, 0.5, 0.25, 0.5), identchannel("id")
                 rslider bounds(390, 10, 60, 80)
             }
             rslider bounds(0, 200, 60, 80)
             image popup(2)
             label	bounds(10, 220, 80, 20),	text("A"))");

    EXPECT_FALSE (layout<OrvantaLabel> (2).isVisible());
    EXPECT_EQ (panel->getBounds(), Area (400, 300));
    // The form is 400 wide, but the first label reaches 350 + 100 = 450, so the inner panel grows
    // to that width and has to scroll sideways.
    EXPECT_EQ (panel->mainPanel.getBounds(), Area (450, 300));
    EXPECT_TRUE (test::findComponent<juce::Viewport> (*panel)->isHorizontalScrollBarShown());

    auto& nested = layout<OrvantaImage> (4);
    EXPECT_EQ (nested.getParentComponent(), &layout<OrvantaGroupbox> (3));
    // Fractions are parts of the plant's size of 200 by 100: x is 0.5 * 200 = 100, y is 0.5 * 100
    // = 50, the width 0.25 * 200 = 50 and the height 0.5 * 100 = 50.
    EXPECT_EQ (nested.getBounds(), Area (100, 50, 50, 50));
    // Inside the plant the rslider comes out 60 high, not the 80 of its line; the one outside a
    // plant, of the same size, keeps its 80.
    EXPECT_EQ (panel->comps[0]->getBounds(), Area (390, 10, 60, 60));
    EXPECT_EQ (panel->comps[1]->getBounds(), Area (0, 200, 60, 80));
    EXPECT_EQ (layout<OrvantaImage> (5).getParentComponent(), nullptr);
    // This label's line has tabs between its parts, which must separate them as spaces do.
    EXPECT_EQ (layout<OrvantaLabel> (6).getBounds(), Area (10, 220, 80, 20));

    // A message that names no bounds must leave the place worked out from the fractions as it was.
    chnset ("id", "colour(red)");
    EXPECT_EQ (nested.getBounds(), Area (100, 50, 50, 50));
}

TEST_F (Panel, AKeyboardShowsItsLowestKeyWholeBesideTheScrollArrow)
{
    // 61 is the one black key here, so its white key is 60; for the others the loop below stops at
    // once.
    for (const auto lowest : { 24, 36, 48, 60, 61, 65 })
    {
        open ("keyboard bounds(0, 0, 300, 80), value(" + juce::String (lowest) + ")");
        auto& keyboard = layout<juce::MidiKeyboardComponent> (1);
        const auto arrowWidth = (float) keyboard.getScrollButtonWidth();

        // The key asked for, or the white key below a black one, is the first that the arrow leaves whole.
        auto white = lowest;

        while (juce::MidiMessage::isMidiNoteBlack (white))
            --white;

        EXPECT_GE (keyboard.getKeyStartPosition (white), arrowWidth) << lowest;
        EXPECT_LT (keyboard.getKeyStartPosition (white), arrowWidth + keyboard.getKeyWidth()) << lowest;
    }

    open ("keyboard bounds(0, 0, 300, 80), value(0)");
    EXPECT_EQ (layout<juce::MidiKeyboardComponent> (1).getLowestVisibleKey(), 0);
}

TEST_F (Panel, ATablesViewsLeaveItsCaptionWhole)
{
    open (R"(table bounds(0, 0, 200, 100), caption("Pgjy"))");
    auto& table = layout<OrvantaTable> (1);

    ASSERT_TRUE (table.hasCaption());
    // The views must start below the caption: 5 pixels and the full height of the title font,
    // since the caption has both a capital and descenders.
    EXPECT_GE ((float) table.tableManager.getY(), 5 + fonts::title().getHeight());
}

TEST_F (Panel, ValuesFromTheInstrumentMoveTheWidgets)
{
    // The slider's last range number is its step of 0.5, so 3.1 shows as 3.0 there, while the
    // number box shows 3.1 itself.
    open (R"(hslider channel("s"), range(0, 10, 1, 1, 0.5)
             numberbox channel("n"), range(0, 100, 1)
             button channel("b"), text("Off", "On"), value(0)
             checkbox channel("c")
             combobox channel("m"))");

    for (const auto* channel : { "s", "n", "b", "c", "m" })
        chnset (channel, 3.1);

    EXPECT_EQ (sliderValue (0), 3.0);
    EXPECT_NEAR (sliderValue (1), 3.1, 1.0e-4);
    EXPECT_EQ (interactive<OrvantaButton> (2).button.getButtonText(), "On");
    EXPECT_TRUE (interactive<OrvantaCheckbox> (3).button.getToggleState());
    EXPECT_EQ (combo (4).getText(), "Item 3");
    EXPECT_TRUE (hears ("s", 3.1)) << "what a slider merely rounds is not sent back";

    // Unlike rounding, a value outside the range does go back to the instrument: 99 becomes 10 in
    // the channel too.
    chnset ("s", 99);
    EXPECT_TRUE (hears ("s", 10));

    // In edit mode the slider stays at 10 although the parameter is already 7; it catches up once
    // edit mode ends.
    panel->setEditMode (true);
    instrument->setParameter (0, 7);
    settle();
    EXPECT_EQ (sliderValue (0), 10.0);

    panel->setEditMode (false);
    settle();
    EXPECT_EQ (sliderValue (0), 7.0);
}

TEST_F (Panel, IdentifierChannelsChangeTheWidgets)
{
    folder.write ("notes/new.txt", "New notes");
    folder.write ("a.wav", "");
    open (R"(label identchannel("i0")
             textbox identchannel("i1")
             groupbox identchannel("i2")
             image identchannel("i3")
             csoundoutput identchannel("i4")
             rslider identchannel("i5")
             button identchannel("i6")
             checkbox identchannel("i7")
             combobox identchannel("i8"), channel("list"), channeltype("string"), value(2)
             combobox identchannel("i9"), channel("files"), populate("*.wav"))",
          {}, {}, Role::guest);

    for (int i = 0; i < 10; ++i)
    {
        // The first five lines are layout widgets 1 to 5 and the other five are interactive
        // widgets 0 to 4, so i = 5 is comps[0].
        const auto& widget = i < 5 ? *panel->layoutComps[i + 1] : *panel->comps[i - 5];
        const auto size = widget.getLocalBounds();

        // Every widget gets the same message, whether or not it has a use for each part. The
        // position changes without a size, so the size taken beforehand must survive.
        chnset ("i" + juce::String (i), "pos(3, 4) visible(0) text(One, Two) file(notes/new.txt)");
        EXPECT_EQ (widget.getBounds(), size.withPosition (3, 4)) << i;
        EXPECT_FALSE (widget.isVisible()) << i;
    }

    EXPECT_EQ (layout<OrvantaLabel> (1).getText(), "One");
    EXPECT_EQ (layout<OrvantaTextbox> (2).editor.getText(), "New notes");
    EXPECT_EQ (layout<OrvantaGroupbox> (3).getText(), "One");
    EXPECT_EQ (interactive<OrvantaSlider> (0).slider.getName(), "One");
    EXPECT_EQ (interactive<OrvantaButton> (1).button.getButtonText(), "Two");
    EXPECT_EQ (interactive<OrvantaCheckbox> (2).button.getButtonText(), "One");
    // The box stood on its second item, so new items put the second text into its string channel.
    // The box below, filled from files, keeps its file name instead.
    EXPECT_TRUE (hears ("list", "Two"));
    EXPECT_EQ (combo (4).getText(), "a.wav");
}

TEST_F (Panel, TextsReachStringChannelsWhenItIsBuilt)
{
    folder.write ("b.wav", "");
    folder.write ("a.wav", "");
    open (R"(combobox channel("sample"), channeltype("string"), populate("*.wav"), value(2)
             texteditor channel("entry"), text("hello"))");

    // The files were written in the other order, so item 2 is b.wav only if the list is sorted.
    // The channel gets the item's text, not its number.
    EXPECT_TRUE (hears ("sample", "b.wav"));
    EXPECT_TRUE (hears ("entry", "hello"));
}

TEST_F (Panel, AControllerSpansEachAssignedWidgetsRange)
{
    open (R"(hslider channel("pan"), range(-1, 1, 0), midictrl(1, 7)
             numberbox channel("hz"), range(20, 100, 50), midictrl(1, 7)
             checkbox channel("on"), midictrl(1, 7)
             button channel("go"), text("Off", "On"), midictrl(1, 7))");

    moveController (1, 7, 0);
    // The widgets listen to channel 1, so the top position on channel 2 must leave them all at the
    // lower end.
    moveController (2, 7, 127);
    EXPECT_TRUE (hears ("pan", -1) && hears ("hz", 20) && hears ("on", 0) && hears ("go", 0));
    EXPECT_EQ (sliderValue (0), -1.0);
    EXPECT_EQ (interactive<OrvantaButton> (3).button.getButtonText(), "Off");

    moveController (1, 7, 64);
    // Position 64 of 127 is about 0.504 of the way: the number box gets 20 + 80 * 64 / 127, about
    // 60.3, and the checkbox and button switch on.
    EXPECT_TRUE (hears ("hz", 20 + 80 * 64 / 127.0) && hears ("on", 1) && hears ("go", 1));
    EXPECT_TRUE (interactive<OrvantaCheckbox> (2).button.getToggleState());
    EXPECT_EQ (interactive<OrvantaButton> (3).button.getButtonText(), "On");
}

TEST_F (Panel, AValueFromAnIdentifierChannelReachesTheInstrumentAndStays)
{
    open (R"(hslider channel("c0"), identchannel("i0"), range(0, 10, 5)
             checkbox channel("c1"), identchannel("i1")
             combobox channel("c2"), identchannel("i2"), channeltype("string"), items("A", "B"))");

    chnset ("i0", "value(7)");
    chnset ("i1", "value(1)");
    chnset ("i2", "value(2)");

    // The value 7 was written first and has been through the settling of two more messages, so an
    // old value sent back by the widget would show here.
    EXPECT_TRUE (hears ("c0", 7) && hears ("c1", 1) && hears ("c2", "B"));
    EXPECT_EQ (sliderValue (0), 7.0);
}

TEST_F (Panel, AnIdentifierChannelLeavesEachChannelAtAValueThatWasAskedFor)
{
    open (R"(hslider channel("c0"), identchannel("i0"), range(0, 1, 0.5)
             combobox channel("c1"), identchannel("i1"), channeltype("string"), items("A", "B", "C"))");

    // The slider keeps its range, and the instrument reads back the value that it shows.
    chnset ("i0", "range(0, 1000, 800)");
    chnset ("i1", "value(3)");
    ASSERT_TRUE (hears ("c1", "C"));
    // The box stands on item 3, which the new list of two no longer has, so it moves to the last
    // one, beta, and its channel must follow.
    chnset ("i1", "text(alpha, beta)");
    settle();

    EXPECT_TRUE (hears ("c0", 1) && hears ("c1", "beta"));
    EXPECT_EQ (sliderValue (0), 1.0);
    EXPECT_EQ (combo (1).getText(), "beta");
}

TEST_F (Panel, ASnapshotRestoresWhatWasSaved)
{
    folder.write ("My Synth_1.snaps", R"(<my_x0020_synth my_x0020_gain="9"/>)");
    folder.write ("other.snaps", R"(<other my_x0020_gain="1"/>)");
    open (R"(hslider channel("my gain"), range(0, 10, 5)
             numberbox channel("hz"), range(0, 900, 50)
             combobox channel("preset"), populate("*.snaps", "presets"), identchannel("id")
             filebutton mode("snapshot"), populate("*.snaps", "presets"))");

    // The file holds no hz, which therefore goes to 0 and not to the 50 of its line.
    EXPECT_TRUE (hears ("my gain", 9) && hears ("hz", 0)) << "the first snapshot loads with the panel";

    chnset ("hz", 440);
    layout<OrvantaButton> (1).button.triggerClick();
    // The click is handled later, from the message queue, so the test plays until the saved file
    // is in the list.
    ASSERT_TRUE (playUntil ([&] { return combo (2).getNumItems() == 3; }));
    chnset ("id", "colour(red)");

    EXPECT_EQ (combo (2).getText(), "My Synth_1");
    // The save sorts ahead of My Synth_1, whose number goes from 1 to 2. Loading it again would
    // put hz back to 0.
    EXPECT_TRUE (hears ("preset", 2) && hears ("hz", 440)) << "neither the save nor the message loads it again";

    chnset ("hz", 7);
    combo (2).setSelectedId (3, juce::sendNotificationSync);
    // Item 3 is the file whose element is named other: its gain of 1 is not taken, and 9 stays.
    EXPECT_TRUE (hears ("preset", 3) && hears ("my gain", 9));

    // Item 1 is the new save, the only file that holds hz as 440. A number written by the
    // orchestra loads it just as a choice in the box does.
    chnset ("preset", 1);
    EXPECT_TRUE (hears ("hz", 440));
    EXPECT_EQ (sliderValue (1), 440.0);
}

TEST_F (Panel, ARefusedSnapshotLeavesTheBoxOnWhatStands)
{
    folder.write ("My Synth_0.snaps", R"(<my_x0020_synth gain="3"/>)");
    // The text breaks off inside an attribute, so it cannot be read as XML. It is item 2 of the
    // three.
    folder.write ("My Synth_1.snaps", R"(<my_x0020_synth gain="9)");
    folder.write ("My Synth_2.snaps", R"(<my_x0020_synth gain="5"/>)");
    open (R"(hslider channel("gain"), range(0, 10, 1)
             combobox channel("preset"), populate("*.snaps"))");
    ASSERT_TRUE (hears ("gain", 3));

    // Chosen after the first, again after another, and by the instrument.
    const auto choose = [this] (int id) { combo (1).setSelectedId (id, juce::sendNotificationSync); };
    const std::function<void()> refusals[] = { [&] { choose (2); }, [&] { choose (3), choose (2); },
                                               [&] { chnset ("preset", 2); } };
    const char* standing[] = { "My Synth_0", "My Synth_2", "My Synth_2" };

    // The rounds share one panel and build on each other: the second loads item 3, with a gain of
    // 5, before its refusal, and the third starts from there.
    for (int i = 0; i < 3; ++i)
    {
        refusals[i]();
        settle();
        EXPECT_EQ (combo (1).getText(), standing[i]) << i;
        EXPECT_EQ (sliderValue (0), i == 0 ? 3.0 : 5.0) << i;

        // The instrument's own choice stays in its channel.
        EXPECT_TRUE (i == 2 || hears ("preset", i == 0 ? 1 : 3)) << i;
    }

    EXPECT_TRUE (instrument->getCsoundOutput().contains ("My Synth_1.snaps was not loaded"));

    // A plugin's panel begins on the snapshot that its instrument had.
    open (R"(hslider channel("gain"), range(0, 10, 1)
             combobox channel("preset"), populate("*.snaps"), value(3))",
          {}, {}, Role::guest);
    EXPECT_EQ (combo (1).getText(), "My Synth_2");
    // No settle follows, so the box must be back on the standing snapshot by the time the choice
    // returns.
    combo (1).setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (combo (1).getText(), "My Synth_2");

    // Refused as the panel's first choice, no snapshot stands.
    folder.write ("My Synth_0.snaps", "<my_x0020_synth gain=");
    open (R"(hslider channel("gain"), range(0, 10, 1)
             combobox channel("preset"), populate("*.snaps"))");
    EXPECT_EQ (combo (1).getText(), "");
    EXPECT_EQ (sliderValue (0), 1.0);
}

TEST_F (Panel, OpeningAPluginsPanelChangesNoParameter)
{
    folder.write ("My Synth_0.snaps", R"(<My_x0020_Synth gain="9"/>)");
    // The step is 1, so a slider that wrote its rounded value back would turn 5.3 into 5, and
    // loading the snapshot would make it 9.
    open (R"(hslider channel("gain"), range(0, 10, 5.3, 1, 1)
             combobox channel("preset"), populate("*.snaps"))",
          {}, {}, Role::guest);

    openPanel();
    settle();
    EXPECT_EQ (instrument->getParameter (0), 5.3f);
}

TEST_F (Panel, TheConsoleWidgetShowsTheNewestOutput)
{
    open ("csoundoutput");
    const auto& view = layout<OrvantaTextbox> (1).editor;

    // 2000 texts of 60 characters are 120000, well over the 65536 allowed below, so the oldest
    // have to go. The dots keep 1999 from matching within a longer number.
    for (int i = 0; i < 2000; ++i)
        instrument->printToConsole (juce::String (i).paddedLeft ('.', 60));

    ASSERT_TRUE (playUntil ([&] { return view.getText().contains ("..1999"); }));
    EXPECT_LE (view.getTotalNumChars(), 64 * 1024);
}

TEST_F (Panel, TheGenericEditorWritesOnlyWhatTheUserMoves)
{
    open (R"(hslider channel("hz"), range(0, 900, 440))");
    panel.reset();
    instrument->useGenericEditor = true;

    const std::unique_ptr<juce::Component> editor (OrvantaPluginAudioProcessorEditor::create (*instrument));
    auto& slider = *test::findComponent<juce::Slider> (*editor);
    instrument->setParameterNotifyingHost (0, 0.25f);
    ASSERT_TRUE (test::waitUntil ([&] { return slider.getValue() == 0.25; }));
    instrument->setParameterNotifyingHost (0, 440);
    // The slider ends at 1, so 440 only moves it to its end.
    ASSERT_TRUE (test::waitUntil ([&] { return slider.getValue() == 1; }));

    // Gives a write from the slider time to arrive: had it sent its end position back, the text
    // would no longer be 440.00.
    test::pumpMessages();
    EXPECT_EQ (slider.getTextFromValue (1), "440.00");

    slider.setValue (0.5, juce::sendNotificationSync);
    EXPECT_TRUE (hears ("hz", 0.5));
}

} // namespace
} // namespace orvanta
