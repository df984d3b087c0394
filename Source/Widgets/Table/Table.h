#pragma once

#include "Widgets/Table/AmpRange.h"
#include "Widgets/Table/OrvantaEnvelopeHandleComponent.h"
#include "Widgets/Table/TableStyle.h"

namespace orvanta
{

/** The view of one function table in the table widget: its values or, once it has handles, the envelope through them.

    It never talks to Csound. Each edit ends in a change message, whose listener finds the command in eventText.
    Message thread only.
*/
class Table final : public juce::Component, public juce::ChangeBroadcaster
{
public:
    using Handle = OrvantaEnvelopeHandleComponent;

    /** The commands. */
    static constexpr const char* updateFunctionTable = "updateFunctionTable";
    static constexpr const char* overwriteFunctionTable = "overwriteFunctionTable";
    static constexpr const char* writeNewFunctionTable = "writeNewFunctionTable";

    Table (int tableNumber, TableStyle style, juce::Colour colour);

    int getTableNumber() const { return tableNumber; }
    int getTableSize() const { return tableValues.size(); }
    const TableStyle& getStyle() const { return style; }
    juce::Colour getDrawColour() const;

    /** Makes this the view of another table, dropping the old one's values and handles. */
    void setTableNumber (int newNumber);

    /** The values must be finite. On/off cells are made anew from them; other handles stay as they are. */
    void setValues (juce::Array<float> values);

    /** Handles move so as to keep their amplitudes. */
    void setAmpRange (AmpRange newRange);

    /** The active view is the one that the widget's menu acts on. It is drawn bolder. */
    void setOnTop (bool isActive);
    bool isOnTop() const { return onTop; }

    float convertAmpToPixel (double amp) const;
    double convertPixelToAmp (double y) const;

    /** The left edge of a table index's stretch of pixels, and the index whose stretch holds an x. The values, their
        overview and the handles all go by these, so that a breakpoint lands on the index that the pointer left it on.
    */
    double convertIndexToPixel (juce::int64 index) const;
    juce::int64 convertPixelToIndex (double x) const;

    //==============================================================================
    // TableHandles.cpp

    /** Replaces the handles by ones sampled from the values, and shows the envelope. Does nothing without values. */
    void createHandlesFromTable (int segments);

    /** From left to right. */
    const juce::OwnedArray<Handle>& getHandles() const { return handles; }
    bool isInEditMode() const { return editMode; }

    Handle& addHandle (juce::Point<int> position, int width);
    void removeHandle (Handle*);

    /** Null at either end. */
    Handle* getPreviousHandle (const Handle*) const;
    Handle* getNextHandle (const Handle*) const;

    /** Sends the handles under a pixel column to the top edge, or to the bottom if they are at the top. Given toTop,
        they go to that edge wherever they are. Returns whether the last went to the top; nothing if none is there.
    */
    std::optional<bool> toggleMinMaxAmp (int x, std::optional<bool> toTop);

    /** The GEN -16 f-statement of the envelope. */
    juce::String makeStatement() const;

    /** Whether a click with these keys adds a handle, which is then all that it does. */
    bool clickAddsHandle (juce::ModifierKeys keys) const;

    void sendCommand (const juce::String& command);
    void mouseDown (const juce::MouseEvent&) override;

    //==============================================================================
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::String eventText;

    /** For the listener: the statement of the last edit, until it has been written into the score. */
    juce::String statementText;

private:
    static constexpr int numToggleCells = 16;

    void createAmpOverviews();
    float getLineThickness() const { return onTop ? 3.0f : 1.5f; }
    bool hasCells() const { return style.fixedHandles && style.stepped; }

    /** A cell's breakpoint is its left edge, a dot's its middle, where the envelope is drawn through it. */
    int getBreakpointX (const Handle&) const;

    void paintValues (juce::Graphics&) const;
    void paintOverview (juce::Graphics&) const;
    void paintEnvelope (juce::Graphics&) const;

    int tableNumber;
    TableStyle style;
    const juce::Colour tableColour;
    AmpRange ampRange;
    bool onTop = false, editMode = false;

    juce::Array<float> tableValues;

    /** The extremes under each pixel column; empty if there are fewer values than columns. */
    std::vector<juce::Range<float>> overview;

    juce::OwnedArray<Handle> handles;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Table)
};

} // namespace orvanta
