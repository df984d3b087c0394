/*
 * Checks parts of the editor that work without a full panel: the split view, the reading of
 * instrument names, the two consoles and the shortcut list. Each test builds its component
 * directly and compares sizes, text or stored settings with fixed values.
 */
#include "Editor/Consoles.h"
#include "Editor/DocumentLines.h"
#include "Editor/ShortcutsPanel.h"
#include "Editor/SplitComponent.h"
#include "Settings/Settings.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

TEST (Split, KeepsItsBarWhereItWasPutAsFarAsThatFits)
{
    juce::Component top, bottom;
    SplitComponent split (top, bottom, false);
    split.setSize (600, 800);
    split.SetSplitBarPosition (300);
    // The bar is 8 thick, so the lower part starts at 300 + 8 and keeps 800 - 308 = 492.
    EXPECT_EQ (bottom.getBounds(), juce::Rectangle (0, 308, 600, 492));

    // Each row continues from the one before. At height 250 the bar is pushed to 250 - 8 = 242,
    // yet at 800 it returns to the 300 it was given. Gravity 0.5 passes on half of the 200 gained:
    // 300 + 100 = 400. Gravity 7 leaves it there.
    for (const auto& [gravity, height, position] :
         { std::tuple (0.0, 1000, 300), { 0.0, 250, 242 }, { 0.0, 800, 300 }, { 0.5, 1000, 400 }, { 7.0, 900, 400 } })
    {
        split.SetSplitBarGravity (gravity);
        split.setSize (600, height);
        EXPECT_EQ (top.getHeight(), position);
    }

    split.SetVerticalSplit (true);
    EXPECT_EQ (top.getBounds(), juce::Rectangle (0, 0, 400, 900));

    // Child 2 is the bar, after the two parts.
    MouseGesture drag (*split.getChildComponent (2), { 1, 1 });
    drag.dragTo ({ 5000, 1 });
    EXPECT_EQ (bottom.getBounds(), juce::Rectangle (600, 0, 0, 900));
    // Going back to the starting point of the drag restores 400, so being stopped at the edge must
    // not shift the drag.
    drag.dragTo ({ 1, 1 }).release();
    EXPECT_EQ (split.GetSplitBarPosition(), 400);

    juce::Component parent;
    parent.setSize (30, 40);
    parent.addChildComponent (split);
    split.SetFitToParent (true);
    split.SetSplitBarThickness (50);
    EXPECT_EQ (split.GetSplitBarThickness(), 28);
}

TEST (InstrumentLines, GiveTheNameWithoutAnyOfCsoundsComments)
{
    for (const auto& [line, name] : { std::pair ("instr Commented ; a comment", "Commented"),
                                      { "instr Commented // a comment", "Commented" },
                                      { "instr Commented/* a comment */", "Commented" },
                                      { "  instr 2, Pad /* the pads */ // both", "2, Pad" },
                                      { "instr 2,/* a */Pad", "2, Pad" },
                                      { "instr Open /* runs on below", "Open" },
                                      { "instr 1;2", "1" } })
        EXPECT_EQ (lines::getInstrumentName (line), juce::String (name)) << line;

    // A commented-out line gives no value at all, which differs from an empty name.
    EXPECT_EQ (lines::getInstrumentName ("; instr 1"), std::nullopt);
}

TEST (Console, ShowsTheNewestOutputAndRestsWithoutNews)
{
    CsoundOutputComponent console;
    console.setSize (500, 200);
    auto& view = console.textEditor;

    view.appendOutput ("one\n");
    view.appendOutput ("two\n");
    EXPECT_EQ (view.getCaretPosition(), 8);

    view.setCaretPosition (2);
    // Output equal to what is already shown must not move the caret of someone reading.
    view.setOutput ("one\ntwo\n");
    EXPECT_EQ (view.getCaretPosition(), 2);

    // The limit falls inside a two-byte character.
    view.setOutput (juce::String::repeatedString (juce::String::fromUTF8 ("ééééééé \n"), 5000) + "end");
    // The oldest text is cut, and the character split by the limit goes entirely, which leaves one
    // byte less than the capacity.
    EXPECT_EQ (view.getText().getNumBytesAsUTF8(), ConsoleText::capacityInBytes - 1);
    EXPECT_TRUE (view.getText().endsWith ("\nend"));
}

TEST (Console, SetsTheDebuggersVariablesInColumns)
{
    CsoundDebuggerComponent console;
    console.setDebugText ("\nBreakpoint at instr 1\n--- \n \n VarName:k1\t value=2 varType[k] \n"
                          " VarName:SAVeryLongName\t value=\"a b\" x X");

    // Columns are 20 wide: "VarName:k1" has 10 characters and gets 10 spaces. A longer field is
    // not cut and touches the next one. Blank lines, spaces inside quotes and a fourth field are
    // dropped.
    EXPECT_EQ (console.textEditor.getText(), "Breakpoint at instr 1\n--- \n"
                                             "VarName:k1          value=2             varType[k]          \n"
                                             "VarName:SAVeryLongNamevalue=\"ab\"          x                   ");
}

TEST (Shortcuts, StoresEditedRowsAndIsEmptyWithoutAny)
{
    auto& settings = *appProperties->getUserSettings();
    // Merely opening the panel must not write an empty entry to the settings.
    EXPECT_EQ (ShortcutsPanel().getHeight(), 0);
    EXPECT_FALSE (settings.containsKey (SettingKeys::keyboardShortcutXmlData));

    settings.setValue (SettingKeys::keyboardShortcutXmlData, R"(<KEYS save="ctrl s" open="ctrl o"/>)");

    {
        ShortcutsPanel panel;
        EXPECT_EQ (panel.getHeight(), 40);
        findComponent<juce::TextPropertyComponent> (panel, [] (auto& row) { return row.getName() == "open"; })
            ->setText ("F3");
    }

    // Read after the panel is gone; the row that was not edited must still be there.
    const auto stored = settings.getXmlValue (SettingKeys::keyboardShortcutXmlData);
    EXPECT_EQ (stored->getStringAttribute ("save"), "ctrl s");
    EXPECT_EQ (stored->getStringAttribute ("open"), "F3");
}

} // namespace
} // namespace orvanta::test
