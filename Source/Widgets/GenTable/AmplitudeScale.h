#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta
{

/** How a view's amplitudes lie on its pixel rows. Neither the range nor the rows are ever empty. */
struct AmplitudeScale
{
    juce::Range<double> range { 0.0, 1.0 };

    /** From the row of the maximum down to that of the minimum. */
    juce::Range<float> rows { 0.0f, 1.0f };

    /** The step between the amplitudes that the mouse can choose; there are no steps unless it is above 0. */
    double quantise = 0;

    /** Amplitudes beyond the range lie on its edge. */
    float ampToPixel (double amp) const
    {
        return rows.getStart()
               + rows.getLength() * (float) ((range.getEnd() - range.clipValue (amp)) / range.getLength());
    }

    /** The amplitude of the nearest step. Steps are counted down from the maximum. */
    double pixelToAmp (float y) const
    {
        auto depth = range.getLength() * (rows.clipValue (y) - rows.getStart()) / rows.getLength();

        if (quantise > 0 && y < rows.getEnd())
            depth = std::ceil (depth / quantise - 0.5) * quantise;

        // Steps that should add up to 0 leave a rounding error.
        const auto amp = range.clipValue (range.getEnd() - depth);
        return std::abs (amp) < range.getLength() * 1.0e-12 ? 0.0 : amp;
    }
};

} // namespace orvanta
