/*
 * Keeps the paths of one bank in row order and writes them out as score statements. A table number
 * is not stored but worked out from the row, so row 3 of bank 2 is table 103. Code that changes
 * paths must then call updateContent(), which has the list box ask again for the row count and the
 * row components.
 */
#include "Widgets/DirectoryList/FunctionTableList.h"

#include "LookAndFeel/Palette.h"
#include "Widgets/DirectoryList/listBoxItem.h"

namespace orvanta
{

FunctionTableList::FunctionTableList (int number) : bankNumber (number)
{
    constexpr int columnWidth = 400;
    const bool isFirst = bankNumber == 1;

    listBox.setModel (this);
    listBox.setMultipleSelectionEnabled (true);
    listBox.setColour (juce::ListBox::backgroundColourId, juce::Colours::black);
    listBox.getHeader().addColumn ("Function Tables", 1, columnWidth, isFirst ? 35 : 50, columnWidth);

    if (isFirst)
    {
        listBox.setColour (juce::ListBox::outlineColourId, juce::Colours::black);
        listBox.setOutlineThickness (1);
        listBox.setHeaderHeight (25);
    }
}

juce::Result FunctionTableList::put (const juce::File& file)
{
    // Separators are taken out before the check, so a backslash passes where it separates folders
    // and is refused where it is part of a name.
    const auto path = file.getFullPathName();

    // A score line has no escapes: these would end the name or the statement, or be taken for a folder's end.
    if (path.removeCharacters (juce::File::getSeparatorString()).containsAnyOf ("\"\r\n\\"))
        return juce::Result::fail ("Csound cannot load a path with a double quote, a backslash or a line break: "
                                   + path);

    if (listBox.getNumSelectedRows() == 0)
    {
        // The limit keeps the numbers of neighbouring banks apart: bank 1 ends at 99 and bank 2
        // begins at 100.
        if (paths.size() == numbersPerBank)
            return juce::Result::fail ("This bank is full. Add a bank, or select a row to replace its file.");

        paths.add (path);
    }

    // After an append this loop changes nothing, as no row is selected. Otherwise each selected
    // row gets the same path.
    for (int row = 0; row < paths.size(); ++row)
        if (listBox.isRowSelected (row))
            paths.set (row, path);

    listBox.updateContent();
    return juce::Result::ok();
}

void FunctionTableList::deleteSelected()
{
    // Going backwards keeps the rows still to be checked in place: with 1 and 3 selected, removing
    // 3 first leaves 1 where it was.
    for (int row = paths.size(); --row >= 0;)
        if (listBox.isRowSelected (row))
            paths.remove (row);

    // The selection is held by row number, and would now fall on rows that moved up.
    listBox.deselectAllRows();
    listBox.updateContent();
    listBox.repaint();
}

juce::StringArray FunctionTableList::getFunctionTables() const
{
    juce::StringArray statements;

    for (int row = 0; row < paths.size(); ++row)
        statements.add ("f " + juce::String (getTableNumber (row)) + " 0 0 1 \"" + paths[row] + "\" 0 4 1");

    return statements;
}

void FunctionTableList::paintRowBackground (juce::Graphics& g, int, int, int, bool isSelected)
{
    g.fillAll (isSelected ? palette::highlight : palette::panel);
}

juce::Component* FunctionTableList::refreshComponentForCell (int row, int, bool, juce::Component* existing)
{
    // The list box owns what this returns.
    auto* item = existing != nullptr ? static_cast<listBoxItem*> (existing) : new listBoxItem();
    // The cast above relies on this method creating no other type of cell component.
    item->show (getTableNumber (row), paths[row]);
    return item;
}

void FunctionTableList::cellClicked (int, int, const juce::MouseEvent& event)
{
    if (! event.mods.isPopupMenu())
        return;

    juce::PopupMenu menu;
    menu.setLookAndFeel (&listBox.getLookAndFeel());
    // The menu outlives this call. The list box is a member, so a null box means that this object
    // is gone too.
    menu.addItem ("Delete selected",
                  [this, box = juce::Component::SafePointer (&listBox)]
                  {
                      if (box != nullptr)
                          deleteSelected();
                  });
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (listBox));
}

} // namespace orvanta
