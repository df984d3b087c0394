#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The menu of built-in widgets and stored plants. The chosen one's lines are passed on, still to be placed.
    The number goes into the channel names of an XY pad.
*/
juce::PopupMenu makeInsertMenu (int padNumber, const std::function<void (const juce::String& lines)>& insert);

} // namespace orvanta
