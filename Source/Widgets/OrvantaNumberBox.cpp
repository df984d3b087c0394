#include "Widgets/OrvantaNumberBox.h"

#include "LookAndFeel/SharedDrawing.h"

namespace orvanta
{

OrvantaNumberBox::OrvantaNumberBox (const OrvantaGUIClass& descriptor)
    : SliderWidget (descriptor, CaptionInsets::control),
      label ({}, descriptor.getStringProp (OrvantaIDs::text))
{
    const auto colour = descriptor.getColourProp (OrvantaIDs::colour);
    const auto fontColour = descriptor.getColourProp (OrvantaIDs::fontcolour);

    label.setColour (juce::Label::textColourId, fontColour);
    addAndMakeVisible (label);

    slider.setSliderStyle (juce::Slider::LinearBarVertical);
    slider.setColour (juce::Slider::trackColourId, colour);
    slider.setColour (juce::Slider::thumbColourId, colour);
    slider.setColour (juce::Slider::textBoxTextColourId, fontColour.contrasting (1.0f));

    // The background of a value box in both our looks; until the widget is placed it can only ask the default look.
    slider.setColour (juce::Slider::textBoxHighlightColourId, juce::Colours::white);

    slider.setVelocityBasedMode (true);
    slider.setVelocityModeParameters (80.0, 1, 0.0, true);

    groupbox.toFront (false);
}

void OrvantaNumberBox::layOutContent (juce::Rectangle<int> area)
{
    if (label.getText().isEmpty())
        return slider.setBounds (area);

    label.setBounds (area.withHeight (area.getHeight() / 2 - 2));

    // The value starts half the widget's height down, which inside a low frame would leave it no room at all.
    const auto leastHeight = std::min (drawing::valueBoxHeight, area.getHeight() / 2);
    slider.setBounds (area.removeFromBottom (std::max (area.getHeight() - getHeight() / 2, leastHeight)));
}

} // namespace orvanta
