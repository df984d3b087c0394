#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A coloured disc with a table's number. Each press turns its toggle state over; it starts off. */
class RoundButton final : public juce::Button
{
public:
    RoundButton (int tableNumber, juce::Colour discColour) : Button (juce::String (tableNumber)), colour (discColour)
    {
        setClickingTogglesState (true);
        setTriggeredOnMouseDown (true);
        setWantsKeyboardFocus (false);
    }

private:
    void paintButton (juce::Graphics& g, bool, bool) override
    {
        g.setColour (colour);
        g.fillEllipse (getLocalBounds().toFloat());
        g.setColour (colour.contrasting (1.0f));
        g.setFont (12.0f);
        g.drawFittedText (getName(), getLocalBounds(), juce::Justification::centred, 1, 0.7f);
    }

    const juce::Colour colour;
};

} // namespace orvanta
