#pragma once

#include "Platform/Files.h"
#include "Plugin/PanelRig.h"
#include "Widgets/Table/OrvantaTable.h"

namespace orvanta::test
{

/** An instrument whose first widget is a table, and whose text is open in a minimal source editor. */
struct TableRig : PanelRig
{
    struct Source : InstrumentText
    {
        juce::String getAllText() const override { return text; }
        void setAllText (const juce::String& newText) override { text = newText; }
        void highlightLine (const juce::String& line) override { highlighted = line; }
        juce::Result saveInstrument (const juce::File& file) override { return platform::writeTextFile (file, text); }

        juce::String text, highlighted;
    };

    void openTable (const juce::String& identifiers, const juce::String& score)
    {
        open ("table bounds(0, 0, 390, 200), identchannel(\"id\"), " + identifiers, {}, score);
        source.text = instrument->getInstrumentText();
        instrument->codeEditor = &source;
    }

    OrvantaTableManager& manager() const { return layout<OrvantaTable> (1).tableManager; }
    Table& view (int index = 0) const { return *manager().getTables()[index]; }

    /** Whether Csound's table comes to hold about that value there. */
    [[nodiscard]] bool holds (int table, int index, double value)
    {
        return playUntil ([&] { return std::abs (instrument->getTable (table)[index] - value) < 0.03; });
    }

    /** Right-clicks the component with the real pointer, and picks the items from the menu and its submenus. Throws
        if the menu stays open.
    */
    void choose (juce::Component& target, juce::Point<int> position, const juce::StringArray& items)
    {
        test::pointAt (target, position, { "click", "3" });

        for (const auto& item : items)
            test::chooseFromMenu (item);

        if (! waitUntil ([] { return juce::Component::getNumCurrentlyModalComponents() == 0; }))
            throw std::runtime_error ("The menu stayed open");

        settle();
    }

    Source source;
};

} // namespace orvanta::test
