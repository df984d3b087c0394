#pragma once

#include "Widgets/Table/Table.h"

namespace orvanta
{

/** Holds the table widget's views, stacked or laid over each other in one amplitude range. It draws the grid behind
    them, turns clicks into toggles, and owns the right-click menu. Message thread only.
*/
class OrvantaTableManager final : public juce::Component
{
public:
    struct Options
    {
        /** Unless its ends differ, the range starts at 0 and widens to hold all values ever shown. */
        AmpRange ampRange { 0, 0 };

        /** The number of rows that share the height; 0 lays the views over each other. */
        int numStackedRows = 0;

        bool readOnly = false;
    };

    explicit OrvantaTableManager (Options);

    /** Adds an empty view, which becomes the active one. It takes its size from the manager's present size. */
    Table& addTable (int tableNumber, TableStyle, juce::Colour);

    /** In the order in which they were added, whichever is in front. */
    const juce::OwnedArray<Table>& getTables() const { return tables; }

    /** Gives one of getTables() its values. A single value, or none, leaves it as it is. */
    void fillTable (int index, juce::Array<float> values);

    /** Shows the present values of the listed tables, each in its own view. If one of them has no view, the views
        are given to the listed tables in order.
    */
    void showTables (const juce::Array<int>& tableNumbers, const std::function<juce::Array<float> (int)>& getValues);

    /** Makes one of its views the active one. */
    void tableToTop (Table&);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    AmpRange getAmpRange() const;
    void paintCellGrid (juce::Graphics&) const;
    void paintAmpLines (juce::Graphics&) const;

    /** Toggles the cells under the pointer and, for a click, the handles of the active view in its column. */
    void toggleAt (const juce::MouseEvent&, bool isClick);
    void showMenu();

    const Options options;
    juce::OwnedArray<Table> tables;

    /** As the menu lists them; the last is the active one. */
    juce::Array<Table*> menuOrder;

    juce::Range<double> extremes;

    /** The state that the first cell of this press took, which a drag gives to all the cells that it meets. */
    std::optional<bool> strokeTurnsOn;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaTableManager)
};

} // namespace orvanta
