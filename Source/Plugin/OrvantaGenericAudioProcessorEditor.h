#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"

namespace orvanta
{

/** Lists every parameter with its name and a slider from 0 to 1, in place of the instrument's own panel. */
class OrvantaGenericAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit OrvantaGenericAudioProcessorEditor (OrvantaPluginAudioProcessor& instrument);
    ~OrvantaGenericAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    OrvantaLookAndFeelBasic look;
    juce::PropertyPanel panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaGenericAudioProcessorEditor)
};

} // namespace orvanta
