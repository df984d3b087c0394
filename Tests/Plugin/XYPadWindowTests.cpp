/*
 * Moves the balls of two XY pads with the real pointer and checks the channels, the displayed text
 * and the moving lines. Pointer input goes through the panel to the instrument's channels, and a
 * drawn line then keeps changing them. The values and the line belong to the instrument, so they
 * have to survive when the panel is rebuilt or reopened.
 */
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/XYPad/XYPad.h"

namespace orvanta
{
namespace
{

struct Pads : testing::Test, test::PanelRig
{
    Pads()
    {
        open (R"(xypad bounds(0, 0, 200, 200), channel("x", "y"), rangex(0.1, 0.9, 0.5), rangey(-1, 1, 0), text("Space")
                 xypad bounds(210, 0, 120, 160), channel("u", "v"), colour(orange), text("A title that is far too long"))");
        showInWindow();
    }

    XYPad& pad (int index = 0) const { return interactive<OrvantaXYController> (index).xypad; }

    // Waits for the instrument to hear the press before the pointer moves on, and for the release
    // before it returns, so neither is lost between two blocks.
    void drawLine (juce::Point<int> from, juce::Point<int> to, int index = 0)
    {
        test::pointAt (pad (index).canvas, from, { "mousedown", "3" });
        ASSERT_TRUE (hears ("MOUSE_DOWN_RIGHT", 1));
        test::pointAt (pad (index).canvas, to, { "mouseup", "3" });
        ASSERT_TRUE (hears ("MOUSE_DOWN_RIGHT", 0));
    }

    bool keepsMoving (const char* channel)
    {
        // Collects distinct values: more than five mean continuing movement, where a single jump
        // would give two.
        std::set<double> seen;
        return playUntil ([&] { return seen.insert (instrument->getChannel (channel)), seen.size() > 5; });
    }
};

TEST_F (Pads, TheBallSendsFractionsFollowsTheInstrumentAndOutlastsItsPanel)
{
    test::pointAt (pad().canvas, { 1, 1 }, { "click", "1" });
    EXPECT_TRUE (hears ("x", 0.1) && hears ("y", 1) && hears ("MOUSE_DOWN_LEFT", 0));

    // The ball travels 172 pixels from x 9, so 95 is halfway and gives 0.1 + 0.8 / 2 = 0.5.
    test::pointAt (pad().canvas, { 95, 9 }, { "click", "3" });
    EXPECT_TRUE (hears ("x", 0.5));
    settle();
    EXPECT_FALSE (instrument->getXYAutomation (0)->isAutomating()) << "no line was drawn";

    chnset ("y", -0.256);
    EXPECT_EQ (pad().yDisplay.getText(), "-0.26");

    openPanel();
    settle();
    EXPECT_EQ (pad().yDisplay.getText(), "-0.26");
    EXPECT_TRUE (hears ("y", -0.256));

    const auto picture = test::saveScreenshot (*panel, "xy-pads");
    EXPECT_EQ (picture.getPixelAt (100, 100), juce::Colours::lime);
    EXPECT_EQ (picture.getPixelAt (221, 114), juce::Colours::orange);
}

TEST_F (Pads, ADrawnLineKeepsBothChannelsMovingAlsoAfterRebuilds)
{
    for (int rebuild = 0; rebuild < 2; ++rebuild)
        instrument->createGUI (instrument->getInstrumentText(), true);

    // Index 2 reaches the second pad, as u and v show, while x must stay at its start value.
    drawLine ({ 20, 90 }, { 80, 30 }, 2);
    EXPECT_TRUE (keepsMoving ("u") && keepsMoving ("v") && hears ("x", 0.5));

    pad().pathToggle.setToggleState (true, juce::sendNotificationSync);
    drawLine ({ 20, 20 }, { 150, 100 });
    openPanel();
    showInWindow();
    EXPECT_TRUE (keepsMoving ("x") && keepsMoving ("y"));
    test::saveScreenshot (*panel, "xy-pads-moving");

    // The new panel has the line's handles, and the ball follows them.
    test::pointAt (pad().canvas, { 150, 100 }, { "mousedown", "1" });
    ASSERT_TRUE (hears ("MOUSE_DOWN_LEFT", 1));
    test::pointAt (pad().canvas, { 20, 100 }, { "mouseup", "1" });
    // The line's end is pulled from x 150 to 20, right above or below its start, so x rests at 11
    // / 172 of its range, about 0.151, while y still moves.
    EXPECT_TRUE (hears ("MOUSE_DOWN_LEFT", 0) && hears ("x", 0.1 + 0.8 * 11 / 172) && keepsMoving ("y"));

    // A click away from the handles ends the movement and puts the ball in the corner, with both
    // values at their maximum.
    test::pointAt (pad().canvas, { 189, 1 }, { "click", "1" });
    EXPECT_TRUE (hears ("x", 0.9) && hears ("y", 1));
    EXPECT_FALSE (instrument->getXYAutomation (0)->isAutomating());
}

} // namespace
} // namespace orvanta
