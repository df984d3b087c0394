/*
 * Holds the state behind a table's view: its values, amplitude range and visible range. Values
 * come in from the instrument through setWaveform(), or from a handle edit through applyEdit(),
 * which calls regenerate; both routes end in takeValues(). The scroll bar's length serves as the
 * table size, so nothing may depend on the new size before takeValues() has set it. The samples of
 * a sound file go to waveform, and tableValues then stays empty.
 */
#include "Widgets/GenTable/GenTable.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

constexpr int largestPlainTable = 22050;

/** The number that the author wrote: steps of 0.1 must not become steps of 0.100000001. */
double asWritten (float number)
{
    return std::isfinite (number) ? platform::toExactText (number).getDoubleValue() : 0.0;
}

} // namespace

GenTable::GenTable (int number, int signedGen, juce::Colour colour)
    : tableNumber (number),
      signedGenRoutine (signedGen),
      genRoutine (std::abs (signedGen)),
      tableColour (colour)
{
    // Nothing else creates the waveform, so the other methods test for it to recognise a sound
    // file.
    if (genRoutine == GenRoutine::soundFile)
        waveform.emplace();

    handleViewer.onEdit = [this] { return applyEdit(); };
    // The order matters: handleViewer covers the whole view, so the scroll bar has to be added
    // after it to lie on top and get the mouse.
    addAndMakeVisible (handleViewer);
    addAndMakeVisible (scrollbar);
}

//==============================================================================
void GenTable::setWaveform (juce::Array<float> values)
{
    // Read first, because takeValues() replaces the size. Handles that no longer fit the table are
    // rebuilt even in the middle of a drag.
    const auto sizeBefore = getTableSize();
    takeValues (std::move (values));

    // Or the next edit would bring back what the instrument has replaced. During a drag, its values lag behind.
    if (genRoutine == GenRoutine::values && (! handleViewer.isEditing() || getTableSize() != sizeBefore))
        handleViewer.setHandles (TableHandles::fromValues (tableValues));
}

void GenTable::takeValues (juce::Array<float> values)
{
    std::ranges::replace_if (
        values, [] (float value) { return ! std::isfinite (value); }, 0.0f);

    // A new length needs the zoom applied again; with the same length the visible range is left
    // alone.
    if (values.size() != getTableSize())
    {
        scrollbar.setLength (values.size());
        setZoomFactor (zoom);
    }

    repaint();

    if (waveform)
    {
        // This AudioBuffer constructor refers to the array's memory without copying it, and the
        // array ends with this call.
        auto* channel = values.data();
        return waveform->setSamples (values.isEmpty() ? juce::AudioBuffer<float>()
                                                      : juce::AudioBuffer<float> (&channel, 1, values.size()));
    }

    tableValues = std::move (values);

    // The exchange runs only for a table that is too large, so the message comes once per view,
    // and 22050 values still pass.
    if (tableValues.size() > largestPlainTable && ! std::exchange (hasReportedSize, true))
        reportLargeTableLater();

    // A constant table yields an empty range, so ampRange stays empty and is measured again with
    // the next values.
    if (ampRange.isEmpty())
    {
        const auto extremes = juce::Range<float>::findMinAndMax (tableValues.data(), tableValues.size());
        ampRange = { extremes.getStart(), extremes.getEnd() };
    }
}

void GenTable::reportLargeTableLater()
{
    juce::MessageManager::callAsync (
        [view = SafePointer (this)]
        {
            // The view may have been deleted before the message loop got here. Its look is also
            // fetched now, so it can come from a parent added in the meantime.
            if (view != nullptr)
                OrvantaUtils::showMessageLater ("Tables of sizes over 22050 samples should be created using GEN01",
                                                &view->getLookAndFeel());
        });
}

//==============================================================================
void GenTable::enableEditMode (const juce::StringArray& statementTokens)
{
    if (genRoutine == GenRoutine::exponentials || genRoutine == GenRoutine::lines)
        handleViewer.setHandles (TableHandles::fromSegments (statementTokens));
}

juce::Array<double> GenTable::getPfields() const
{
    if (genRoutine == GenRoutine::values)
        return handleViewer.getHandles().toValues();

    if (genRoutine == GenRoutine::exponentials || genRoutine == GenRoutine::lines)
        return handleViewer.getHandles().toSegments();

    return {};
}

bool GenTable::applyEdit()
{
    const bool isEditable =
        genRoutine == GenRoutine::values || genRoutine == GenRoutine::exponentials || genRoutine == GenRoutine::lines;

    // Without a way to make new values, the edit is accepted and the table stays as it is.
    if (! isEditable || regenerate == nullptr)
        return true;

    auto values = regenerate();

    // Nothing has been changed yet, so refusing the edit leaves the view's values and range
    // intact.
    if (values.isEmpty())
        return false;

    // The scale that stood in for a constant table's must not change under the pointer.
    ampRange = getScale().range;
    // This has to follow the line above, since takeValues() would measure an empty range afresh. A
    // table of 0.5 throughout keeps 0 to 0.5.
    takeValues (std::move (values));
    return true;
}

//==============================================================================
void GenTable::setAmpRanges (const juce::Array<float>& ranges)
{
    if (ranges.size() < 3)
        return;

    const auto max = asWritten (ranges[1]);

    // A minimum above the maximum is lowered to it. The range is then empty, which getScale()
    // replaces.
    if (ranges[2] == 0 || ranges[2] == (float) tableNumber)
        ampRange = { std::min (asWritten (ranges[0]), max), max };

    if (ranges.size() > 3)
    {
        // A step equal to the maximum leaves just off and on to choose from: 0, 1, 0, 1 makes the
        // values 0 and 1.
        quantise = asWritten (ranges[3]);
        hasOnOffSteps = quantise == max && max != 0;
    }

    repaint();
}

AmplitudeScale GenTable::getScale() const
{
    // Leaves room for the upper half of a handle.
    constexpr int top = 5;
    // At a height of 200 with the scroll bar shown, the drawing height is 175 and the rows run
    // from 5 to 180; without the bar they run from 5 to 195.
    const auto bottom = std::min (getDrawingHeight() + top, getHeight() - top);

    // A constant 0.5 becomes 0 to 0.5 and a constant -0.5 becomes -0.5 to 0. A constant 0 is still
    // empty after this, and gets 0 to 1 below.
    const auto range = ampRange.isEmpty() ? ampRange.getUnionWith (0.0) : ampRange;

    return { .range = range.isEmpty() ? juce::Range (0.0, 1.0) : range,
             .rows = { (float) top, (float) std::max (bottom, top + 1) },
             .quantise = quantise };
}

bool GenTable::showsCells() const
{
    return genRoutine == GenRoutine::values && hasOnOffSteps;
}

void GenTable::setVuMode (bool shouldUseGradient)
{
    vuMode = shouldUseGradient && genRoutine == GenRoutine::values;
    repaint();
}

//==============================================================================
void GenTable::setSampleRange (double start, double end)
{
    if (waveform)
        return;

    // Drops a start left by an earlier call that no zoom has used yet.
    zoomOrigin.reset();

    if (end > start)
        scrollbar.show (start, end - start);
    else
        zoomOrigin = start;

    repaint();
}

void GenTable::setZoomFactor (double factor)
{
    // Kept without the limit below, because takeValues() passes it in again when the size changes.
    zoom = factor;
    scrollbar.zoom (std::min (factor, waveform ? 0.99 : 0.9999));

    if (const auto origin = std::exchange (zoomOrigin, {}))
        scrollbar.centreOn (*origin + scrollbar.getLength() / 2);

    repaint();
}

void GenTable::scrollTo (double fraction)
{
    scrollbar.scrollTo (fraction * getTableSize());
    repaint();
}

void GenTable::setScrubberPos (double fraction, bool shouldFollow)
{
    constexpr double opening = 1.0 / 25;

    if (! std::isfinite (fraction))
        return;

    scrubberFraction = fraction;

    // Within the first 4% the view rests at the start of the table. After that it follows only if
    // zoomed in: 0.5 of 1000 values centres on 500.
    if (shouldFollow && fraction < opening)
        scrollbar.scrollTo (0);
    else if (shouldFollow && zoom > 0)
        scrollbar.centreOn (fraction * getTableSize());

    repaint();
}

//==============================================================================
void GenTable::showScrollbar (bool shouldShow, int buttonMargin)
{
    scrollbarShown = shouldShow;
    scrollbarMargin = buttonMargin;
    scrollbar.setVisible (shouldShow);
    // A change of margin does not alter this component's size, so JUCE would not call this by
    // itself.
    resized();
    repaint();
}

int GenTable::getDrawingHeight() const
{
    return std::max (0, getHeight() - (scrollbarShown ? controlStrip : 0));
}

void GenTable::resized()
{
    constexpr int scrollbarStrip = 20;

    handleViewer.setBounds (getLocalBounds());
    scrollbar.setBounds (
        getLocalBounds().removeFromBottom (scrollbarStrip).withTrimmedRight (scrollbarMargin).reduced (2));
}

} // namespace orvanta
