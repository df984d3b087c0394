#include "Platform/SidewaysWheel.h"
#include "Plugin/SoundFiles.h"
#include "Plugin/TableRig.h"
#include "Support/Testing.h"
#include "Widgets/Soundfiler/OrvantaSoundfiler.h"

namespace orvanta
{
namespace
{

struct PointerEdits : testing::Test, test::TableRig
{
    void editWithHandles (int segments)
    {
        openTable ("tablenumber(1), amprange(0, 1)", "f1 0 1024 -7 0.1 1024 0.9");
        showInWindow();
        choose (manager(), { 40, 30 }, { "Edit...", juce::String (segments) + " segments" });
        ASSERT_TRUE (test::waitUntil ([&] { return view().getHandles().size() == segments + 1; }));
    }

    juce::Point<int> positionOf (int handle) const { return view().getHandles()[handle]->getPosition(); }
};

TEST_F (PointerEdits, ADraggedHandleChangesOnlyItsOwnBreakpoint)
{
    editWithHandles (8);
    test::pointAt (*view().getHandles()[3], { 4, 4 },
                   { "mousedown", "1", "mousemove_relative", "--", "0", "-10", "mousemove_relative", "--", "0", "-20",
                     "mouseup", "1" });
    ASSERT_TRUE (playUntil ([&] { return view().statementText.isNotEmpty(); }));

    choose (manager(), { 30, 150 }, { "Replace existing table" });
    const auto statement =
        source.text.fromFirstOccurrenceOf ("f1 ", true, false).upToFirstOccurrenceOf ("\n", false, false);

    // Each untouched breakpoint keeps its index and value; the dragged one takes the value under the pointer.
    EXPECT_THAT (statement.toStdString(),
                 testing::MatchesRegex ("f1 0 1024 -16 0.1 128 0 0.2 128 0 0.3 128 0 0\\.[5-9][0-9]* "
                                        "128 0 0.5 128 0 0.6 128 0 0.7 128 0 0.8 128 0 0.1"));
    EXPECT_TRUE (holds (1, 128, 0.2) && holds (1, 640, 0.6));
}

TEST_F (PointerEdits, AShiftClickBesideAHandleOnlyAddsOne)
{
    editWithHandles (4);
    const auto before = positionOf (2);

    test::pointAt (view(), before + juce::Point (4, 40), { "keydown", "shift", "click", "1", "keyup", "shift" });
    ASSERT_TRUE (test::waitUntil ([&] { return view().getHandles().size() == 6; }));
    settle();

    EXPECT_EQ (positionOf (2), before);
    EXPECT_EQ (positionOf (3), before + juce::Point (0, 40));
}

TEST_F (PointerEdits, TheWheelWithShiftMovesThroughAZoomedSoundOfAnyLength)
{
    test::writeTone (folder["tone.wav"], 2, 10);
    open ("soundfiler bounds(0, 0, 500, 150), file(\"tone.wav\"), zoom(0.5)");
    showInWindow();
    auto& view = layout<OrvantaSoundfiler> (1).soundfiler;

    // Ten seconds of a file, then half a second and a few samples given as tables.
    for (const auto length : { 0, 22050, 40 })
    {
        if (length > 0)
            view.setWaveform (juce::AudioBuffer<float> (1, length));

        const auto start = view.getVisibleRange();

        // Without Shift the wheel leaves the view alone; with it, a turn down moves on by a tenth of what is shown.
        test::pointAt (view, { 250, 50 }, { "click", "5" });
        test::pumpMessages (200);
        EXPECT_EQ (view.getVisibleRange(), start) << length;

        test::pointAt (view, { 250, 50 }, { "keydown", "shift", "click", "5", "keyup", "shift" });
        ASSERT_TRUE (test::waitUntil ([&] { return view.getVisibleRange() != start; })) << length;
        EXPECT_GT (view.getVisibleRange().getStart(), start.getStart()) << length;
        EXPECT_EQ (view.getVisibleRange().getLength(), start.getLength()) << length;
    }
}

TEST_F (PointerEdits, ASidewaysWheelMovesAZoomedSoundItsWay)
{
    const platform::SidewaysWheel sidewaysWheel;
    open ("soundfiler bounds(0, 0, 500, 150), zoom(0.5)");
    showInWindow();
    auto& view = layout<OrvantaSoundfiler> (1).soundfiler;
    view.setWaveform (juce::AudioBuffer<float> (1, 1000));

    // X's button 7 turns to the right, 6 to the left.
    for (const auto& [button, movesOn] : { std::pair ("7", true), { "7", true }, { "6", false } })
    {
        const auto start = view.getVisibleRange().getStart();
        test::pointAt (view, { 250, 50 }, { "click", button });
        ASSERT_TRUE (test::waitUntil ([&] { return view.getVisibleRange().getStart() != start; })) << button;
        EXPECT_EQ (view.getVisibleRange().getStart() > start, movesOn) << button;
    }
}

TEST_F (PointerEdits, ASidewaysTurnAndAClickSentTogetherAreTakenInTheirOrder)
{
    // Made after the window, as in the program: its connection to the display comes after JUCE's.
    open ("soundfiler bounds(0, 0, 500, 150), zoom(0.5)");
    showInWindow();
    const platform::SidewaysWheel sidewaysWheel;
    auto& view = layout<OrvantaSoundfiler> (1).soundfiler;
    view.setWaveform (juce::AudioBuffer<float> (1, 1000));

    // The turns and the click all wait to be read at once: the click selects in the view that the turns have moved.
    for (const auto* turns : { "7", "6" })
    {
        const auto start = view.getVisibleRange().getStart();
        test::pointAt (view, { 250, 50 }, { "click", turns, "click", turns, "click", "1" });
        ASSERT_TRUE (test::waitUntil ([&] { return view.getVisibleRange().getStart() != start; })) << turns;
        test::pumpMessages (100);

        const auto shown = view.getVisibleRange();
        EXPECT_NEAR (view.getRegion().getStart(), shown.getStart() + shown.getLength() / 2, shown.getLength() / 50)
            << turns << ": selected at " << view.getRegion().getStart() << " in " << shown.getStart() << ".."
            << shown.getEnd();
    }
}

} // namespace
} // namespace orvanta
