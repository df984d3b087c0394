/*
 * Puts panels in a real window, drives them with the pointer and keys, and checks what reaches the
 * instrument's channels, the screen and the dialogs. A test builds its panel with show, sends
 * input, then waits with hears, playUntil or waitUntil, because the effects arrive some time after
 * the input. Widgets are found by number: layout and actionButton count from 1 in the order of the
 * GUI text, while panel->comps counts the value widgets from 0. Steps within a test rely on
 * channel values that earlier steps left, so their order matters.
 */
#include "Host/ActionMessages.h"
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaTextEditor.h"

#include <juce_audio_utils/juce_audio_utils.h>

#include <thread>

namespace orvanta
{
namespace
{

/** The panel in a real window, used with the real pointer and keyboard. */
struct PanelWindow : testing::Test, test::PanelRig
{
    // The panel is built first and then put on the screen, since pointer input needs a window to
    // land in. Without an orchestra or score, empty ones are passed on to open.
    void show (const juce::String& gui, const juce::String& orchestra = {}, const juce::String& score = {})
    {
        open (gui, orchestra, score);
        showInWindow();
    }

    // Clicks at the middle of the component. The button is X's number as text: "1" is the left
    // button and "3" the right.
    static void click (juce::Component& component, const char* button = "1")
    {
        test::pointAt (component, component.getLocalBounds().getCentre(), { "click", button });
    }

    juce::Button& actionButton (int index) const { return layout<OrvantaButton> (index).button; }
};

TEST_F (PanelWindow, TheMouseReachesEachValueWidgetsChannel)
{
    show (R"(hslider bounds(0, 0, 200, 30), channel("h"), range(0, 1, 0)
             rslider bounds(0, 100, 60, 60), channel("r"), range(0, 1, 0)
             numberbox bounds(100, 100, 60, 22), channel("n"), range(0, 1, 0)
             button bounds(210, 0, 80, 30), channel("latched"), value(0)
             button bounds(210, 40, 80, 30), channel("held"), value(0), latched(0)
             checkbox bounds(210, 80, 80, 22), channel("c")
             combobox bounds(210, 120, 80, 22), channel("m"))");

    // The sliders and the number box start at 0, so a value above 0.01 proves that the pointer
    // moved them, without tying the test to an exact position.
    const auto rises = [&] (const char* channel)
    { return playUntil ([&] { return instrument->getChannel (channel) > 0.01; }); };

    click (*panel->comps[0]);
    EXPECT_TRUE (rises ("h"));

    for (const auto& [index, channel] : { std::pair (1, "r"), { 2, "n" } })
    {
        // The press has to be seen by the instrument before the pointer moves, or the drag could
        // begin before the widget has taken hold.
        test::pointAt (*panel->comps[index], { 30, 15 }, { "mousedown", "1" });
        ASSERT_TRUE (hears ("MOUSE_DOWN_LEFT", 1));
        // Drags upwards by 20 and then 40 pixels, 60 in all, which must raise the value. The "--"
        // keeps xdotool from taking the negative distances for options.
        test::run ({ "xdotool", "mousemove_relative", "--", "0", "-20", "mousemove_relative", "--", "0", "-40",
                     "mouseup", "1" });
        // Waiting for the release as well matters to the next round: a MOUSE_DOWN_LEFT still at 1
        // would satisfy its wait before its own press had arrived.
        EXPECT_TRUE (rises (channel) && hears ("MOUSE_DOWN_LEFT", 0)) << channel;
    }

    // A latching button keeps its 1 after the click, which is checked again once the other widgets
    // have been used.
    click (*panel->comps[3]);
    EXPECT_TRUE (hears ("latched", 1));

    // With latched(0) the button is 1 just while it is held, so press and release are sent apart
    // and the value is checked between them.
    test::pointAt (*panel->comps[4], { 10, 10 }, { "mousedown", "1" });
    EXPECT_TRUE (hears ("held", 1));
    test::run ({ "xdotool", "mouseup", "1" });
    EXPECT_TRUE (hears ("held", 0));

    test::pointAt (*panel->comps[5], { 10, 10 }, { "click", "1" });
    EXPECT_TRUE (hears ("c", 1));

    click (*panel->comps[6]);
    test::chooseFromMenu ("Item 3");
    EXPECT_TRUE (hears ("m", 3) && hears ("held", 0) && hears ("latched", 1));

    // The instrument's Y is 28 less than the panel's own, so a pointer at 10 reads as -18. X is
    // passed on unchanged.
    test::pointAt (*panel, { 350, 10 });
    EXPECT_TRUE (hears ("MOUSE_X", 350) && hears ("MOUSE_Y", -18));
}

TEST_F (PanelWindow, KeysReachTheInstrumentAndTheMainWindow)
{
    show (R"(keyboard bounds(0, 100, 300, 100)
             texteditor bounds(0, 0, 200, 24), channel("entry"))",
          "massign 0, 1\ninstr 1\ninote notnum\nchnset inote, \"note\"\nendin");

    // Collects the messages that the instrument broadcasts, so that a test can look for one among
    // them.
    struct Commands : juce::ActionListener, juce::StringArray
    {
        void actionListenerCallback (const juce::String& message) override { add (message); }
    } commands;

    instrument->addActionListener (&commands);

    // Ten pixels above the bottom of the keyboard, below the black keys, so a white key is hit. It
    // plays note 60, which instr 1 copies to the channel "note".
    test::pointAt (layout<juce::MidiKeyboardComponent> (1), { 24, 90 }, { "click", "1" });
    EXPECT_TRUE (hears ("note", 60));

    auto& entry = layout<OrvantaTextEditor> (2);
    click (entry);
    // Keys go to whatever has the focus, so nothing is typed until the editor has it.
    ASSERT_TRUE (test::waitUntil ([&] { return entry.hasKeyboardFocus (true); }));
    // Return sends the typed text to the channel. Ctrl+E comes while the editor still has the
    // focus, and must get past it to the main window.
    test::run ({ "xdotool", "key", "h", "i", "Return", "ctrl+e" });

    EXPECT_TRUE (hears ("entry", "hi"));
    EXPECT_TRUE (test::waitUntil ([&] { return commands.contains (ActionMessages::toggleEdit); }));

    // Forgets the first toggleEdit, which would otherwise satisfy the wait below before the second
    // key press had any effect.
    commands.clear();
    panel->setEditMode (true);
    test::run ({ "xdotool", "key", "ctrl+e" });
    EXPECT_TRUE (test::waitUntil ([&] { return commands.contains (ActionMessages::toggleEdit); })) << "in edit mode";
    // The listener is a local variable, so it is taken off the instrument before it goes out of
    // scope.
    instrument->removeActionListener (&commands);
}

TEST_F (PanelWindow, TheKeyboardDrawsNotesFromElsewhereWithoutATimerOfItsOwn)
{
    show ("keyboard bounds(0, 0, 300, 80), value(60)");
    auto& keyboard = layout<juce::MidiKeyboardComponent> (1);

    // A timer of its own would wake the program many times a second, playing or not.
    EXPECT_FALSE (((juce::Timer&) keyboard).isTimerRunning()); // NOLINT: the keyboard's timer is a private base

    // A point on the screen in the middle of key 60 and 70 pixels down a keyboard of 80, below the
    // black keys, where the key's own colour shows.
    const auto key = keyboard.getScreenPosition()
                     + juce::Point ((int) (keyboard.getKeyStartPosition (60) + keyboard.getKeyWidth() / 2), 70);
    // A pixel that is not 0 shows that the window has been painted. The colour of the resting key
    // can be taken only after that.
    ASSERT_TRUE (test::waitUntil ([&] { return test::readScreen (key) != 0; })) << "never shown";
    const auto up = test::readScreen (key);

    // As MIDI in does, on the audio thread.
    const auto play = [&] (bool isOn)
    {
        // Joined at once, so the note has been set before the wait for its drawing starts, and the
        // captured references outlive the thread.
        std::thread (
            [&] {
                isOn ? instrument->keyboardState.noteOn (1, 60, 1.0f) : instrument->keyboardState.noteOff (1, 60, 0.0f);
            })
            .join();
    };

    play (true);
    EXPECT_TRUE (test::waitUntil ([&] { return test::readScreen (key) != up; })) << "the note is not drawn";
    play (false);
    EXPECT_TRUE (test::waitUntil ([&] { return test::readScreen (key) == up; })) << "the key stays down";
}

TEST_F (PanelWindow, ARightClickOffersOnlyTheMenuOfWhatIsUnderIt)
{
    show (R"(popupmenu bounds(0, 200, 400, 100), channel("bare"), items("P", "Q")
             groupbox bounds(0, 0, 100, 100), plant("a") {
                 popupmenu bounds(0, 0, 100, 100), channel("a"), items("A1", "A2")
             }
             groupbox bounds(200, 0, 100, 100), plant("b") {
                 popupmenu bounds(0, 0, 100, 100), channel("b"), items("B1", "B2")
             })");

    // Layout number 2 is the first group box, whose whole area the menu for "a" covers. Choosing
    // its second item sets the channel to 2, and "b" must stay at 0.
    click (*panel->layoutComps[2], "3");
    test::chooseFromMenu ("A2");
    EXPECT_TRUE (hears ("a", 2) && hears ("b", 0));

    // The menu outlives the widgets that it came from.
    test::pointAt (*panel, { 50, 250 }, { "click", "3" });
    // An open menu is the modal component. The rebuild has to come after it opens, or it would not
    // test a menu whose widgets have gone.
    ASSERT_TRUE (test::waitUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }));
    instrument->createGUI (makeText ({}), true);
    test::chooseFromMenu ("Q");
    EXPECT_TRUE (hears ("bare", 2));
}

TEST_F (PanelWindow, TheInstrumentCallsUpAPopUpPlant)
{
    show (R"(groupbox bounds(30, 30, 200, 100), plant("Extras"), popup(1), identchannel("id") {
                 button bounds(10, 30, 80, 30), channel("b"), value(0)
             })");

    auto& window = *panel->plantWindows[0];
    EXPECT_FALSE (window.isShowing());

    // Opens the window twice. The button starts at 0, so the first click gives 1 and the second
    // gives 0, which is the loop's own value. That also shows that closing the window does not
    // reset the button.
    for (int opening = 1; opening >= 0; --opening)
    {
        chnset ("id", "show(1)");
        // The window must have the focus as well as being visible before the click is sent.
        ASSERT_TRUE (test::waitUntil ([&] { return window.isShowing() && window.getPeer()->isFocused(); }));
        // The content keeps the plant's 200 by 100, without the window's frame. Its offset of 30
        // belongs to the panel and must not reappear inside the window, hence the limit of 10 on
        // X.
        EXPECT_EQ (window.getContentComponent()->getLocalBounds(), juce::Rectangle (200, 100));
        EXPECT_LT (window.getContentComponent()->getX(), 10);

        click (*panel->comps[0]);
        EXPECT_TRUE (hears ("b", opening));

        test::pointAt (window, { 40, 10 });
        EXPECT_TRUE (hears ("MOUSE_X", 40) && hears ("MOUSE_Y", 0));
        test::saveScreenshot (window, "plant-window");
        window.closeButtonPressed();
    }
}

TEST_F (PanelWindow, FileButtonsSendPathsAndSaveSnapshots)
{
    const auto sample = folder.write ("loops/kick.wav", "");
    show (R"(filebutton bounds(0, 0, 80, 30), channel("path"), populate("*.wav", "loops")
             filebutton bounds(100, 0, 80, 30), populate("*.snaps"))");
    panel->setAlwaysOnTop (true);

    // triggerClick returns before the button acts, so this thread is free to answer the dialog
    // that follows.
    actionButton (1).triggerClick();
    test::chooseFile ("kick.wav");
    EXPECT_TRUE (hears ("path", sample.getFullPathName()));

    // A rebuild does not disturb an open dialog, and deleting the panel closes it.
    actionButton (2).triggerClick();
    test::waitForFileDialog();
    // Reloads the instrument while the dialog is open. The name given next has no extension, and
    // the file must still be saved as warm.snaps.
    instrument->reloadInstrument (instrument->getCsdFile());
    test::chooseFile ("warm");
    EXPECT_TRUE (test::waitUntil ([&] { return folder["warm.snaps"].exists(); }));

    actionButton (1).triggerClick();
    test::waitForFileDialog();
    panel.reset();
    EXPECT_TRUE (test::waitUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));
}

TEST_F (PanelWindow, TheRecordButtonShowsWhetherARecordingRuns)
{
    show ("recordbutton", "instr 1\nouts poscil(0.2, 440), a(0)\nendin", "i1 0 z");
    panel->setAlwaysOnTop (true);
    test::AlertResponder alerts;

    // A folder with something in it takes the place of the recording file, so the recording cannot
    // start.
    ASSERT_TRUE (instrument->getRecordingFile().createDirectory());
    folder.write ("OrvantaTemp.wav/in the way", "");
    actionButton (1).triggerClick();
    // Waits until the alert has been answered too, so that it cannot block the next click.
    ASSERT_TRUE (test::waitUntil (
        [&] { return alerts.messages.size() == 1 && juce::Component::getCurrentlyModalComponent() == nullptr; }));
    EXPECT_EQ (actionButton (1).getButtonText(), "Start Recording");

    instrument->getRecordingFile().deleteRecursively();
    actionButton (1).triggerClick();
    ASSERT_TRUE (playUntil ([&] { return instrument->isRecording(); }));
    // The rebuilt button has had no click of its own, so its text has to come from the recording
    // that is running. actionButton is called afresh because the rebuild replaces the widgets.
    instrument->createGUI (instrument->getInstrumentText(), true);
    EXPECT_EQ (actionButton (1).getButtonText(), "Stop Recording");

    actionButton (1).triggerClick();
    test::chooseFile ("take.wav");
    // More than 1000 bytes is well beyond a WAV header, so sound was written.
    EXPECT_TRUE (test::waitUntil ([&] { return folder["take.wav"].getSize() > 1000; }));
    EXPECT_EQ (actionButton (1).getButtonText(), "Start Recording");
}

TEST_F (PanelWindow, TroubleIsReportedOnceAndAfterTheBuild)
{
    test::AlertResponder alerts;
    const auto isReported = [&] (const char* words)
    { return test::waitUntil ([&] { return alerts.messages.joinIntoString (" ").contains (words); }); };

    show (R"(filebutton mode("snapshot"), populate("*.snaps"))");
    // Two widgets give the same warning in one build. It must not appear during the build, and the
    // count of three at the end shows that it came once.
    instrument->createGUI ("snapshot\nsnapshot", false);
    EXPECT_TRUE (alerts.messages.isEmpty());
    EXPECT_TRUE (isReported ("Snapshot has been deprecated"));

    // The folder "missing" does not exist, so the file cannot be created.
    panel->savePresetsFromParameters (folder["missing/a.snaps"]);
    EXPECT_TRUE (isReported ("Could not write"));

    // Takes the numbers 0 to 99, which leaves no free name for the next snapshot.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE (folder["my synth_" + juce::String (i) + ".snaps"].create());

    actionButton (1).triggerClick();
    EXPECT_TRUE (isReported ("all 100"));
    EXPECT_EQ (alerts.messages.size(), 3);
}

TEST_F (PanelWindow, ShowsThePanelOrTheFailureScreen)
{
    folder.write ("notes.txt", "Turn the knobs slowly.");
    show (R"(form size(620, 380), author("Made with Orvanta")
             groupbox bounds(10, 10, 290, 120), text("Filter"), plant("f") {
                 rslider bounds(10, 35, 70, 70), text("Cutoff"), range(20, 9000, 1200, 0.4, 1)
                 rslider bounds(90, 35, 70, 70), text("Peak"), range(0, 1, 0.3), trackercolour(orange)
                 combobox bounds(175, 40, 100, 22), items("Low pass", "High pass")
                 checkbox bounds(175, 80, 100, 18), text("Track"), value(1)
             }
             hslider bounds(310, 10, 240, 30), text("Drive"), textbox(1)
             vslider bounds(560, 10, 50, 120), text("Level")
             numberbox bounds(310, 50, 70, 40), text("Voices"), range(1, 8, 4, 1, 1)
             button bounds(390, 62, 70, 28), text("Hold")
             recordbutton bounds(310, 100, 110, 28)
             filebutton bounds(430, 100, 110, 28)
             label bounds(10, 138, 200, 14), text("Messages"), align("left")
             csoundoutput bounds(10, 160, 390, 100)
             textbox bounds(410, 160, 200, 60), file("notes.txt")
             texteditor bounds(410, 232, 200, 24), text("Type here")
             line bounds(10, 266, 600, 2)
             keyboard bounds(10, 274, 600, 70), value(36))");

    // The first widget starts at 10, 10, so the pixel at 2, 2 shows the panel's bare background.
    // The failure screen is told from it by being black there.
    EXPECT_EQ (test::saveScreenshot (*panel, "panel").getPixelAt (2, 2), juce::Colour (5, 15, 20));

    open ({}, "this does not compile");
    EXPECT_EQ (test::saveScreenshot (*panel, "panel-failed").getPixelAt (2, 2), juce::Colours::black);
}

} // namespace
} // namespace orvanta
