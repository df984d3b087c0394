/*
 * Sets up a toggle button from its descriptor. Later updates go through applyProperties() and
 * change only its looks, so they never undo a click.
 */
#include "Widgets/OrvantaCheckbox.h"

#include "LookAndFeel/LookProperties.h"

namespace orvanta
{

OrvantaCheckbox::OrvantaCheckbox (const OrvantaGUIClass& descriptor)
    : CaptionedWidget (descriptor, CaptionInsets::checkbox),
      button (getName())
{
    addAndMakeVisible (button);
    applyProperties (descriptor);
    // Sent without notification, so that building the widget does not act like a click.
    button.setToggleState (descriptor.getNumProp (OrvantaIDs::value) == 1, juce::dontSendNotification);
}

void OrvantaCheckbox::applyProperties (const OrvantaGUIClass& descriptor)
{
    button.setColour (juce::ToggleButton::textColourId, descriptor.getColourProp (OrvantaIDs::fontcolour));
    button.setColour (juce::TextButton::buttonColourId, descriptor.getColourProp (OrvantaIDs::colour));
    button.getProperties().set (LookProperties::isRect,
                                descriptor.getStringProp (OrvantaIDs::shape).equalsIgnoreCase ("square"));
    button.setButtonText (descriptor.getStringProp (OrvantaIDs::text));
    // Changing a component property does not redraw it, so a new shape needs this call.
    button.repaint();
}

} // namespace orvanta
