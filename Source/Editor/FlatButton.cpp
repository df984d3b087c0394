/*
 * Draws a rounded, captioned button and runs its action as soon as the mouse goes down. Two flags
 * steer the look: setActive() sets one from outside, the mouse handlers set the other, and both
 * ask for a repaint, in which getFillColour() turns type and flags into a shade.
 */
#include "Editor/FlatButton.h"

namespace orvanta
{

FlatButton::FlatButton (const juce::String& caption, Type type, std::function<void()> action, juce::Colour colour)
    : juce::Component (caption),
      buttonText (caption),
      buttonType (type),
      buttonColour (colour),
      onPress (std::move (action))
{
    // A click leaves the keyboard focus where it was, so the user can go on typing in the editor.
    setMouseClickGrabsKeyboardFocus (false);
}

void FlatButton::setActive (bool active)
{
    isActive = active;
    repaint();
}

juce::Colour FlatButton::getFillColour() const
{
    // The colour given to the constructor has no effect on this type.
    if (buttonType == Type::native)
        return juce::Colours::cornflowerblue.darker (isActive ? 0.4f : 0.9f);

    if (buttonType == Type::aux)
        return buttonColour.darker (isActive ? 0.2f : 0.9f);

    // Only a push button shows the press in its fill; the other types show whether they are
    // active.
    return buttonColour.darker (isDown ? 0.2f : 0.6f);
}

void FlatButton::paint (juce::Graphics& g)
{
    constexpr float corner = 5.0f;
    const auto area = getLocalBounds().toFloat();

    // Fills the corners that the rounded rectangle leaves uncovered.
    g.fillAll (juce::Colour (20, 20, 20));
    g.setColour (getFillColour());
    g.fillRoundedRectangle (area, corner);

    g.setColour (isActive || buttonType == Type::push ? juce::Colours::white : juce::Colours::white.darker (0.9f));
    g.drawRoundedRectangle (area, corner, 2.0f);
    g.drawFittedText (buttonText, getLocalBounds(), juce::Justification::centred, 1, 1.0f);
}

void FlatButton::mouseDown (const juce::MouseEvent&)
{
    isDown = true;
    repaint();
    onPress();
}

void FlatButton::mouseUp (const juce::MouseEvent&)
{
    isDown = false;
    repaint();
}

} // namespace orvanta
