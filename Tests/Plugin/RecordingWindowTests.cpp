#include "Plugin/PanelRig.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"

namespace orvanta
{
namespace
{

TEST (RecordingWindow, StopAfterNothingPlayedSaysSoAndOffersNoFile)
{
    test::PanelRig rig;
    rig.open ("recordbutton bounds(10, 10, 120, 30)");
    rig.showInWindow();
    auto& button = rig.layout<OrvantaButton> (1).button;
    test::AlertResponder alerts;
    alerts.onAlert = [] (juce::AlertWindow& alert) { test::saveScreenshot (alert, "empty-recording"); };

    rig.instrument->setMuted (true);
    button.triggerClick();
    ASSERT_TRUE (test::waitUntil ([&] { return rig.instrument->isRecording(); }));
    rig.playBlock();
    button.triggerClick();

    ASSERT_TRUE (
        test::waitUntil ([&] { return alerts.messages.joinIntoString (" ").contains ("Nothing was recorded"); }));
    test::pumpMessages (20);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    EXPECT_FALSE (rig.instrument->getRecordingFile().exists());
    EXPECT_EQ (button.getButtonText(), "Start Recording");
}

} // namespace
} // namespace orvanta
