#pragma once

#include "Widgets/CaptionedWidget.h"
#include "Widgets/Table/OrvantaTableManager.h"

namespace orvanta
{

/** The table widget: function tables that can be reshaped with breakpoint handles. Message thread only. */
class OrvantaTable final : public CaptionedWidget
{
public:
    /** It starts without views: place it, then call addTables(). */
    explicit OrvantaTable (const OrvantaGUIClass& descriptor);

    /** Adds an empty view for each of the descriptor's tables. The listener hears of their edits. */
    void addTables (const OrvantaGUIClass& descriptor, juce::ChangeListener& listener);

    static juce::Array<int> getTableNumbers (const OrvantaGUIClass& descriptor);

    OrvantaTableManager tableManager;

private:
    void layOutContent (juce::Rectangle<int> area) override { tableManager.setBounds (area); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaTable)
};

} // namespace orvanta
