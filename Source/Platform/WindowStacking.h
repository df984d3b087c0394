#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the window manager is told about our windows beyond what JUCE tells it. Message thread only.

    JUCE decides which of its windows a click hits from its own order of them, in which every window that is always
    on top stands in front of the others. The window manager has to stack them the same way, or a click lands in a
    window that is not seen, or in none.
*/
namespace orvanta::platform
{

/** Marks a window that fills the screen as maximised, or no longer. An undecorated window of the screen's size that
    is not maximised counts as full-screen under many window managers, which then lift it over the windows that are
    always on top while it is active.
*/
void setMaximised (juce::Component& window, bool isMaximised);

/** JUCE still counts a minimised window as standing where it stood, so a click there on a window behind finds none,
    and brings the minimised one back. Call this from the broughtToFront() of each window that may be minimised or
    clicked: JUCE calls that before it places a click, and when the window manager shows a window again. It takes the
    minimised windows out of JUCE's count, and that one back in.
*/
void countWindowsInSight (juce::Component& windowInFront);

} // namespace orvanta::platform
