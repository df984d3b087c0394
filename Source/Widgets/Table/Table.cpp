/*
 * Draws one function table and converts between its values and pixels. setValues() stores the
 * values and reduces them to the extremes under each pixel column, which resized() works out again
 * because they depend on the width. In edit mode paint() shows the envelope through the handles;
 * otherwise it shows the extremes or, where there are fewer values than columns, the values one by
 * one.
 */
#include "Widgets/Table/Table.h"

namespace orvanta
{

Table::Table (int number, TableStyle drawStyle, juce::Colour colour)
    : tableNumber (number),
      style (drawStyle),
      tableColour (colour)
{
    // Clicks on cells are the manager's, so that a drag can run across several views.
    setInterceptsMouseClicks (! style.toggleMode, ! style.toggleMode);
}

juce::Colour Table::getDrawColour() const
{
    return onTop ? tableColour.withMultipliedSaturation (3.0f) : tableColour;
}

void Table::setTableNumber (int newNumber)
{
    // A view that already has this number keeps its values and handles.
    if (std::exchange (tableNumber, newNumber) == newNumber)
        return;

    handles.clear();
    editMode = false;
    statementText.clear();
    setValues ({});
}

void Table::setValues (juce::Array<float> values)
{
    tableValues = std::move (values);
    createAmpOverviews();

    if (style.toggleMode)
        createHandlesFromTable (numToggleCells);

    repaint();
}

void Table::setAmpRange (AmpRange newRange)
{
    if (newRange == ampRange)
        return;

    for (auto* handle : handles)
    {
        // Reading a row relies on the old range, so ampRange changes only after the loop. The
        // stored value comes first because rows are rounded. At a height of 200, row 50 in -1 to 1
        // means 0.5, which moves to row 75 in -2 to 2.
        const auto amp = handle->tableValue.value_or (convertPixelToAmp (handle->getY()));
        handle->setTopLeftPosition (handle->getX(), juce::roundToInt (newRange.getRow (amp, getHeight(), 0)));
    }

    ampRange = newRange;
    repaint();
}

void Table::setOnTop (bool isActive)
{
    onTop = isActive;
    setAlpha (onTop ? 1.0f : 0.7f);
    repaint();
}

float Table::convertAmpToPixel (double amp) const
{
    // In toggle mode the two ends of the range touch the edges; everything else is drawn with a
    // margin of a hundredth. At a height of 200 the top is row 0 in the first case and row 2 in
    // the second.
    const bool reachesEdge = style.toggleMode && (amp == ampRange.top || amp == ampRange.bottom);
    return ampRange.getRow (amp, getHeight(), reachesEdge ? 0 : 0.01);
}

double Table::convertPixelToAmp (double y) const
{
    return ampRange.getAmp (y, getHeight());
}

double Table::convertIndexToPixel (juce::int64 index) const
{
    return (double) index * getWidth() / std::max (1, getTableSize());
}

juce::int64 Table::convertPixelToIndex (double x) const
{
    // With 100 values over 400 pixels, x from 12 to just below 16 gives index 3. An x of 400 gives
    // 100, one past the last value, which createAmpOverviews() needs as an end.
    const auto index = (juce::int64) std::floor (x * getTableSize() / std::max (1, getWidth()));
    return std::clamp<juce::int64> (index, 0, getTableSize());
}

void Table::resized()
{
    createAmpOverviews();
}

void Table::createAmpOverviews()
{
    const juce::int64 size = getTableSize(), columns = getWidth();
    overview.clear();

    // With fewer values than columns, some columns would have no value to take extremes from.
    if (size < columns)
        return;

    for (juce::int64 column = 0; column < columns; ++column)
    {
        // Each column ends where the next begins, so no value is missed: 1000 values over 300
        // columns give 0 to 3, 3 to 6 and 6 to 10, ends excluded.
        const auto first = convertPixelToIndex ((double) column), end = convertPixelToIndex ((double) column + 1);
        overview.push_back (juce::Range<float>::findMinAndMax (tableValues.data() + first, (int) (end - first)));
    }
}

//==============================================================================
void Table::paint (juce::Graphics& g)
{
    if (editMode)
        paintEnvelope (g);
    else if (overview.empty())
        paintValues (g);
    else
        paintOverview (g);
}

void Table::paintValues (juce::Graphics& g) const
{
    constexpr float narrowestTickedStep = 4, tickReach = 3;

    const auto step = (float) convertIndexToPixel (1);
    const auto thickness = getLineThickness(), zeroRow = convertAmpToPixel (0);
    const auto colour = getDrawColour();

    for (int i = 0; i < getTableSize(); ++i)
    {
        // The value past the end reads as 0.
        const auto row = convertAmpToPixel (tableValues[i]), nextRow = convertAmpToPixel (tableValues[i + 1]);
        const auto x = (float) convertIndexToPixel (i);

        g.setColour (colour);
        g.drawLine (x, row, x + step, style.stepped ? row : nextRow, thickness);

        if (! style.stepped && step > narrowestTickedStep)
            g.drawVerticalLine ((int) (x + step), nextRow - tickReach, nextRow + tickReach);

        if (style.stepped && style.filled)
        {
            g.setColour (colour.darker (0.7f));
            g.fillRect (x, row < zeroRow ? row + thickness : zeroRow - thickness, step, std::abs (zeroRow - row));
        }
    }
}

void Table::paintOverview (juce::Graphics& g) const
{
    constexpr int longestShadedTable = 4096;
    constexpr float shortestColumn = 0.4f;

    const auto zeroRow = convertAmpToPixel (0);
    const auto colour = getDrawColour();

    const auto getRows = [this] (size_t column)
    {
        // The last column has no successor, so it is joined to itself.
        const auto amps = overview[std::min (column, overview.size() - 1)];
        return juce::Range<float>::between (convertAmpToPixel (amps.getStart()), convertAmpToPixel (amps.getEnd()));
    };

    for (size_t column = 0; column < overview.size(); ++column)
    {
        // Each column reaches to the next, so that a steep line has no gaps.
        const auto own = getRows (column), next = getRows (column + 1);
        // Rows 10 to 20 followed by 30 to 40 are drawn as 10 to 30; followed by 2 to 6, they are
        // drawn as 6 to 20.
        auto rows = juce::Range (std::min (own.getStart(), next.getEnd()), std::max (own.getEnd(), next.getStart()));
        // A flat column has no height of its own. It gets 0.4 pixels plus the line thickness, 1.9
        // in all for a view that is not on top.
        rows = rows.expanded ((std::max (0.0f, shortestColumn - rows.getLength()) + getLineThickness()) / 2);

        g.setColour (colour);
        g.drawVerticalLine ((int) column, rows.getStart(), rows.getEnd());

        if (getTableSize() <= longestShadedTable)
        {
            g.setColour (colour.withAlpha (0.1f));
            g.drawVerticalLine ((int) column, std::min (rows.getEnd(), zeroRow), std::max (rows.getEnd(), zeroRow));
        }
    }
}

void Table::paintEnvelope (juce::Graphics& g) const
{
    g.setColour (style.toggleMode ? getDrawColour() : getDrawColour().darker (0.9f));
    juce::Path path;

    for (const auto* handle : handles)
    {
        const bool isFirst = handle == handles.getFirst();
        // Bars after the first are a pixel narrower than their handles, which leaves a gap between
        // neighbours.
        const juce::Rectangle bar (handle->getX(), handle->getY(), std::max (0, handle->getWidth() - (isFirst ? 0 : 1)),
                                   std::max (0, getHeight() - 1));
        auto point = handle->getBounds().getCentre().toFloat();

        if (style.filled)
            g.fillRect (bar);

        if (isFirst)
        {
            path.startNewSubPath (point);
            continue;
        }

        if (hasCells())
            point.x = (float) handle->getX() + 1;

        // The line first runs level to the new x, so that the old amplitude holds until the
        // breakpoint, and then goes straight up or down.
        if (style.stepped)
            path.lineTo (point.x, path.getCurrentPosition().y);

        path.lineTo (point);
    }

    if (! style.filled)
        g.strokePath (path, juce::PathStrokeType (2));
}

} // namespace orvanta
