#pragma once

#include "Widgets/GenTable/AmplitudeScale.h"
#include "Widgets/GenTable/HandleViewer.h"
#include "Widgets/SampleScrollBar.h"
#include "Widgets/Soundfiler/Waveform.h"

namespace orvanta
{

/** The GEN routines that a view treats in a way of their own. */
namespace GenRoutine
{
constexpr int soundFile = 1, values = 2, exponentials = 5, lines = 7, sines = 10;
}

/** The view of one function table, drawn and edited as suits its GEN routine. Positions are indices into the table.
    Any number, and any table down to an empty one, is safe. Message thread only.
*/
class GenTable final : public juce::Component
{
public:
    /** The height that a view keeps free for its scroll bar and the buttons beside it. */
    static constexpr int controlStrip = 25;

    GenTable (int number, int signedGen, juce::Colour colour);

    const int tableNumber, signedGenRoutine, genRoutine;
    const juce::Colour tableColour;

    /** Shows the values that the instrument holds. The visible range stays while the size does. */
    void setWaveform (juce::Array<float> values);

    /** Makes the handles of GEN 5 and 7 from the table's f-statement. Those of GEN 2 follow its values. */
    void enableEditMode (const juce::StringArray& statementTokens);

    /** The arguments of the GEN routine that the handles describe; none unless that is 2, 5 or 7. */
    juce::Array<double> getPfields() const;

    /** Called after each edit of a GEN 2, 5 or 7 table, to make the table from getPfields(). It returns the new
        values, or none to have the edit undone.
    */
    std::function<juce::Array<float>()> regenerate;

    /** Takes the minimum, the maximum, the table that they are for (0 for any) and, optionally, the quantise step.
        A view without a range takes that of its values.
    */
    void setAmpRanges (const juce::Array<float>& ranges);

    void setVuMode (bool shouldUseGradient);

    /** An end that is not after the start changes nothing, but has the next zoom count from that start. */
    void setSampleRange (double start, double end);

    void setZoomFactor (double factor);

    /** These take a fraction of the table's length. */
    void scrollTo (double fraction);
    void setScrubberPos (double fraction, bool shouldFollow);

    /** The margin is the width to keep free at the right of the bar. */
    void showScrollbar (bool shouldShow, int buttonMargin);

    int getTableSize() const { return (int) scrollbar.getLength(); }
    const juce::Array<float>& getValues() const { return tableValues; }
    AmplitudeScale getScale() const;
    bool showsCells() const;
    float getXOf (double position) const { return (float) scrollbar.toX (position, getWidth()); }
    double getPositionAt (float x) const { return scrollbar.toPosition (x, getWidth()); }

    void paint (juce::Graphics&) override;
    void resized() override;

    HandleViewer handleViewer { *this };
    SampleScrollBar scrollbar;

private:
    void takeValues (juce::Array<float> values);
    bool applyEdit();
    void reportLargeTableLater();
    int getDrawingHeight() const;

    // GenTablePainting.cpp
    juce::Range<int> getIndicesWithin (juce::Range<int> columns) const;
    void setFill (juce::Graphics&) const;
    void paintCells (juce::Graphics&, juce::Range<int> columns) const;
    void paintOutline (juce::Graphics&, juce::Range<int> columns) const;
    void paintColumns (juce::Graphics&, juce::Range<int> columns) const;
    void paintScrubber (juce::Graphics&) const;

    /** A sound file has a waveform in place of values. */
    juce::Array<float> tableValues;
    std::optional<Waveform> waveform;

    juce::Range<double> ampRange;
    double quantise = 0.01, zoom = 0;
    std::optional<double> scrubberFraction, zoomOrigin;
    int scrollbarMargin = 0;
    bool hasOnOffSteps = false, vuMode = false, scrollbarShown = true, hasReportedSize = false;
};

} // namespace orvanta
