/*
 * Works the audio settings dialog like a user and listens on a JACK server for the result. Each
 * test passes inDialog a function that operates the controls, found by their captions. The dialog
 * is then dismissed, and jack.waitForPitch checks that the running instrument sounds as chosen.
 */
#include "Standalone/Studio.h"

#include "EndToEnd/Driver/JackServer.h"
#include "Standalone/AudioSettings/OrvantaAudioDeviceSelectorComponent.h"

namespace orvanta::test
{
namespace
{

/** A base class, so that the server runs for longer than the window. */
struct WithJack
{
    const JackServer jack;
};

// Bases are built from left to right and destroyed in reverse, so WithJack has to stay first.
struct AudioSettings : WithJack, Studio
{
    template <typename Control>
    static Control& findControl (juce::Component& selector, const juce::String& caption)
    {
        // The caption must match exactly, colon included. The label leads to its control, and the
        // reference cast throws if that is of another type.
        const auto hasCaption = [&] (juce::Label& label) { return label.getText() == caption; };
        return dynamic_cast<Control&> (*findComponent<juce::Label> (selector, hasCaption)->getAttachedComponent());
    }

    void inDialog (const std::function<void (juce::Component&)>& use)
    {
        // The callback has to be registered before the dialog is opened below.
        whenShown<OrvantaAudioDeviceSelectorComponent> (
            [&] (auto& selector)
            {
                use (selector);
                dismiss (selector);
            });
        window.showAudioSettingsDialog();
    }
};

} // namespace

TEST_F (AudioSettings, AChosenPairOfChannelsOrNoDeviceOutlastsTheDialog)
{
    inDialog (
        [] (juce::Component& selector)
        {
            EXPECT_EQ (findControl<juce::ComboBox> (selector, "sample rate:").getText(), "48000 Hz");
            // 512 samples at 48000 Hz last 10.67 ms, shown as 10.7.
            EXPECT_EQ (findControl<juce::ComboBox> (selector, "audio buffer size:").getText(), "512 samples (10.7 ms)");
            EXPECT_FALSE (findControl<TickList> (selector, "active input channels:").isVisible());

            auto& outputs = findControl<TickList> (selector, "active output channels:");
            // Rows count from 0, so this is the second pair of channels, and the return key ticks
            // it. That is why the tone is awaited on out_3.
            outputs.selectRow (1);
            outputs.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            saveScreenshot (*selector.getTopLevelComponent(), "audio-settings");
        });

    jack.waitForPitch (440, "Orvanta:out_3");
    EXPECT_FALSE (jack.listConnections ("Orvanta:out_1").contains ("playback"));

    inDialog (
        [] (juce::Component& selector)
        {
            const auto fullHeight = selector.getHeight();

            // Both directions must be off for the device to become null. The synchronous
            // notification lets the selector react before its height is compared.
            for (const auto* side : { "output:", "input:" })
                findControl<juce::ComboBox> (selector, side).setText ("<< none >>", juce::sendNotificationSync);

            EXPECT_LT (selector.getHeight(), fullHeight);
        });

    EXPECT_EQ (window.devices.manager.getCurrentAudioDevice(), nullptr);

    inDialog ([] (juce::Component& selector)
              { findControl<juce::ComboBox> (selector, "output:").setText ("system", juce::sendNotificationSync); });
    jack.waitForPitch (440);
}

TEST_F (AudioSettings, ADeviceThatCannotBeOpenedIsReportedAndTheDialogStays)
{
    inDialog (
        [] (juce::Component& selector)
        {
            // Must exist before the choice that raises the alert.
            const AlertResponder responder;
            auto& box = findControl<juce::ComboBox> (selector, "output:");
            // No device stands behind this entry, so opening it has to fail.
            box.addItem ("unplugged", 99);
            box.setSelectedId (99, juce::sendNotificationSync);

            ASSERT_TRUE (waitUntil ([&] { return ! responder.messages.isEmpty(); }));
            EXPECT_TRUE (responder.messages[0].startsWith ("Error when trying to open audio device!"));
            EXPECT_EQ (box.getText(), "<< none >>");
        });

    // The tone is heard once the dialog has closed, although the box had shown no device.
    jack.waitForPitch (440);
}

TEST_F (AudioSettings, MidiFromADeviceReachesTheInstrument)
{
    // The massign line sends every MIDI channel to instrument 2, which puts the note's frequency
    // on the channel that sets the pitch.
    const Tone synth { .options = "-n -d -+rtmidi=NULL -M0",
                       .pitch = "chnget:k(\"note\")",
                       .instruments = "massign 0, 2\ninstr 2\nchnset cpsmidi(), \"note\"\nendin" };
    window.openFile (folder.write ("synth.csd", synth.toText()));

    // The counter gives milliseconds, while the message is stamped in seconds.
    const auto now = juce::Time::getMillisecondCounterHiRes() / 1000;
    window.devices.player.handleIncomingMidiMessage (nullptr,
                                                     juce::MidiMessage::noteOn (1, 57, 1.0f).withTimeStamp (now));
    // Note 57 lies an octave below A at 440 Hz, hence 220.
    jack.waitForPitch (220);
}

} // namespace orvanta::test
