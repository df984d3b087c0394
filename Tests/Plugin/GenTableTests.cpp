/*
 * Drags, adds and removes breakpoints, bars and cells in table views with simulated mouse
 * gestures, and compares what Csound then holds with what the view shows. An edit travels from the
 * handle layer through the view to Csound, so reading goes through heard, which lets the rig
 * settle first. The pixel positions in the tests follow from the fixture's view size: 400 pixels
 * span the table, and 100 rows span the amplitude range.
 */
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/GenTable/OrvantaGenTable.h"

namespace orvanta
{
namespace
{

using test::MouseGesture;

struct GenTablePanel : testing::Test
{
    /** In a view of this size the maximum lies on row 5 and the minimum on row 105. */
    GenTable& open (const juce::String& identifiers, const juce::String& score, const juce::String& orchestra = {})
    {
        rig.open ("gentable bounds(0, 0, 400, 125), identchannel(\"id\"), " + identifiers, orchestra, score);
        return *manager().getTables()[0];
    }

    TableManager& manager() const { return rig.layout<OrvantaGenTable> (1).tableManager; }

    /** Csound's table, which must be the one that the view shows. */
    juce::Array<float> heard (const GenTable& view)
    {
        // Gives an edit under way the time to reach Csound, or the table from before it would be
        // read.
        rig.settle();
        const auto values = rig.instrument->getTableFloats (view.tableNumber);
        EXPECT_TRUE (values == view.getValues());
        return values;
    }

    static void drag (GenTable& view, juce::Point<int> from, juce::Point<int> to)
    {
        MouseGesture (view.handleViewer, from).dragTo (to).release();
    }

    // Right button and Shift remove a handle without a menu. The move before the release must do
    // nothing: a point left at { 50, 50 } would lift a table that should be flat again.
    static void removeAt (GenTable& view, juce::Point<int> at)
    {
        MouseGesture (view.handleViewer, at,
                      juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::shiftModifier)
            .dragTo ({ 50, 50 })
            .release();
    }

    test::PanelRig rig;
};

TEST_F (GenTablePanel, ADraggedBreakpointReachesCsoundAndLeavesTheOthersExactlyAsTheyWere)
{
    auto& view = open ("tablenumber(1), amprange(-1, 1, 1, 0.25)", "f1 0 1024 -7 -0.333 512 1 512 -1");

    // x 100 is point 100 / 400 * 1024 = 256, and y 33 is 1 - 2 * 28 / 100 = 0.44, which the step
    // of 0.25 rounds to 0.5. The segments become 256 and 768, still 1024 in sum.
    drag (view, { 200, 5 }, { 100, 33 });
    EXPECT_EQ (view.getPfields(), juce::Array<double> (-0.333, 256.0, 0.5, 768.0, -1.0));
    // The first value is no multiple of 0.25, so this fails if an edit rounds points that were not
    // dragged.
    EXPECT_FLOAT_EQ (heard (view)[0], -0.333f);
    EXPECT_FLOAT_EQ (heard (view)[256], 0.5f);

    // The ends move only up and down, and nothing passes a neighbour.
    drag (view, { 399, 104 }, { 10, 54 });
    // The pointer leaves the view, yet the point stops 3 short of the end: 1021 + 3 = 1024.
    drag (view, { 100, 30 }, { 900, 30 });
    EXPECT_EQ (view.getPfields(), juce::Array<double> (-0.333, 1021.0, 0.5, 3.0, 0.0));

    // A plugin's panel comes and goes, and must find the edits again.
    const auto edited = view.getPfields();
    rig.settle();
    // The panel is made anew here, so the table is looked up again below and the old reference is
    // not used any more.
    rig.openPanel();
    EXPECT_EQ (manager().getTables()[0]->getPfields(), edited);
}

TEST_F (GenTablePanel, ExponentialsStayAboveZeroAndARescaledTableKeepsItsShape)
{
    auto& view = open ("tablenumber(1), amprange(0, 1, 1)", "f1 0 1024 5 10 512 5 512 10");

    // Rescaled to a peak of 1, the values 10 5 10 show as 1 0.5 1, which puts the middle handle on
    // row 5 + 50 = 55. Row 300 asks for the minimum, 0, which an exponential cannot reach, so the
    // point stops at 0.001.
    drag (view, { 200, 55 }, { 200, 300 });
    EXPECT_FLOAT_EQ (heard (view)[512], 0.001f);
    EXPECT_FLOAT_EQ (heard (view)[0], 1.0f);
}

TEST_F (GenTablePanel, BreakpointsComeAndGoButAnEditThatMakesNoTableIsUndone)
{
    auto& view = open ("tablenumber(1), amprange(0, 1, 1)", "f1 0 400 -7 0 400 0");

    // A press on no handle adds a point: x 100 is point 100 of 400, and y 25 is 1 - 20 / 100 =
    // 0.8.
    drag (view, { 100, 25 }, { 100, 25 });
    EXPECT_FLOAT_EQ (heard (view)[100], 0.8f);

    removeAt (view, { 100, 25 });
    EXPECT_EQ (heard (view)[100], 0.0f);

    // Without its two ends the line has no values left to make a table from, so the edit must be
    // taken back and the 400 points stay.
    removeAt (view, { 399, 105 });
    removeAt (view, { 0, 105 });
    EXPECT_FALSE (view.getPfields().isEmpty());
    EXPECT_TRUE (rig.playUntil ([&] { return rig.instrument->getCsoundOutput().contains ("table 1 was undone"); }));
    EXPECT_EQ (heard (view).size(), 400);
}

TEST_F (GenTablePanel, ADragSetsEveryBarThatItPassesAndKeepsWhatTheInstrumentWrote)
{
    auto& view = open ("tablenumber(1), amprange(40, 60, 1, 1)", "f1 0 8 -2 41 42 43 44 45 46.3",
                       "instr 1\ntableiw 57, 7, 1\nendin");
    rig.instrument->messageQueue.addTableStatement ("i 1 0 0.001", 0);
    // Naming the table again has the view read it anew, so the 57 written by the instrument is
    // among the values that the edit sends back.
    rig.chnset ("id", "tablenumber(1)");

    // Bars are 50 pixels wide, so the drag runs from bar 1 to bar 4. Row 56 is 60 - 20 * 0.51 =
    // 49.8, rounded to 50, and row 29 is 55.2, rounded to 55, which the bars passed on the way get
    // too. Bar 5 keeps its unrounded 46.3.
    drag (view, { 60, 56 }, { 210, 29 });
    EXPECT_EQ (heard (view), juce::Array<float> (41.0f, 50.0f, 55.0f, 55.0f, 55.0f, 46.3f, 0.0f, 57.0f));
}

TEST_F (GenTablePanel, BarsOfAnyCountReachCsoundUnlessAStatementCannotHoldThem)
{
    for (const auto& [score, expected] :
         { std::pair { "f1 0 0 -2 0 0 0 0 0", 0.37f }, std::pair { "f1 0 -1993 -2 0", 0.37f },
           std::pair { "f1 0 4096 -2 0", 0.0f } })
    {
        auto& view = open ("tablenumber(1)", score);
        // Row 68 is 1 - 63 / 100 = 0.37. The bar read back lies near the right end, for 1993 bars
        // at 1973, so the whole drag must have arrived. With 4096 bars the edit fits no statement,
        // and both Csound and the view must still read 0.
        drag (view, { 0, 68 }, { 399, 68 });
        EXPECT_EQ (heard (view)[view.getTableSize() * 99 / 100], expected) << score;
    }
}

TEST_F (GenTablePanel, CellsToggleFromWhatTheyShow)
{
    auto& view = open ("tablenumber(1), amprange(0, 1, 1, 1)", "f1 0 4 2 1 0 0 0");

    drag (view, { 50, 50 }, { 50, 50 });
    EXPECT_EQ (heard (view), juce::Array<float> (0.0f, 0.0f, 0.0f, 0.0f));

    // The first cell turns on and the drag carries that state to the next; row 90 would be 0.15
    // and round to 0 if height counted.
    drag (view, { 150, 50 }, { 250, 90 });
    EXPECT_EQ (heard (view), juce::Array<float> (0.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F (GenTablePanel, ViewsStackZoomScrollAndFollowTogether)
{
    auto& upper = open ("tablenumber(1:2, 0, 3), zoom(0.75)", "f1 0 1024 10 1\nf2 0 64 10 1\nf3 0 16 10 1");
    ASSERT_EQ (manager().getTables().size(), 3);
    auto &lower = *manager().getTables()[1], &whole = *manager().getTables()[2];

    EXPECT_EQ (upper.getBounds(), juce::Rectangle (0, 0, 400, 50));
    EXPECT_EQ (lower.getBounds(), juce::Rectangle (0, 50, 400, 70));
    EXPECT_EQ (whole.getBounds(), juce::Rectangle (0, 0, 400, 125));
    // A zoom of 0.75 leaves a quarter in sight, 256 of 1024 points, centred on 512.
    EXPECT_EQ (upper.scrollbar.getCurrentRange(), juce::Range (384.0, 640.0));

    lower.scrollbar.scrollToBottom (juce::sendNotificationSync);
    EXPECT_EQ (upper.scrollbar.getCurrentRange(), juce::Range (768.0, 1024.0));

    rig.chnset ("id", "scrubberposition(16, 2)");
    // Point 16 of table 2's 64 is a quarter of the way, so table 1 centres its 256 points on 256.
    EXPECT_EQ (upper.scrollbar.getCurrentRange(), juce::Range (128.0, 384.0));

    rig.chnset ("id", "samplerange(0, 10)");
    EXPECT_EQ (lower.scrollbar.getCurrentRange(), juce::Range (0.0, 10.0));

    MouseGesture (*test::findComponent<ZoomButton> (manager(), [] (auto& b) { return b.getName() == "zoomOut"; }), {});
    EXPECT_EQ (lower.scrollbar.getCurrentRange(), juce::Range (0.0, 64.0));
}

TEST_F (GenTablePanel, DegenerateTablesAndRangesAreSafeToPaintAndEdit)
{
    for (const auto* identifiers : { "", "amprange(0, 0, 0, 0)", "amprange(-1e38, 1e38, 0, 1e-40) zoom(1)",
                                     "amprange(nan, inf, 0, -1) samplerange(1e30, inf)", "size(0, 0) zoom(nan)",
                                     "amprange(0, 1, 0, 1) drawmode(\"VU\") zoom(-1)" })
    {
        open (juce::String ("tablenumber(1, 2, 3, 4, 5, 9) ") + identifiers,
              "f1 0 -1 -2 5\nf2 0 16 -7 1 16 1\nf3 0 8 -2 0\nf4 0 16 -5 1 1e9 2\nf5 0 4096 21 1");
        rig.chnset ("id", "scrubberposition(1e30, 1) tablenumber(1, 2, 9)");

        for (auto* view : manager().getTables())
        {
            // Taken before the drag, as an edit must leave the table's length as it was.
            const auto size = view->getTableSize();
            drag (*view, { 30, 40 }, { -500, 900 });
            view->createComponentSnapshot (view->getLocalBounds());
            EXPECT_EQ (heard (*view).size(), size) << identifiers;
        }
    }
}

} // namespace
} // namespace orvanta
