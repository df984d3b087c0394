#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Asks for a name, and for leave to replace a plant that has it, then stores the lines in the plant repository.
    Whatever goes wrong is shown. Returns at once, and needs nothing of its caller afterwards.
*/
void askToStorePlant (const juce::StringArray& lines, juce::Component* window, juce::LookAndFeel&);

} // namespace orvanta
