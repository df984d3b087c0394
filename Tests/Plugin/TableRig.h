#pragma once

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

    Source source;
};

} // namespace orvanta::test
