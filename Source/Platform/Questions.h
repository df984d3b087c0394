#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Questions and messages in front of every window of the program. Message thread only. */
namespace orvanta::platform
{

/** Call for each question, message or dialog box once it has its window and before it is shown. Being always on top
    is not enough: the window manager stacks the windows of that layer by their last activation, and places a new
    window that it does not activate at once below the active one, so a box could open beneath a main window that is
    always on top. This makes the box a transient of the whole program (every window of ours joins one group), which
    the window manager keeps above each window of the group, whichever of them is raised later.
*/
void keepInFrontOfTheProgram (juce::Component& box);

} // namespace orvanta::platform
