/*
 * Draws the part of the table that lies in the clip region, in a form chosen by how many pixels a
 * value gets. The scroll bar's visible range turns indices into x, and getScale() turns amplitudes
 * into y. paint() settles the horizontal span and rules out an empty table before it calls a
 * helper, and the helpers rely on both. The scrubber comes last, so that it tints what is already
 * drawn.
 */
#include "Widgets/GenTable/GenTable.h"

namespace orvanta
{
namespace
{

constexpr float outlineDarkening = 0.4f;

/** Narrower cells have no inside, and are drawn as steps. */
constexpr float narrowestCell = 7.0f;

} // namespace

void GenTable::paint (juce::Graphics& g)
{
    const auto columns = g.getClipBounds().getIntersection (getLocalBounds()).getHorizontalRange();

    // Without values, the highest index would be -1 and the helpers would read outside the array.
    if (getTableSize() == 0 || columns.isEmpty())
        return;

    // A width of 700 showing 100 values gives 7, just enough for cells; 1000 values give 0.7,
    // which calls for columns.
    const auto pixelsPerValue = getWidth() / scrollbar.getCurrentRangeSize();

    if (waveform)
    {
        g.setColour (tableColour);
        waveform->draw (g, getLocalBounds().withHeight (getDrawingHeight()).reduced (2), scrollbar.getCurrentRange());
    }
    else if (showsCells() && pixelsPerValue >= narrowestCell)
    {
        paintCells (g, columns);
    }
    else if (pixelsPerValue > 1)
    {
        paintOutline (g, columns);
    }
    else
    {
        paintColumns (g, columns);
    }

    paintScrubber (g);
}

/** The values that those columns show, and the one after them. There is always at least one. */
juce::Range<int> GenTable::getIndicesWithin (juce::Range<int> columns) const
{
    const auto indexAt = [this] (int x, int offset)
    { return juce::jlimit (0, tableValues.size() - 1, (int) getPositionAt ((float) x) + offset); };

    // At 4 pixels a value from the table's start, columns 8 to 17 give indices 2 to 5, returned as
    // 2 and 6 because the end is exclusive.
    return { indexAt (columns.getStart(), 0), indexAt (columns.getEnd(), 1) + 1 };
}

void GenTable::setFill (juce::Graphics& g) const
{
    if (! vuMode)
        return g.setColour (tableColour.withAlpha (0.2f));

    // The gradient spans the whole view and not the clip region, so a partial repaint matches the
    // colours around it.
    juce::ColourGradient gradient (juce::Colours::yellow, 0.0f, 0.0f, juce::Colours::red, (float) getWidth(),
                                   (float) getDrawingHeight(), false);
    gradient.addColour (0.5, juce::Colours::lime);
    g.setGradientFill (gradient);
}

void GenTable::paintCells (juce::Graphics& g, juce::Range<int> columns) const
{
    const auto indices = getIndicesWithin (columns);
    // Compared as a float, like the values: 0.7f is slightly less than the double 0.7, and its
    // cell would otherwise look off.
    const auto onValue = (float) getScale().range.getEnd();

    for (int i = indices.getStart(); i < indices.getEnd(); ++i)
    {
        const juce::Rectangle cell (getXOf (i), 0.0f, getXOf (i + 1) - getXOf (i), (float) getDrawingHeight());
        const auto corner = cell.getWidth() * 0.1f;

        g.setColour (tableColour.withAlpha (0.3f));
        g.drawRoundedRectangle (cell.reduced (2.0f), corner, 1.0f);

        if (tableValues[i] >= onValue)
        {
            g.setColour (tableColour.withAlpha (0.6f));
            g.fillRoundedRectangle (cell.reduced (3.0f), corner);
        }
    }
}

void GenTable::paintOutline (juce::Graphics& g, juce::Range<int> columns) const
{
    // With a margin, so that the sides of the shape lie outside a partial repaint.
    const auto indices = getIndicesWithin (columns.expanded (2));
    const auto scale = getScale();

    juce::Path path;
    // The shape starts and ends on the row of the minimum, so the fill lies between that row and
    // the values.
    path.startNewSubPath (getXOf (indices.getStart()), scale.rows.getEnd());

    for (int i = indices.getStart(); i < indices.getEnd(); ++i)
    {
        const auto y = scale.ampToPixel (tableValues[i]);
        path.lineTo (getXOf (i), y);

        // GEN 2 holds each value up to the next index, which draws steps. Other routines join
        // their values by slopes, and hold just the last one drawn.
        if (genRoutine == GenRoutine::values || i == indices.getEnd() - 1)
            path.lineTo (getXOf (i + 1), y);
    }

    path.lineTo (getXOf (indices.getEnd()), scale.rows.getEnd());
    path.closeSubPath();

    setFill (g);
    g.fillPath (path);

    if (! hasOnOffSteps)
    {
        g.setColour (tableColour.darker (outlineDarkening));
        g.strokePath (path, juce::PathStrokeType (1.0f, juce::PathStrokeType::beveled));
    }
}

/** With several values to a pixel, their extremes give the same picture as a path through them all, far sooner. */
void GenTable::paintColumns (juce::Graphics& g, juce::Range<int> columns) const
{
    const auto scale = getScale();
    // No lower limit is needed here, because paint() has cut the columns to the view.
    const auto indexAt = [this] (int x) { return std::min (tableValues.size() - 1, (int) getPositionAt ((float) x)); };

    juce::RectangleList<float> fill, outline;

    for (int x = columns.getStart(); x < columns.getEnd(); ++x)
    {
        // The count includes the first value of the next column, so neighbours share a value and
        // the outline has no gaps. At 2 values a pixel from the table's start, column 10 covers
        // 20, 21 and 22. At the table's end the count is still at least 1.
        const auto first = indexAt (x);
        const auto extremes =
            juce::FloatVectorOperations::findMinAndMax (tableValues.begin() + first, indexAt (x + 1) - first + 1);
        const auto top = scale.ampToPixel (extremes.getEnd()), bottom = scale.ampToPixel (extremes.getStart());

        fill.addWithoutMerging ({ (float) x, top, 1.0f, scale.rows.getEnd() - top });
        outline.addWithoutMerging ({ (float) x, top - 0.5f, 1.0f, bottom - top + 1.0f });
    }

    setFill (g);

    for (const auto& column : fill)
        g.fillRect (column);

    if (hasOnOffSteps)
        return;

    g.setColour (tableColour.darker (outlineDarkening));
    // Draws the bottom edge, which paintOutline() gets from stroking its closed path.
    g.fillRect ((float) columns.getStart(), scale.rows.getEnd() - 0.5f, (float) columns.getLength(), 1.0f);

    for (const auto& column : outline)
        g.fillRect (column);
}

void GenTable::paintScrubber (juce::Graphics& g) const
{
    constexpr float narrowest = 1.5f;

    // A fraction outside 0 to 1 hides the marker.
    if (! scrubberFraction || *scrubberFraction < 0 || *scrubberFraction > 1)
        return;

    const auto position = *scrubberFraction * getTableSize();
    // On a waveform the marker is a thin line centred on the position. Elsewhere it covers the
    // value's own width, 4 pixels at 4 pixels a value, but never less than 1.5.
    const auto width = waveform ? narrowest : std::max (narrowest, getXOf (position + 1) - getXOf (position));
    const juce::Rectangle marker (getXOf (position) - (waveform ? width / 2 : 0.0f), 0.0f, width,
                                  showsCells() ? (float) getDrawingHeight() : getScale().rows.getEnd());

    g.setColour (juce::Colours::lime.withAlpha (0.1f));
    g.fillRect (marker.getIntersection (getLocalBounds().toFloat()));
}

} // namespace orvanta
