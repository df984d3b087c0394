#pragma once

#include "Widgets/CaptionedWidget.h"
#include "Widgets/ItemList.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The combobox widget. Values and item ids count from 1. The first selection is announced asynchronously. */
class OrvantaComboBox : public CaptionedWidget, public UpdatableWidget
{
public:
    explicit OrvantaComboBox (const OrvantaGUIClass& descriptor);

    /** The colours, the items and the selection; listeners hear of a change asynchronously. A list of files stays
        as it is.
    */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    /** Selects the item that the value, truncated, counts to. For a value outside the list: none, or where the channel
        holds the item's text, the last item, as that is the text that the channel then holds.
    */
    void setValue (double value, juce::NotificationType notification);

    /** Lists the folder again and keeps the selected id, without notification. Does nothing for a list of texts. */
    void refreshFileList();

    const ItemList& getItemList() const { return itemList; }

    /** Named like the widget. */
    juce::ComboBox combo;

private:
    void layOutContent (juce::Rectangle<int> area) override { combo.setBounds (area); }
    void fill (juce::NotificationType notification);

    ItemList itemList;
    const bool sendsItemText;
};

} // namespace orvanta
