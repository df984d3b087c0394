#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A dark list of names with tick boxes: the channels and the MIDI inputs of the audio settings.
    It only reports what the user asks for; the ticks change with the next setRows().
*/
class TickList : public juce::ListBox, private juce::ListBoxModel
{
public:
    struct Row
    {
        juce::String text;
        bool isTicked = false;
    };

    explicit TickList (const juce::String& textWhenEmpty);

    void setRows (std::vector<Row> newRows);

    /** The height that shows so many rows. */
    int getHeightForRows (int numRows) const { return numRows * getRowHeight() + 2 * getOutlineThickness(); }

    int getNumRows() override { return (int) rows.size(); }

    /** Called for a click on a row's box, a double click on its text, and Return. */
    std::function<void (int row)> onToggle;

    /** Without one, the selected row takes a tint of the look's highlight. */
    std::optional<juce::Colour> selectionColour;

    void paint (juce::Graphics& g) override;

private:
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool isSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& event) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent& event) override;
    void returnKeyPressed (int row) override;

    int getBoxColumnWidth() const { return getRowHeight() + 5; }
    void toggle (int row);

    const juce::String emptyText;
    std::vector<Row> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TickList)
};

} // namespace orvanta
