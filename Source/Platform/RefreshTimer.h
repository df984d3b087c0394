#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta::platform
{

/** A timer for a window's own work that calls back on the window's refresh, which JUCE runs for every window some 60 to
    100 times a second anyway, so that it never wakes the program by itself. It keeps its period on average; a call
    that is due waits for the next refresh, and while its component is on no window it waits altogether. The callback
    may stop or start it again, but must not delete it. Message thread only.
*/
class RefreshTimer
{
public:
    RefreshTimer (juce::Component& component, std::function<void()> callback);

    /** Calls back about every so many milliseconds, the first time that long from now. */
    void start (double milliseconds);
    void stop();
    bool isRunning() const { return period > 0; }

private:
    void refreshed();

    juce::Component& component;
    const std::function<void()> callback;
    juce::VBlankAttachment refresh;
    double period = 0, due = 0;
    bool isCalling = false;
};

} // namespace orvanta::platform
