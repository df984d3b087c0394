#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** One bank of sound files, and the table that lists it. Each row stands for a GEN01 function table: bank 1 has
    the numbers from 50, bank 2 those from 100. Message thread only.
*/
class FunctionTableList final : private juce::TableListBoxModel
{
public:
    static constexpr int numbersPerBank = 50;

    /** The first bank is number 1. */
    explicit FunctionTableList (int bankNumber);

    /** Puts the file into every selected row, or into a new one if none is selected. It fails, with a text for the
        user, if the bank is full or the path cannot stand in a score statement.
    */
    [[nodiscard]] juce::Result put (const juce::File& file);

    /** The rows below move up, and so change their numbers. */
    void deleteSelected();

    /** The f-statement of each row. */
    juce::StringArray getFunctionTables() const;

    int getTableNumber (int row) const { return numbersPerBank * bankNumber + row; }

    juce::TableListBox listBox { "list" };

private:
    int getNumRows() override { return paths.size(); }
    void paintRowBackground (juce::Graphics&, int row, int width, int height, bool isSelected) override;
    void paintCell (juce::Graphics&, int, int, int, int, bool) override {}
    juce::Component* refreshComponentForCell (int row, int column, bool isSelected, juce::Component* existing) override;
    void cellClicked (int row, int column, const juce::MouseEvent&) override;
    void backgroundClicked (const juce::MouseEvent&) override { listBox.deselectAllRows(); }

    const int bankNumber;
    juce::StringArray paths;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FunctionTableList)
};

} // namespace orvanta
