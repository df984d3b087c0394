/*
 * Checks how an xy pad's ball moves by itself, first on bare automations stepped by hand, then on
 * pads within a running Rig. throwBall sets sizes and path before it begins the automation.
 * expectAfter goes on from wherever the ball stopped last, so the order of its calls matters.
 */
#include "Rig.h"

namespace orvanta::test
{
namespace
{

/** A ball of 10 pixels whose corner can travel 300 by 400, so that the diagonal is 500. */
void throwBall (XYPadAutomation& automation, juce::Line<float> line, int mode,
                juce::Rectangle<int> canvas = { 310, 410 })
{
    automation.setBallSize (10);
    automation.setBoundsForAutomation (canvas);

    // The line is given for the ball's corner but the path for its centre, hence half of the 10
    // pixels on each axis.
    juce::Path path;
    path.startNewSubPath (line.getStart().translated (5, 5));
    path.lineTo (line.getEnd().translated (5, 5));
    automation.setBallPath (path);
    automation.beginAutomation (mode);
}

void expectAfter (XYPadAutomation& automation, int steps, float x, float y)
{
    for (int i = 0; i < steps; ++i)
        automation.update();

    EXPECT_NEAR (automation.getXValue(), x, 0.05);
    EXPECT_NEAR (automation.getYValue(), y, 0.05);
}

TEST (XYPadAutomation, BouncesOffEachEdgeOnItsOwn)
{
    XYPadAutomation automation;
    automation.setMinMaxValues (0, 300, -400, 0);
    throwBall (automation, { 140, 0, 290, 200 }, XYPadAutomation::bounce);

    // The line is 150 by 200, so 250 long: half the diagonal. Each step moves the ball by 3 and 4.
    // After four, x would be 302 and is held at 300, while y goes on to -216; two more bring x
    // back to 294.
    EXPECT_EQ (automation.getSpeedSliderValue(), 0.5f);
    expectAfter (automation, 0, 290, -200);
    expectAfter (automation, 4, 300, -216);
    expectAfter (automation, 2, 294, -224);

    automation.cancelAutomation();
    expectAfter (automation, 5, 294, -224);
}

TEST (XYPadAutomation, TravelsBackAndForthAlongThePath)
{
    XYPadAutomation automation;
    automation.setMinMaxValues (0, 300, 0, 400);
    throwBall (automation, { 0, 100, 250, 100 }, XYPadAutomation::path);

    EXPECT_EQ (automation.getEndHandle(), juce::Point<float> (255, 105));
    // Steps of 5 cover the 250 in 50 steps. The three after that yield only 10, as one is spent on
    // turning round.
    expectAfter (automation, 2, 250, 300);
    expectAfter (automation, 50, 0, 300);
    expectAfter (automation, 3, 10, 300);
}

TEST (XYPadAutomation, DegenerateSizesAndLinesGiveNumbers)
{
    for (const auto mode : { XYPadAutomation::bounce, XYPadAutomation::path })
    {
        // With a ball of 10, a canvas of 0 leaves negative room and one of 10 leaves none; at 100
        // the line has no length. Each must give the least x and the greatest y.
        for (const auto size : { 0, 10, 100 })
        {
            XYPadAutomation automation;
            automation.setMinMaxValues (1, 2, 3, 4);
            throwBall (automation, { 0, 0, size == 100 ? 0.0f : 7.0f, 0 }, mode, { size, size });
            expectAfter (automation, 10, 1, 4);
        }
    }
}

TEST (XYPadAutomation, EachBelongsToAPadThatExists)
{
    const Rig rig ({ .gui = "button\nxypad channel(\"x\", \"y\"), rangex(0, 300, 0), rangey(0, 400, 0)" });
    const auto automation = rig->getXYAutomation (1);
    ASSERT_NE (automation, nullptr);
    EXPECT_EQ (rig->getXYAutomation (0), nullptr);

    // Without the button, the pad's x and y become parameters 0 and 1.
    rig->removeGUIComponent (0, OrvantaIDs::interactive);
    throwBall (*automation, { 0, 100, 250, 100 }, XYPadAutomation::path);
    EXPECT_TRUE (waitUntil ([&] { return rig->getParameter (1) == 300 && rig->getParameter (0) < 240; }));

    rig->createGUI ("hslider\nhslider\nxypad", true);
    // The replaced pad's automation is still held here, but must not move parameter 0, which now
    // belongs to a slider at 50.
    automation->setXValue (1);
    automation->dispatchPendingMessages();
    EXPECT_EQ (rig->getParameter (0), 50);
    EXPECT_EQ (rig->getXYAutomation (0), nullptr);

    ASSERT_NE (rig->getXYAutomation (3), nullptr);
    rig->removeGUIComponent (3, OrvantaIDs::interactive);
    EXPECT_EQ (rig->getXYAutomation (2), nullptr);
}

} // namespace
} // namespace orvanta::test
