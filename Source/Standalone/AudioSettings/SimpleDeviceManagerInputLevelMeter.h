#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Shows the level at the audio device's input, which the device manager measures only while such a meter exists. */
class SimpleDeviceManagerInputLevelMeter : public juce::Component, private juce::Timer
{
public:
    explicit SimpleDeviceManagerInputLevelMeter (juce::AudioDeviceManager& manager);

    void paint (juce::Graphics& g) override;

private:
    void timerCallback() override;

    const decltype (std::declval<juce::AudioDeviceManager>().getInputLevelGetter()) input;
    float shownLevel = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleDeviceManagerInputLevelMeter)
};

} // namespace orvanta
