/*
 * Keeps a text button's colours and caption in line with its descriptor. applyProperties()
 * replaces the texts before it picks one for the value, as showTextForValue() reads the stored
 * list.
 */
#include "Widgets/OrvantaButton.h"

#include "Platform/Numbers.h"

namespace orvanta
{

OrvantaButton::OrvantaButton (const OrvantaGUIClass& descriptor)
    : CaptionedWidget (descriptor, CaptionInsets::control),
      button (getName())
{
    // A button's frame keeps the dark fill of the look.
    groupbox.removeColour (juce::TextButton::buttonColourId);

    juce::Logger::writeToLog (descriptor.getStringProp (OrvantaIDs::text));
    addAndMakeVisible (button);
    applyProperties (descriptor);
}

void OrvantaButton::applyProperties (const OrvantaGUIClass& descriptor)
{
    button.setColour (juce::TextButton::textColourOnId, descriptor.getColourProp (OrvantaIDs::fontcolour));
    button.setColour (juce::TextButton::buttonColourId, descriptor.getColourProp (OrvantaIDs::colour));

    texts = descriptor.getStringArrayProp (OrvantaIDs::text);
    showTextForValue (descriptor.getNumProp (OrvantaIDs::value));
}

void OrvantaButton::showTextForValue (double value)
{
    const auto index = platform::truncateToInt (value);
    // With the texts "Off" and "On", 0.9 shows "Off", while 1, 5 and -1 show "On". An empty list
    // gives an empty caption.
    button.setButtonText (texts[juce::isPositiveAndBelow (index, texts.size()) ? index : texts.size() - 1]);
}

} // namespace orvanta
