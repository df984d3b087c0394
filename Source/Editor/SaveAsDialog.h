#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Asks where to save an instrument. The answer ends in ".csd", and if that file exists the user has agreed to
    replace it. Nothing is written. Runs modal loops.
*/
std::optional<juce::File> askWhereToSaveInstrument (juce::LookAndFeel* lookAndFeel);

} // namespace orvanta
