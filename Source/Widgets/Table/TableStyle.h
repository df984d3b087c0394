#pragma once

#include <array>
#include <cstddef>

namespace orvanta
{

/** How a Table is drawn and edited. */
struct TableStyle
{
    /** Handles are rectangles that keep their x, and none can be added. */
    bool fixedHandles = false;

    /** Steps instead of straight lines. */
    bool stepped = false;

    /** The area under the values or the envelope is filled. */
    bool filled = false;

    /** The handles are on/off cells, and are there from the start. */
    bool toggleMode = false;

    /** The style that a drawmode() number selects; plain lines for an unknown one. */
    static constexpr TableStyle forDrawMode (int mode)
    {
        constexpr std::array<TableStyle, 6> styles { {
            {},
            { .stepped = true },
            { .fixedHandles = true },
            { .fixedHandles = true, .stepped = true },
            { .fixedHandles = true, .stepped = true, .filled = true },
            { .fixedHandles = true, .stepped = true, .filled = true, .toggleMode = true },
        } };

        return (size_t) mode < styles.size() ? styles[(size_t) mode] : TableStyle();
    }
};

} // namespace orvanta
