#pragma once

#include "Designer/Properties/PopUpField.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvanta
{

/** The swatches that every colour selector shares for as long as the program runs. Message thread only. */
extern juce::Array<juce::Colour> swatchColours;

/** Gives the swatches their sixteen first colours. */
void resetSwatchColours();

/** Shows a colour. A click opens a selector; the edited value is the list of red, green, blue and alpha. */
class ColourField final : public PopUpField, private juce::ChangeListener
{
public:
    ColourField (const juce::var& value, FieldListener&);
    ~ColourField() override;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void takeValueFrom (juce::Component&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    juce::Colour currentColour;
    SafePointer<juce::ColourSelector> selector;
};

} // namespace orvanta
