#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The line widget: a groove in the panel, lit in its colour along the bottom and the right. */
class OrvantaLine : public juce::Component
{
public:
    /** Takes the text of the descriptor's colour. */
    explicit OrvantaLine (const juce::String& colourText);

    void paint (juce::Graphics&) override;

private:
    juce::Colour colour;
};

} // namespace orvanta
