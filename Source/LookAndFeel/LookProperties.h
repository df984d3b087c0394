#pragma once

#include <juce_core/juce_core.h>

/** The component properties that the looks read as drawing options. An absent one reads as 0, false or empty. */
namespace orvanta::LookProperties
{

/** On a slider: the digits after the point in its value text. */
inline const juce::Identifier decimalPlaces { "decimalPlaces" };

/** On a knob: shows the value bubble even while the mouse is elsewhere. */
inline const juce::Identifier valueAlwaysOn { "valueAlwaysOn" };

/** On a toggle button: a rounded plate in place of the round lamp. */
inline const juce::Identifier isRect { "isRect" };

/** On a group component: a line under the title. */
inline const juce::Identifier groupLine { "groupLine" };

/** On a label in the plain look: its text colour, as juce::Colour::toString() writes it. */
inline const juce::Identifier textColour { "textColour" };

} // namespace orvanta::LookProperties
