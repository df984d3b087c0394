#include "Standalone/AudioSettings/SimpleDeviceManagerInputLevelMeter.h"

namespace orvanta
{

SimpleDeviceManagerInputLevelMeter::SimpleDeviceManagerInputLevelMeter (juce::AudioDeviceManager& manager)
    : input (manager.getInputLevelGetter())
{
    startTimer (50);
}

void SimpleDeviceManagerInputLevelMeter::paint (juce::Graphics& g)
{
    // The cube root lets a quiet signal be seen.
    getLookAndFeel().drawLevelMeter (g, getWidth(), getHeight(), std::cbrt (shownLevel));
}

void SimpleDeviceManagerInputLevelMeter::timerCallback()
{
    constexpr float smallestStep = 0.005f;

    if (const auto level = (float) input->getCurrentLevel(); std::abs (level - shownLevel) > smallestStep)
    {
        shownLevel = std::min (level, 1.0f);
        repaint();
    }
}

} // namespace orvanta
