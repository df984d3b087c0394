#pragma once

#include <algorithm>

namespace orvanta
{

/** The amplitudes at the bottom and the top of a table's view. They differ, but either may be the greater. */
struct AmpRange
{
    double bottom = -1, top = 1;

    /** The pixel row of an amplitude, where the range spans the height less that share of it at either end.
        The row is never far outside the view.
    */
    float getRow (double amp, int height, double margin) const
    {
        const auto depth = (top - amp) / (top - bottom);
        return (float) (std::clamp (margin + depth * (1 - 2 * margin), 0.0, 2.0) * height);
    }

    /** The amplitude of a row, where the range spans the whole height; never outside the range. */
    double getAmp (double row, int height) const
    {
        return bottom + std::clamp (1 - row / std::max (1, height), 0.0, 1.0) * (top - bottom);
    }

    bool operator== (const AmpRange&) const = default;
};

} // namespace orvanta
