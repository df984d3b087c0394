/*
 * Fills a combo box from an ItemList and selects by number. Item ids count from 1, and 0 means no
 * selection. The box must be filled before a value is set, because setValue() checks it against
 * the number of items.
 */
#include "Widgets/OrvantaComboBox.h"

#include "Platform/Numbers.h"

namespace orvanta
{

OrvantaComboBox::OrvantaComboBox (const OrvantaGUIClass& descriptor)
    : CaptionedWidget (descriptor, CaptionInsets::control),
      combo (getName()),
      itemList (descriptor),
      sendsItemText (descriptor.getStringProp (OrvantaIDs::channeltype).equalsIgnoreCase (OrvantaIDs::stringchannel))
{
    combo.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (combo);
    fill (juce::dontSendNotification);
    applyProperties (descriptor);
}

void OrvantaComboBox::applyProperties (const OrvantaGUIClass& descriptor)
{
    combo.setColour (juce::ComboBox::textColourId, descriptor.getColourProp (OrvantaIDs::fontcolour));
    combo.setColour (juce::ComboBox::backgroundColourId, descriptor.getColourProp (OrvantaIDs::colour));

    // Refills only if both lists are plain texts and differ; file lists are renewed by
    // refreshFileList().
    if (const ItemList changed (descriptor);
        ! itemList.listsFiles() && ! changed.listsFiles() && changed.read() != itemList.read())
    {
        itemList = changed;
        fill (juce::sendNotificationAsync);
    }

    setValue (descriptor.getNumProp (OrvantaIDs::value), juce::sendNotificationAsync);
}

void OrvantaComboBox::setValue (double value, juce::NotificationType notification)
{
    const auto id = platform::truncateToInt (value), numItems = combo.getNumItems();
    // With four items, 2.7 selects item 2, while 9 selects item 4 if the text is sent and nothing
    // otherwise.
    const auto otherwise = sendsItemText ? numItems : 0;
    combo.setSelectedId (id >= 1 && id <= numItems ? id : otherwise, notification);
}

void OrvantaComboBox::refreshFileList()
{
    if (! itemList.listsFiles())
        return;

    // Read before fill() clears it. The number is restored, not the name, so another file may now
    // be selected.
    const auto selectedId = combo.getSelectedId();
    fill (juce::dontSendNotification);
    setValue (selectedId, juce::dontSendNotification);
}

void OrvantaComboBox::fill (juce::NotificationType notification)
{
    combo.clear (notification);
    combo.addItemList (itemList.read(), 1);
}

} // namespace orvanta
