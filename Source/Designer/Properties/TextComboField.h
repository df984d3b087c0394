#pragma once

#include "Designer/Properties/PopUpField.h"

namespace orvanta
{

/** Shows the first item of a list. A click opens all of them for editing, one to a line. */
class TextComboField final : public PopUpField
{
public:
    TextComboField (const juce::var& value, FieldListener&);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void takeValueFrom (juce::Component&) override;

    juce::StringArray items;
};

} // namespace orvanta
