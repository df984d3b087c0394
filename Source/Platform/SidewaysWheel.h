#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta::platform
{

/** While it exists, the program's windows hear a sideways wheel: X reports its turns as the pointer's buttons 6 and
    7, which JUCE 7 ignores, and this hands each on as a horizontal turn of the wheel to the window under the pointer.
    Without a display, or without the X input extension, it does nothing. Message thread only.
*/
class SidewaysWheel
{
public:
    SidewaysWheel();
    ~SidewaysWheel();

private:
    struct Connection;
    static void takeTurnsBeforeJuceEvents();

    /** The wheel's connection while there is one. */
    static inline const Connection* openConnection = nullptr;

    std::unique_ptr<Connection> connection;

    JUCE_DECLARE_NON_COPYABLE (SidewaysWheel)
};

} // namespace orvanta::platform
