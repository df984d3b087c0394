#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** What can be edited of a table: the breakpoints of GEN 5 and 7, or one bar for each value of GEN 2. They are kept
    in the table's own units, not in pixels, so that an edit changes nothing but what it touches.
*/
struct TableHandles
{
    struct Handle
    {
        /** An index into the table; a whole number. */
        double position;
        double amp;

        /** It moves only up and down, and its menu does not delete it. */
        bool fixedPos = false;

        bool operator== (const Handle&) const = default;
    };

    /** The breakpoints of a GEN 5 or 7 f-statement, at the height to which a positive GEN number rescales them. */
    static TableHandles fromSegments (const juce::StringArray& statementTokens);

    static TableHandles fromValues (const juce::Array<float>& values);

    /** An amplitude, then a length and an amplitude for each further breakpoint. */
    juce::Array<double> toSegments() const;

    /** The amplitudes, without the zeros at the end that GEN 2 adds by itself. */
    juce::Array<double> toValues() const;

    /** Adds a breakpoint between its neighbours, and returns its index. */
    size_t insert (double position, double amp);

    /** Moves a breakpoint, but no nearer to a neighbour than the gap, and not out of a table of that size. */
    void move (size_t index, double position, double amp, double gap, int tableSize);

    bool operator== (const TableHandles&) const = default;

    /** In the order of their positions. */
    std::vector<Handle> list;
};

} // namespace orvanta
