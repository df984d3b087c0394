#pragma once

#include "Language/OrvantaGUIClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A second base for a component that an instrument can change through its identifier channel.

    Any number is safe in the descriptor, and applying an unchanged one is cheap. Like all else of a widget, this is
    for the message thread only.
*/
class UpdatableWidget
{
public:
    virtual ~UpdatableWidget() = default;

    /** Applies a changed descriptor: its properties, its bounds in whole pixels, and its visibility. */
    void update (const OrvantaGUIClass& descriptor);

    /** Applies the colours, texts and shapes alone, for a caller that places and shows the widget itself. */
    virtual void applyProperties (const OrvantaGUIClass& descriptor) = 0;
};

} // namespace orvanta
