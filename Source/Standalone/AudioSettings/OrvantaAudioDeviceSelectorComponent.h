#pragma once

#include "Standalone/AudioSettings/AudioDeviceSettingsPanel.h"

namespace orvanta
{

/** The content of the Audio Settings dialog: the driver type, its devices, and the MIDI inputs. Every choice goes to
    the device manager at once. It is 400 wide, and as high as its content.
*/
class OrvantaAudioDeviceSelectorComponent : public juce::Component, private juce::ChangeListener
{
public:
    /** Exactly so many channels stay active; the user chooses them in pairs. */
    OrvantaAudioDeviceSelectorComponent (juce::AudioDeviceManager& manager, int numInputs, int numOutputs);
    ~OrvantaAudioDeviceSelectorComponent() override;

    void resized() override;
    void childBoundsChanged (juce::Component* child) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void showDriverType();
    void showMidiInputs();
    void toggleMidiInput (int index);

    juce::AudioDeviceManager& manager;
    const int numInputChannels, numOutputChannels;
    juce::Array<juce::MidiDeviceInfo> midiInputs;

    form::Labelled<juce::ComboBox> typeBox { "Audio device type:" };
    std::unique_ptr<AudioDeviceSettingsPanel> settingsPanel;
    form::Labelled<TickList> midiList { "Active MIDI inputs:", "(No MIDI inputs available)" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaAudioDeviceSelectorComponent)
};

} // namespace orvanta
