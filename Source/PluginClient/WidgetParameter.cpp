/*
 * Maps a widget's channel value to the 0 to 1 that a host works in, and back. The constructor
 * fixes the lowest value and step from the widget's descriptor; toProportion() and
 * fromProportion() then carry the values both ways. knownValue holds what the host last set or
 * heard, so that tellHostOfChange() speaks up for changes made elsewhere.
 */
#include "PluginClient/WidgetParameter.h"

#include "Host/ValueRange.h"
#include "Platform/Numbers.h"

namespace orvanta
{

WidgetParameter::WidgetParameter (OrvantaPluginAudioProcessor& owner, int parameterIndex)
    : instrument (owner),
      index (parameterIndex),
      name (instrument.getParameterName (index)),
      initialValue (instrument.getParameter (index)),
      knownValue (initialValue)
{
    const auto descriptor = instrument.getInteractiveDescriptor (index);
    const auto type = descriptor.getStringProp (OrvantaIDs::type);

    if (type == OrvantaIDs::combobox)
    {
        listsItems = true;
        // Items count from 1, and the step stays 1: with three items the range is 1 to 3, and a
        // proportion of 0.5 is item 2.
        min = 1;
        updateRange();
    }
    else
    {
        // What the panel and the store hold the widget to: a slider whose line gives a minimum not below its maximum
        // has it lowered.
        const auto range = ValueRange::of (descriptor, 0);
        min = range.lowest;
        max = range.highest;

        if (! range.isWhole)
            step = descriptor.properties[OrvantaIDs::sliderincr];
    }
}

float WidgetParameter::getValue() const
{
    return toProportion (instrument.getParameter (index));
}

void WidgetParameter::setValue (float proportion)
{
    // Held to 0..1, an infinity would move the widget to an end of its range.
    if (! std::isfinite (proportion))
        return;

    if (const auto value = fromProportion (proportion); std::isfinite (value))
    {
        // Noted as known, so that tellHostOfChange() does not send the host its own change back.
        knownValue = value;
        instrument.setParameter (index, value);
    }
}

juce::String WidgetParameter::getText (float proportion, int maximumLength) const
{
    const auto value = fromProportion (proportion);
    const auto text =
        listsItems ? instrument.getComboBoxItems (index)[platform::truncateToInt (value - 1)] : juce::String (value, 2);
    return text.substring (0, maximumLength);
}

float WidgetParameter::getValueForText (const juce::String& text) const
{
    const auto item = instrument.getComboBoxItems (index).indexOf (text);
    return toProportion (item >= 0 ? (float) item + 1 : text.getFloatValue());
}

void WidgetParameter::tellHostOfChange()
{
    const auto value = instrument.getParameter (index);

    // The exchange compares and notes in one step. A NaN differs even from itself, so it needs its
    // own test.
    if (knownValue.exchange (value) != value && ! std::isnan (value))
        sendValueChangedMessageToListeners (toProportion (value));
}

void WidgetParameter::updateRange()
{
    if (listsItems)
        max = std::max (1, instrument.getComboBoxItems (index).size());
}

float WidgetParameter::toProportion (float value) const
{
    // A combo box of one item has min and max both 1: 0 / 0 is NaN, which becomes 0.
    const auto proportion = (value - min) / (max - min);
    return std::isfinite (proportion) ? (float) std::clamp (proportion, 0.0, 1.0) : 0.0f;
}

float WidgetParameter::fromProportion (float proportion) const
{
    const auto extent = max - min;
    auto distance = std::clamp (proportion, 0.0f, 1.0f) * extent;

    // Rounding can pass the end: over an extent of 1 with a step of 0.6, proportion 1 rounds to 2
    // steps, 1.2, and is cut to 1.
    if (step > 0 && extent > 0)
        distance = std::min (std::round (distance / step) * step, extent);

    return (float) (min + distance);
}

} // namespace orvanta
