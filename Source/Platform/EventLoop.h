#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** How the program waits for its events. Message thread only.

    JUCE's loop waits for the display's socket alone, and when a call that awaits an answer of the display is made
    outside its handling of events, Xlib reads the events that came first into a queue of its own, where a key, a click
    or an exposure then waits unheard until something else comes over the socket. And JUCE's loop keeps the callbacks
    that it is running in one list of its own, which a loop run from inside one of them (a modal dialog's) empties and
    fills anew under the feet of the outer one, which may then call a callback that has gone.
*/
namespace orvanta::platform
{

/** From now on, every event that Xlib reads into its queue for JUCE is handled at once, however it was read. Call it
    once, after the desktop has opened the display; without a display it does nothing.
*/
void handleEveryQueuedEvent();

/** Handles events until the component is no longer modal, making it modal first, and gives what it was dismissed with.
    The keyboard goes back afterwards to the part that had it before, if that is still shown and not blocked.
*/
int runModalLoop (juce::Component& component);

/** Handles events until isDone says so or the program is asked to end. It may be called from within a callback of the
    loop, as a dialog is: it leaves the outer loop's list alone.
*/
void handleEventsUntil (const std::function<bool()>& isDone);

} // namespace orvanta::platform
