#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the window manager is told about our windows beyond what JUCE tells it, and what JUCE is told about them
    beyond what it learns itself. Message thread only.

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

/** Keeps JUCE's picture of every window of the program, whatever its kind, in step with what the window manager
    shows, from now until the program ends. Call it once, before the first window is shown.

    - JUCE still counts a minimised window as standing where it stood, so a click there on a window behind finds
      none. Minimised windows are taken out of JUCE's count whenever a window comes to the front, which JUCE makes
      happen before it places a click, and each is put back as the window manager shows it again, however that is
      asked for.
    - A key goes to the window that the display sends it to: JUCE's keyboard focus is moved there first if it lags
      behind, as it does when the keyboard moves on and back before JUCE has heard of the first move.
    - A modal window comes forward whenever a window that it blocks is activated, and the keys that reach a blocked
      window, as those typed while the modal one is still on its way, go to the modal one once it has the keyboard.
    - The window manager keeps the key releases that it takes, as Alt's after Alt+Tab, so the modifier keys are read
      afresh whenever a window of the program gains the keyboard, and with each key.
    - A window that grows is painted whole, and what a window that goes uncovers is painted at once.
    - A window opens where the program put it: JUCE takes no place from the display for a window that is not shown,
      as one that the window manager is still taking on stands in a frame at the screen's corner.
    - A window with the window manager's title bar keeps its whole frame in the work area wherever the program puts
      it, from the moment that the frame is known, so that the title bar can be reached.
*/
void followWindowManager();

/** Moved as little as brings it inside the area; one that is too large keeps its top left corner in there. */
juce::Rectangle<int> bringOnto (juce::Rectangle<int> window, juce::Rectangle<int> area);

/** Sets JUCE's modifier keys from the keys that the display last said are down, and returns them. */
juce::ModifierKeys readModifierKeys();

} // namespace orvanta::platform
