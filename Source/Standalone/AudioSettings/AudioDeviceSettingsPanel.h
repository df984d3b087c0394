#pragma once

#include "Standalone/AudioSettings/SettingsForm.h"
#include "Standalone/AudioSettings/SimpleDeviceManagerInputLevelMeter.h"
#include "Standalone/AudioSettings/TickList.h"

namespace orvanta
{

/** The devices, channels, sample rate and buffer size of one driver type. A choice reopens the device at once, and
    a failure is shown in a box. It sets its own height.
*/
class AudioDeviceSettingsPanel : public juce::Component, private juce::ChangeListener
{
public:
    /** The numbers of channels are those that must be active; the user only chooses which. */
    AudioDeviceSettingsPanel (juce::AudioDeviceManager& manager, juce::AudioIODeviceType& type, int numInputs,
                              int numOutputs);
    ~AudioDeviceSettingsPanel() override;

    juce::AudioIODeviceType& type;

    void resized() override;

private:
    using Setup = juce::AudioDeviceManager::AudioDeviceSetup;

    /** The input half or the output half of the panel, and its part of a setup. */
    struct Side
    {
        Side (bool forInput, const juce::String& deviceLabel, int numChannelsNeeded);

        const bool isInput;
        const int numChannels;
        juce::String Setup::*const deviceName;
        juce::BigInteger Setup::*const channels;
        bool Setup::*const useDefaultChannels;

        form::Labelled<juce::ComboBox> deviceBox;
        form::Labelled<TickList> channelList;
    };

    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void showSetup();
    void showDevices (Side& side);
    void showChannels (Side& side);
    void showRatesAndSizes();

    void chooseDevice (Side& side);
    void chooseChannelPair (Side& side, int pair);
    void showControlPanel();
    void changeSetup (const std::function<void (Setup&)>& change);

    juce::AudioDeviceManager& manager;
    Side output, input;

    juce::TextButton testButton { "Test" };
    SimpleDeviceManagerInputLevelMeter levelMeter { manager };
    form::Labelled<juce::ComboBox> rateBox { "sample rate:" }, bufferBox { "audio buffer size:" };
    juce::TextButton controlPanelButton { "show this device's control panel", "opens the device's own control panel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioDeviceSettingsPanel)
};

} // namespace orvanta
