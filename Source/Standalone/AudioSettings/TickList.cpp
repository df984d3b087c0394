#include "Standalone/AudioSettings/TickList.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{

TickList::TickList (const juce::String& textWhenEmpty) : emptyText (textWhenEmpty)
{
    setModel (this);
    setOutlineThickness (1);
    setColour (backgroundColourId, palette::panel);
    setColour (juce::ToggleButton::tickColourId, palette::lightText);
}

void TickList::setRows (std::vector<Row> newRows)
{
    rows = std::move (newRows);
    updateContent();
    repaint();
}

void TickList::paint (juce::Graphics& g)
{
    ListBox::paint (g);

    if (! rows.empty())
        return;

    g.setColour (juce::Colours::grey);
    g.setFont (13.0f);
    g.drawText (emptyText, getLocalBounds().withHeight (getHeight() / 2), juce::Justification::centred);
}

void TickList::paintListBoxItem (int index, juce::Graphics& g, int width, int height, bool isSelected)
{
    g.fillAll (palette::panel);

    if (! juce::isPositiveAndBelow (index, rows.size()))
        return;

    if (isSelected)
        g.fillAll (
            selectionColour.value_or (findColour (juce::TextEditor::highlightColourId).withMultipliedAlpha (0.3f)));

    const auto& row = rows[(size_t) index];
    auto area = juce::Rectangle (width, height).toFloat();
    const auto side = 0.75f * area.getHeight();
    const auto box = area.removeFromLeft ((float) getBoxColumnWidth()).withSizeKeepingCentre (side, side);

    getLookAndFeel().drawTickBox (g, *this, box.getX(), box.getY(), side, side, row.isTicked, true, true, false);

    g.setFont (0.6f * area.getHeight());
    g.setColour (palette::lightText.withAlpha (row.isTicked ? 1.0f : 0.6f));
    g.drawText (row.text, area, juce::Justification::centredLeft);
}

void TickList::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (event.x < getBoxColumnWidth())
        toggle (row);
}

void TickList::listBoxItemDoubleClicked (int row, const juce::MouseEvent& event)
{
    if (event.x >= getBoxColumnWidth())
        toggle (row);
}

void TickList::returnKeyPressed (int row)
{
    toggle (row);
}

void TickList::toggle (int row)
{
    if (juce::isPositiveAndBelow (row, rows.size()) && onToggle)
        onToggle (row);
}

} // namespace orvanta
