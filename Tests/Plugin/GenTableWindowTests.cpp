/*
 * Checks table views where simulated gestures do not reach: with the desktop's own pointer and
 * popup menu, and with the alert that a large table raises. The first test holds a handle, listens
 * to the table while the button is still down, then deletes the handle. The second counts alerts
 * across a build and a later update of the same widget.
 */
#include "Plugin/PanelRig.h"
#include "Plugin/SoundFiles.h"
#include "Support/Testing.h"
#include "Widgets/GenTable/OrvantaGenTable.h"

namespace orvanta
{
namespace
{

TEST (GenTableWindow, TheRealMouseDragsAHandleAndDeletesItThroughItsMenu)
{
    test::PanelRig rig;
    test::writeTone (rig.folder["tone.wav"], 1, 3);
    rig.open ("form size(830, 410)\n"
              "gentable bounds(10, 5, 400, 125), tablenumber(1, 2), amprange(0, 1, 0)\n"
              "gentable bounds(420, 5, 400, 125), tablenumber(3), amprange(0, 1, 3, 1), tablecolour(orange)\n"
              "gentable bounds(10, 140, 400, 125), tablenumber(4), drawmode(vu), zoom(-1)\n"
              "gentable bounds(420, 140, 400, 125), tablenumber(5:6), zoom(0.3), tablecolour(lime, pink)\n"
              "soundfiler bounds(10, 275, 400, 125), file(\"tone.wav\"), colour(skyblue), zoom(0.2)\n"
              "soundfiler bounds(420, 275, 400, 125), tablenumber(6, 1)",
              {},
              "f1 0 400 -7 0 200 1 200 0\nf2 0 256 5 1 256 0.01\nf3 0 8 -2 1 0 0 1 0 1\nf4 0 8 -2 1 5 3 8 2 6 4 0\n"
              "f5 0 0 1 "
                  + rig.folder["tone.wav"].getFullPathName().quoted() + " 0 0 0\nf6 0 1024 10 1 0 0.5");
    rig.showInWindow();

    auto& layer = rig.layout<OrvantaGenTable> (2).tableManager.getTables()[0]->handleViewer;
    const auto comesTo = [&] (float value)
    { return rig.playUntil ([&] { return std::abs (rig.instrument->getTableFloats (1)[100] - value) < 0.001f; }); };

    // Grabs the middle breakpoint, point 200 with value 1, in a view that has one pixel to a
    // point. The button stays down until after the screenshot, and at { 100, 30 } the table must
    // already hold 1 - 25 / 100 = 0.75.
    test::pointAt (layer, { 200, 5 }, { "mousedown", "1" });
    test::pointAt (layer, { 100, 30 });
    EXPECT_TRUE (comesTo (0.75f));
    test::saveScreenshot (*rig.panel, "gentable-and-soundfiler");

    test::pointAt (layer, { 100, 30 }, { "mouseup", "1", "click", "3" });
    test::chooseFromMenu ("Delete");
    // Without the middle point the line runs from 0 to 0, so point 100 is 0 as well.
    EXPECT_TRUE (comesTo (0.0f));
}

TEST (GenTableWindow, ALargeTableIsReportedOnceAfterTheBuild)
{
    // Created before the panel opens, so that it is there to answer an alert from the build.
    test::AlertResponder alerts;
    test::PanelRig rig;
    rig.open ("gentable tablenumber(1), identchannel(id)", {}, "f1 0 32768 10 1");
    ASSERT_TRUE (test::waitUntil ([&] { return alerts.messages.size() == 1; }));
    // Waits until the first alert has closed, so that one found open after the update could only
    // be a second.
    ASSERT_TRUE (test::waitUntil ([] { return juce::Component::getCurrentlyModalComponent() == nullptr; }));

    rig.chnset ("id", "tablenumber(1)");
    rig.settle();
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_EQ (alerts.messages.size(), 1);
    EXPECT_TRUE (alerts.messages[0].contains ("GEN01"));
}

} // namespace
} // namespace orvanta
