/*
 * Drives widgets in a real desktop window with pointer and keyboard events sent from outside the
 * program. Such input arrives through the window system at some later time, so the tests send an
 * event and then poll until its effect shows, before they send the next. The fixture holds the
 * stage, whose paint count tells when the window is up and when drawing has stopped, and a counter
 * of change messages.
 */
#include "Stage.h"

#include "Widgets/OrvantaNumberBox.h"
#include "Widgets/OrvantaSlider.h"
#include "Widgets/OrvantaTextEditor.h"

namespace orvanta
{
namespace
{

/** The widgets under a real mouse and keyboard. */
struct WidgetsOnScreen : testing::Test, juce::ChangeListener
{
    void show()
    {
        stage.setTopLeftPosition (100, 100);
        stage.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        stage.setVisible (true);
        // Input sent before the window is up could miss it, so this holds on until the first paint
        // has happened.
        ASSERT_TRUE (test::waitUntil ([&] { return stage.numPaints > 0; }));
    }

    void click (juce::Component& component, juce::Point<int> position, const char* mouseButton = "1")
    {
        test::pointAt (component, position, { "click", mouseButton });
    }

    /** True once a stretch of many frames has passed without a paint. */
    bool comesToRest()
    {
        // Compares the stage's own paint count, so a repaint of any widget that also redraws the
        // panel behind it counts as unrest. If painting goes on, another stretch is tried until
        // the wait gives up.
        return test::waitUntil (
            [&]
            {
                const auto before = stage.numPaints;
                test::pumpMessages (200);
                return stage.numPaints == before;
            });
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++numChanges; }

    test::Stage stage;
    int numChanges = 0;
};

TEST_F (WidgetsOnScreen, ASliderFollowsAClickAndRestsWhileHeld)
{
    // The track runs from x = 10 to x = 210, one pixel for each unit: a click at 60 gives 60 - 10
    // = 50, and a press at 160 gives 150.
    auto& slider = stage.add<OrvantaSlider> ("hslider bounds(0, 0, 220, 40), range(0, 200, 0, 1, 1)").slider;
    // These two only share the window. As the paint count covers the whole stage, the check for
    // rest below includes them.
    stage.addLine ("rslider bounds(0, 50, 60, 80), textbox(1)");
    stage.addLine ("vslider bounds(70, 50, 150, 200), textbox(1)");

    double heard = 0;
    slider.onValueChange = [&] { heard = slider.getValue(); };
    show();

    click (slider, { 60, 20 });
    EXPECT_TRUE (test::waitUntil ([&] { return heard == 50; }));

    // The button stays down until the mouseup below, so the check for rest and the picture both
    // see a slider that is being held.
    test::pointAt (slider, { 160, 20 }, { "mousedown", "1" });
    EXPECT_TRUE (test::waitUntil ([&] { return heard == 150; }));
    EXPECT_TRUE (comesToRest());
    test::saveScreenshot (stage, "slider-held");

    // The point lies outside the slider, which still follows the pointer because the button was
    // pressed on it. 300 is past the end of the track, so the value stops at the maximum of 200.
    test::pointAt (slider, { 300, 90 }, { "mouseup", "1" });
    EXPECT_TRUE (test::waitUntil ([&] { return heard == 200; }));
}

TEST_F (WidgetsOnScreen, ValueBoxesTakeTyping)
{
    const std::pair<const char*, const char*> cases[] = { { "hslider bounds(0, 0, 220, 40)", "typing-hslider" },
                                                          { "vslider bounds(0, 50, 50, 200)", "typing-vslider" },
                                                          { "numberbox bounds(90, 50, 80, 24)", "typing-numberbox" } };
    // The window is opened first and the widgets are added to it while it is visible. Earlier ones
    // stay, so the bounds in the cases must not overlap.
    show();

    for (const auto& [line, pictureName] : cases)
    {
        SCOPED_TRACE (line);
        // The step of 0.5 lets the typed 137.5 stand; a step of 1 would round it.
        auto& slider = stage.add<SliderWidget> (line + juce::String (", range(0, 200, 5, 1, 0.5), textbox(1)")).slider;
        ASSERT_TRUE (comesToRest());

        auto* box = test::findComponent<juce::Label> (slider);
        click (*box, box->getLocalBounds().getCentre());
        // Keys typed before the editor holds the focus would go to the slider.
        ASSERT_TRUE (test::waitUntil (
            [&]
            {
                const auto* editor = box->getCurrentTextEditor();
                return editor != nullptr && editor->hasKeyboardFocus (false);
            }));

        test::run ({ "xdotool", "type", "137.5" });
        // Passing true reads the open editor instead of the label's committed text. All the keys
        // must have arrived before the picture is taken and Return is sent.
        ASSERT_TRUE (test::waitUntil ([&] { return box->getText (true) == "137.5"; }));
        EXPECT_GE (box->getWidth(), 50);
        test::saveScreenshot (stage, pictureName);

        test::run ({ "xdotool", "key", "Return" });
        // Return commits the text, and only then is the slider's value checked.
        EXPECT_TRUE (test::waitUntil ([&] { return slider.getValue() == 137.5; }));
    }
}

TEST_F (WidgetsOnScreen, ABadRangeIsReportedAfterTheBuildInThePanelsLook)
{
    test::AlertResponder alerts;
    alerts.onAlert = [&] (juce::AlertWindow& alert)
    {
        EXPECT_EQ (&alert.getLookAndFeel(), &stage.getLookAndFeel());
        test::saveScreenshot (alert, "alert");
    };

    // This stage is a temporary and is gone at the end of the statement, together with its widget.
    // Its bad range must raise no alert later, which is why exactly one message is expected below.
    test::Stage().addLine ("rslider range(9, 1, 1)");
    stage.addLine ("hslider range(5, 5, 5)");
    // Nothing may be reported during the build itself; the alert comes once the message loop runs.
    EXPECT_TRUE (alerts.messages.isEmpty());

    ASSERT_TRUE (test::waitUntil ([&] { return ! alerts.messages.isEmpty(); }));
    ASSERT_EQ (alerts.messages.size(), 1);
    EXPECT_TRUE (alerts.messages[0].contains ("Your min value is the same or greater than your max value."));
}

TEST_F (WidgetsOnScreen, PlantsReportARightClickAndTheTextEntryItsLine)
{
    auto& image = stage.addLine ("image bounds(0, 0, 100, 100), plant(\"one\")");
    auto& group = stage.addLine ("groupbox bounds(100, 0, 100, 100), plant(\"two\")");
    auto& entry = stage.add<OrvantaTextEditor> ("texteditor bounds(0, 110, 200, 24)");

    // A frame that is no plant lets clicks through to what lies under it.
    stage.addLine ("groupbox bounds(0, 0, 300, 200)");

    // The list needs its type spelled out because the pointers differ in type. The cast goes
    // across from Component to ChangeBroadcaster and throws std::bad_cast for a widget that is not
    // one.
    for (auto* widget : std::initializer_list<juce::Component*> { &image, &group, &entry })
        dynamic_cast<juce::ChangeBroadcaster&> (*widget).addChangeListener (this);

    show();
    // Button 3 is the right one. Each click is waited for before the next, since change messages
    // are sent asynchronously and pending ones from the same broadcaster merge.
    click (image, { 50, 50 }, "3");
    EXPECT_TRUE (test::waitUntil ([&] { return numChanges == 1; }));
    click (group, { 50, 50 }, "3");
    EXPECT_TRUE (test::waitUntil ([&] { return numChanges == 2; }));

    click (entry, { 50, 10 });
    // Passing true also accepts focus in a child, here the inner editor. Keys sent any earlier
    // could be lost.
    ASSERT_TRUE (test::waitUntil ([&] { return entry.hasKeyboardFocus (true); }));
    test::run ({ "xdotool", "key", "h", "i", "Return" });
    EXPECT_TRUE (test::waitUntil ([&] { return numChanges == 3; }));
    EXPECT_EQ (entry.currentText, "hi");

    // Return leaves the text in the editor, so x makes it "hix". Up then brings back the entered
    // line "hi" in place of the unfinished one.
    test::run ({ "xdotool", "key", "x" });
    EXPECT_TRUE (test::waitUntil ([&] { return entry.editor.getText() == "hix"; }));
    test::run ({ "xdotool", "key", "Up" });
    EXPECT_TRUE (test::waitUntil ([&] { return entry.editor.getText() == "hi"; }));
}

} // namespace
} // namespace orvanta
