#pragma once

#include "Widgets/GenTable/GenTable.h"
#include "Widgets/GenTable/RoundButton.h"
#include "Widgets/ZoomButton.h"

namespace orvanta
{

/** The views of a gentable, laid over each other or stacked, with the buttons that zoom them and choose among them.
    All of them zoom and scroll together. Message thread only.
*/
class TableManager final : public juce::Component
{
public:
    TableManager();

    /** Adds an empty view, and its button. */
    GenTable& addTable (int tableNumber, int signedGen, juce::Colour colour);

    const juce::OwnedArray<GenTable>& getTables() const { return tables; }

    /** The first view of that table, or null. */
    GenTable* getTableFromFtNumber (int tableNumber) const;

    /** Takes a list in which each inner list names tables that share the height, from the top down. */
    void configTableSizes (const juce::var& config);

    void bringTableToFront (int tableNumber);

    /** As GenTable::setAmpRanges(), for the table that the third number names, or for all if that is 0. */
    void setAmpRanges (const juce::Array<float>& ranges);

    /** A negative factor hides the zoom buttons and the scroll bars instead. */
    void setZoomFactor (double factor);

    void setRange (double startSample, double endSample);

    /** Marks a position in one table, and the same fraction of the others. */
    void setScrubberPos (double position, int tableNumber);

    void resized() override;

private:
    void showTable (int tableNumber, bool shouldShow);
    void stack (const juce::Array<juce::var>& group, int buttonMargin);

    juce::OwnedArray<GenTable> tables;
    juce::OwnedArray<RoundButton> tableButtons;
    ZoomButton zoomIn { ZoomButton::Direction::in }, zoomOut { ZoomButton::Direction::out };

    juce::Array<juce::var> tableConfig;
    double zoomValue = 0;
    bool showZoomButtons = true;
};

} // namespace orvanta
