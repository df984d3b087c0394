#include "Standalone/AudioDevices.h"

#include "Settings/Settings.h"

namespace orvanta
{

AudioDevices::AudioDevices()
{
    // The player queues MIDI by its sample rate, which it would otherwise learn only from an audio device.
    player.getMidiMessageCollector().reset (44100);

    manager.addAudioCallback (&player);
    manager.addMidiInputDeviceCallback ({}, &player);
}

AudioDevices::~AudioDevices()
{
    manager.removeMidiInputDeviceCallback ({}, &player);
    manager.removeAudioCallback (&player);
}

juce::Result AudioDevices::open (int numInputs, int numOutputs)
{
    const auto setup = appProperties->getUserSettings()->getXmlValue (SettingKeys::audioSetup);
    const auto error = manager.initialise (numInputs, numOutputs, setup.get(), false);
    hasReadSetup = true;

    if (manager.getCurrentAudioDevice() != nullptr)
        return juce::Result::ok();

    return juce::Result::fail ("no audio device is open. " + error);
}

juce::Result AudioDevices::play (juce::AudioProcessor& processor)
{
    const auto result = open (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
    player.setProcessor (&processor);
    return result;
}

void AudioDevices::close()
{
    player.setProcessor (nullptr);
    manager.closeAudioDevice();
}

void AudioDevices::storeSetup() const
{
    // A manager that was never opened would replace the user's setup by none.
    if (hasReadSetup)
        appProperties->getUserSettings()->setValue (SettingKeys::audioSetup, manager.createStateXml().get());
}

} // namespace orvanta
