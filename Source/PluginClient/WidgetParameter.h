#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"

namespace orvanta
{

/** An interactive widget as a plugin's host sees it: named by its channel, and from 0 to 1 over its range or its
    items. Any thread.
*/
class WidgetParameter : public juce::AudioProcessorParameter
{
public:
    WidgetParameter (OrvantaPluginAudioProcessor& instrument, int index);

    float getValue() const override;
    void setValue (float proportion) override;
    float getDefaultValue() const override { return toProportion (initialValue); }
    juce::String getName (int maximumLength) const override { return name.substring (0, maximumLength); }
    juce::String getLabel() const override { return {}; }
    juce::String getText (float proportion, int maximumLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** Tells the host the widget's value, if that is not what the host last set or heard. */
    void tellHostOfChange();

    /** Takes the widget's value as known to the host. */
    void noteValue() { knownValue = instrument.getParameter (index); }

    /** Follows a combo box whose items have changed. */
    void updateRange();

private:
    float toProportion (float value) const;
    float fromProportion (float proportion) const;

    OrvantaPluginAudioProcessor& instrument;
    const int index;
    const juce::String name;
    const float initialValue;
    bool listsItems = false;
    double min = 0, step = 1;
    std::atomic<double> max { 1 };
    std::atomic<float> knownValue;
};

} // namespace orvanta
