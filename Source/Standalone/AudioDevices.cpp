#include "Standalone/AudioDevices.h"

#include "Platform/Xml.h"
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
    const auto setup = platform::parseWholeXml (appProperties->getUserSettings()->getValue (SettingKeys::audioSetup));
    hasReadSetup = true;

    if (setup == nullptr && openDefaultDevices (numInputs, numOutputs))
        return juce::Result::ok();

    const auto error = manager.initialise (numInputs, numOutputs, setup.get(), false);

    if (manager.getCurrentAudioDevice() != nullptr)
        return juce::Result::ok();

    return juce::Result::fail ("no audio device is open. " + error);
}

/** The manager's own search opens each device once more to compare their rates, which takes JACK 60 ms a time. */
bool AudioDevices::openDefaultDevices (int numInputs, int numOutputs)
{
    // With no channels, this only picks a driver type that has devices.
    manager.initialise (0, 0, nullptr, false);
    const auto* type = manager.getCurrentDeviceTypeObject();

    if (type == nullptr)
        return false;

    const auto getDefaultName = [type] (bool isInput)
    { return type->getDeviceNames (isInput)[type->getDefaultDeviceIndex (isInput)]; };

    juce::AudioDeviceManager::AudioDeviceSetup setup;
    setup.inputDeviceName = getDefaultName (true);
    setup.outputDeviceName = getDefaultName (false);
    setup.inputChannels.setRange (0, numInputs, true);
    setup.outputChannels.setRange (0, numOutputs, true);
    setup.useDefaultInputChannels = setup.useDefaultOutputChannels = false;

    return manager.setAudioDeviceSetup (setup, false).isEmpty() && manager.getCurrentAudioDevice() != nullptr;
}

double AudioDevices::openForRate (int numInputs, int numOutputs)
{
    // One that failed is not tried again for the same processor.
    if (! lastOpening)
        lastOpening = open (numInputs, numOutputs);

    auto* device = manager.getCurrentAudioDevice();
    return device != nullptr ? device->getCurrentSampleRate() : 0.0;
}

juce::Result AudioDevices::play (juce::AudioProcessor& processor)
{
    openForRate (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
    player.setProcessor (&processor);
    return *lastOpening;
}

void AudioDevices::close()
{
    player.setProcessor (nullptr);
    manager.closeAudioDevice();
    lastOpening.reset();
}

void AudioDevices::storeSetup() const
{
    // A manager that was never opened would replace the user's setup by none.
    if (hasReadSetup)
        appProperties->getUserSettings()->setValue (SettingKeys::audioSetup, manager.createStateXml().get());
}

} // namespace orvanta
