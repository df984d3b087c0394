#pragma once

#include "Widgets/ItemList.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The popupmenu widget. It is never shown: it holds the items that the panel offers on a right click. */
class OrvantaPopupMenu : public juce::Component
{
public:
    explicit OrvantaPopupMenu (const OrvantaGUIClass& descriptor) : items (ItemList (descriptor).read()) {}

    const juce::StringArray items;
};

} // namespace orvanta
