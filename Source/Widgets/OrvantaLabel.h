#pragma once

#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The label widget: one line of text, as tall as the widget. */
class OrvantaLabel : public juce::Component, public UpdatableWidget
{
public:
    explicit OrvantaLabel (const OrvantaGUIClass& descriptor);

    /** The colours and the text. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    void setText (const juce::String& newText);
    const juce::String& getText() const { return text; }

    void paint (juce::Graphics&) override;

private:
    juce::String text;
    juce::Colour colour, fontColour;
    juce::Justification justification;
};

} // namespace orvanta
