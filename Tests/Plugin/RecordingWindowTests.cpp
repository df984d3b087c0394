/*
 * Records while nothing sounds, and checks that stopping gives an alert, leaves no recording file
 * and opens no dialog to save one. Both rounds build their own rig, so no state passes from one to
 * the other.
 */
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"

namespace orvanta
{
namespace
{

TEST (RecordingWindow, StopAfterNothingPlayedSaysSoAndOffersNoFile)
{
    // Muted, or playing an instrument that waits for a key that nobody presses.
    for (const bool muted : { true, false })
    {
        SCOPED_TRACE (muted ? "muted" : "silent");
        test::PanelRig rig;
        rig.open ("recordbutton bounds(10, 10, 120, 30)\nkeyboard bounds(10, 50, 300, 80)",
                  "massign 0, 1\ninstr 1\nouts poscil(0.2, 440), a(0)\nendin");
        rig.showInWindow();
        auto& button = rig.layout<OrvantaButton> (1).button;
        test::AlertResponder alerts;
        alerts.onAlert = [] (juce::AlertWindow& alert) { test::saveScreenshot (alert, "empty-recording"); };

        rig.instrument->setMuted (muted);
        button.triggerClick();
        // The blocks are played only once the recording runs, so that it has had its chance to
        // take in sound.
        ASSERT_TRUE (test::waitUntil ([&] { return rig.instrument->isRecording(); }));

        for (int block = 0; block < 100; ++block)
            rig.playBlock();

        button.triggerClick();

        ASSERT_TRUE (
            test::waitUntil ([&] { return alerts.messages.joinIntoString (" ").contains ("Nothing was recorded"); }));
        // Gives a file dialog time to appear. Checked at once, its absence would prove nothing.
        test::pumpMessages (20);
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
        EXPECT_FALSE (rig.instrument->getRecordingFile().exists());
        EXPECT_EQ (button.getButtonText(), "Start Recording");
    }
}

} // namespace
} // namespace orvanta
