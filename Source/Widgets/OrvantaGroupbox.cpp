/*
 * Shows a titled frame and turns a right click on it into a change message, which JUCE delivers
 * asynchronously. The name, the line flag and the mouse handling are settled at construction; the
 * colours and the title can be applied again later.
 */
#include "Widgets/OrvantaGroupbox.h"

#include "LookAndFeel/LookProperties.h"

namespace orvanta
{

OrvantaGroupbox::OrvantaGroupbox (const OrvantaGUIClass& descriptor)
    : juce::GroupComponent (descriptor.getStringProp (OrvantaIDs::name))
{
    getProperties().set (LookProperties::groupLine, descriptor.getIntProp (OrvantaIDs::line) != 0 ? 1 : 0);
    // Without a plant, clicks pass through the frame to what lies behind it; the second argument
    // still lets its children have theirs.
    setInterceptsMouseClicks (descriptor.getStringProp (OrvantaIDs::plant).isNotEmpty(), true);
    applyProperties (descriptor);
}

void OrvantaGroupbox::applyProperties (const OrvantaGUIClass& descriptor)
{
    setColour (juce::TextButton::buttonColourId, descriptor.getColourProp (OrvantaIDs::colour));
    setColour (textColourId, descriptor.getColourProp (OrvantaIDs::fontcolour));
    setText (descriptor.getStringProp (OrvantaIDs::text));
}

void OrvantaGroupbox::mouseDown (const juce::MouseEvent& event)
{
    juce::Logger::writeToLog ("mouse down in groupbox");

    if (event.mods.isRightButtonDown())
        sendChangeMessage();
}

} // namespace orvanta
