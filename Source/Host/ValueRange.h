#pragma once

#include "Language/OrvantaGUIClass.h"

#include <optional>

namespace orvanta
{

/** The values that an interactive widget can take. Any thread.

    Whatever gives a widget its value (its line, a host's parameter, a stored state, a snapshot, an identifier channel,
    OSC, the instrument's own write into its channel) passes it through hold() or limit(), so the instrument gets, and
    reads back, only what its widgets can show.
*/
struct ValueRange
{
    static constexpr double largest = std::numeric_limits<float>::max();

    double lowest = -largest, highest = largest;

    /** A combo box, a button and a check box show whole numbers only: an item, a text, on or off. */
    bool isWhole = false;

    /** A combo box's items (or none chosen), a button's or a check box's 0 and 1, a slider's or a number box's range
        as it shows it, or else the descriptor's range.
    */
    static ValueRange of (const OrvantaGUIClass& descriptor, int numItems);

    /** A finite value held to the range. A whole one is truncated as its widget truncates it to show it, so that 0.5
        is off, as a check box draws it, and stays off when stored.
    */
    double hold (double value) const;

    /** The value held to the range. Nothing for a number that is not finite: no widget can show it, and Csound's
        opcodes cannot play on from it.
    */
    std::optional<float> limit (double value) const;
};

} // namespace orvanta
