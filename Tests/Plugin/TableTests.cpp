/*
 * Drives a table widget with simulated mouse gestures, commands and channel messages, then checks
 * its handles, its f-statement, Csound's own table and the source text. An edit starts in a view,
 * becomes a statement, reaches Csound while blocks play, and goes into the source on command. A
 * test calls openTable first, since that builds the instrument and attaches the editor. The last
 * test needs no instrument and runs the score text functions on plain strings.
 */
#include "Plugin/ScoreText.h"
#include "Plugin/TableRig.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

using test::MouseGesture;
constexpr int shift = juce::ModifierKeys::shiftModifier;

struct TableWidget : testing::Test, test::TableRig
{
    // The press is at the handle's own origin, so the drag target in its coordinates is also the
    // distance moved. The handle is looked up by its current index, which shifts when handles are
    // added or deleted.
    void dragHandle (int index, juce::Point<int> by)
    {
        MouseGesture (*view().getHandles()[index], {}).dragTo (by).release();
        settle();
    }

    void command (const char* text)
    {
        view().sendCommand (text);
        settle();
    }

    // Keeps playing until the text turns up, as a message may reach the console some blocks after
    // its command.
    bool consoleSays (const char* text)
    {
        return playUntil ([&] { return instrument->getCsoundOutput().contains (text); });
    }
};

TEST_F (TableWidget, HandlesKeepTheirOrderAndReshapeCsoundsTable)
{
    openTable ("tablenumber(1), amprange(-2, 2)", "f1 0 1024 -7 0 1024 0");
    view().createHandlesFromTable (4);
    // A reference to the live array, so the checks and the deleting loop below see handles come
    // and go. Four segments need five handles, one at each boundary.
    const auto& handles = view().getHandles();
    ASSERT_EQ (handles.size(), 5);

    // Far above the view, so the value stops at the top of the range, 2. In the statement each
    // segment is a start value, a length and a shape; index 128 lies halfway from 0 to 2 and holds
    // 1.
    dragHandle (1, { 0, -500 });
    EXPECT_EQ (view().statementText, "f1 0 1024 -16 0 256 0 2 256 0 0 256 0 0 256 0 0");
    EXPECT_TRUE (holds (1, 256, 2) && holds (1, 128, 1) && holds (1, 800, 0));

    // Handle 1 is pulled past its neighbour and below the view: it must stop one pixel before
    // handle 2 and at the lowest position, 195. The first handle can't leave x 0.
    dragHandle (1, { 500, 500 });
    dragHandle (0, { 50, 0 });
    EXPECT_EQ (handles[1]->getPosition(), juce::Point (handles[2]->getX() - 1, 195));
    EXPECT_EQ (handles[0]->getX(), 0);

    // A shift-click adds a handle. Its x of 20 lies between the first two handles, so the new one
    // takes index 1 and moves the rest up.
    MouseGesture (view(), { 20, 50 }, juce::ModifierKeys::leftButtonModifier | shift);
    EXPECT_EQ (handles[1]->getBounds().getCentreX(), 20);
    EXPECT_EQ (handles[1]->getY(), 50);

    while (! handles.isEmpty())
        MouseGesture (*handles[0], {}, juce::ModifierKeys::rightButtonModifier | shift).release();

    // With no handle left, one value still follows the -16, but no length or shape.
    EXPECT_EQ (view().makeStatement(), "f1 0 1024 -16 2");
}

TEST_F (TableWidget, EachCellOfAStackSwitchesItsOwnValue)
{
    openTable ("tablenumber(1, 2), drawmode(5, 5), stack(1), amprange(0, 1)", "f1 0 16 -2 1\nf2 0 16 -2 1");
    juce::Array<float> expected = instrument->getTableFloats (2);

    // A cell is 390 / 16, about 24 pixels wide, so 10 pixels past its left edge is inside it: cell
    // 7 starts near 170 and is clicked at 180. The y of 150 is in the lower half, where table 2 is
    // stacked. Cell 7 comes twice, to switch on and off again.
    for (const auto cell : { 1, 7, 15, 0, 7 })
    {
        MouseGesture (manager(), { cell * 390 / 16 + 10, 150 }).release();
        expected.set (cell, 1 - expected[cell]);
        EXPECT_TRUE (playUntil ([&] { return instrument->getTableFloats (2) == expected; })) << cell;
    }

    EXPECT_EQ (view (0).statementText, "");

    openTable ("tablenumber(1), drawmode(5), readonly(1)", "f1 0 16 -2 1");
    MouseGesture (manager(), { 10, 150 }).release();
    EXPECT_EQ (view().getHandles()[0]->getY(), 0);
}

TEST_F (TableWidget, ADragGivesEveryCellThatItMeetsTheStateOfTheFirst)
{
    openTable ("tablenumber(1), drawmode(5), amprange(0, 1)", "f1 0 4 -2 0 1 0 0");

    const auto becomes = [&] (juce::Array<float> expected)
    { return playUntil ([&] { return instrument->getTableFloats (1) == expected; }); };

    // Cells are 97.5 pixels wide. The press turns cell 0 on, and the move to 51 stays in that cell
    // and must not switch it back. Cell 1 is on already and stays on, and cell 2 is turned on.
    MouseGesture (manager(), { 50, 100 }).dragTo ({ 51, 100 }).dragTo ({ 150, 100 }).dragTo ({ 250, 100 }).release();
    EXPECT_TRUE (becomes ({ 1.0f, 1.0f, 1.0f, 0.0f }));

    MouseGesture (manager(), { 150, 100 }).dragTo ({ 151, 101 }).release();
    EXPECT_TRUE (becomes ({ 1.0f, 0.0f, 1.0f, 0.0f }));
}

TEST_F (TableWidget, NewValuesGoToTheirOwnViewWhicheverIsInFront)
{
    openTable ("tablenumber(1, 2)", "f1 0 16 10 1\nf2 0 32 10 1\nf3 0 8 10 1");
    manager().tableToTop (view (0));

    instrument->messageQueue.addTableStatement ("f2 0 64 10 1", 2);
    settle();

    // Both messages name tables that are already shown, so each view keeps its table, even when
    // the single number 2 comes while view 0 shows table 1.
    for (const auto* message : { "tablenumber(1, 2)", "tablenumber(2)" })
    {
        chnset ("id", message);
        EXPECT_EQ (view (0).getTableSize(), 16);
        EXPECT_EQ (view (1).getTableSize(), 64);
    }

    // Neither view shows table 3, so the first view takes it.
    chnset ("id", "tablenumber(3)");
    EXPECT_EQ (view (0).getTableNumber(), 3);
    EXPECT_EQ (view (0).getTableSize(), 8);
}

TEST_F (TableWidget, WritingBackChangesOneLineAndNeverBlanksIt)
{
    openTable ("tablenumber(1)", "f 1  0\t1048576 10 1");
    const auto before = source.text;
    view().createHandlesFromTable (1);

    command (Table::overwriteFunctionTable);
    EXPECT_EQ (source.text, before);
    EXPECT_TRUE (consoleSays ("no new edit"));

    // The edit has to outlast the two refusals that follow, first with no editor and then with a
    // table size that doesn't match, because the later overwrite still writes it.
    dragHandle (0, { 0, -500 });
    instrument->codeEditor = nullptr;
    command (Table::overwriteFunctionTable);
    EXPECT_TRUE (consoleSays ("not open in the source editor"));

    instrument->codeEditor = &source;
    source.text = before.replace ("1048576", "8");
    command (Table::overwriteFunctionTable);
    EXPECT_TRUE (consoleSays ("no f-statement"));

    source.text = before;
    // The first command replaces the line and uses up the edit. The other two then have no new
    // edit to write, so the source must hold one replaced line and no added one.
    command (Table::overwriteFunctionTable);
    command (Table::overwriteFunctionTable);
    command (Table::writeNewFunctionTable);
    EXPECT_EQ (source.highlighted, "f1 0 1048576 -16 1 1048576 0 0");
    EXPECT_EQ (source.text, before.replace ("f 1  0\t1048576 10 1", source.highlighted));
    EXPECT_TRUE (consoleSays ("!!Orvanta has overwritten score f-statement!!"));
}

TEST_F (TableWidget, OddTablesAndSizesGiveFiniteStatements)
{
    // Missing, of one value, zero, constant, huge, and shorter than the number of segments.
    const auto* score = "f2 0 -1 -2 5\nf3 0 16 -2 0\nf4 0 4 -7 3 4 3\nf5 0 4 -2 1e300 -1e38 1e38\nf6 0 2 -2 1 2";
    juce::String gui;

    // Gives 5 sizes x 6 tables x 6 modes = 180 widgets, some with no width, no height or neither.
    for (const auto* bounds : { "0, 0", "1, 1", "300, 0", "0, 90", "300, 90" })
        for (int table = 1; table <= 6; ++table)
            for (int mode = 0; mode <= 5; ++mode)
                gui << "table bounds(0, 0, " << bounds << "), tablenumber(" << table << "), drawmode(" << mode << ")\n";

    open (gui, {}, score);

    for (int i = 1; i < panel->layoutComps.size(); ++i)
    {
        auto& widget = layout<OrvantaTable> (i);
        auto& table = *widget.tableManager.getTables()[0];
        // Painted before and after the handles exist, since both states must cope with these sizes
        // and values.
        widget.createComponentSnapshot (widget.getLocalBounds());
        table.createHandlesFromTable (32);
        widget.createComponentSnapshot (widget.getLocalBounds());

        // The 32 segments are limited to the table's size: 16 values give 17 handles, not 33.
        EXPECT_EQ (table.getHandles().size(), table.getTableSize() > 0 ? table.getTableSize() + 1 : 0);
        // Past the leading f, the one letter allowed is the e of an exponent, so "nan" or "inf"
        // would fail here.
        EXPECT_TRUE (table.makeStatement().substring (1).containsOnly ("0123456789 .e+-")) << table.makeStatement();
    }
}

TEST_F (TableWidget, ALongTableIsDrawnToItsLastValue)
{
    openTable ("tablenumber(1), tablecolour(\"red\")", "f1 0 1024 -7 0 1000 0 0 1 24 1");
    const auto picture = manager().createComponentSnapshot (manager().getLocalBounds());
    // The table jumps to 1 at index 1000, which is x 381 of 390. Pixel 388 is therefore in the
    // raised end and 370 is before it.
    EXPECT_EQ (picture.getPixelAt (388, 2), juce::Colours::red);
    EXPECT_NE (picture.getPixelAt (370, 2), juce::Colours::red);
}

TEST (ScoreText, OnlyTheScoresOwnStatementIsReplaced)
{
    // The head and tail hold decoys: a score tag inside a comment, and f1 statements before and
    // after the real score.
    const juce::String head = "<CsInstruments>\r\n; see <CsScore>\r\nf1 0 16 x\r\n</CsInstruments>\r\n<CsScore> x\r\n";
    const juce::String tail = "</CsScore>\r\nf1 0 16 10 1\r\n";

    const std::pair<const char*, const char*> cases[] = {
        { "f1 0 16 10 1\r\nf1 0 16 10 2\n", "NEW\r\nf1 0 16 10 2\n" },
        { "\t f \t1.0\t0   16 10 1  ; sine\n", "\t NEW  ; sine\n" },
        { "i1 0 1 \"/*\"\rf1 0 -16 2 1", "i1 0 1 \"/*\"\rNEW" },
        { "     ; f1 0 16 10 1\n// f1 0 16 10 1\n/*\nf1 0 16 10 1\n*/\n", nullptr },
        { "f11 0 16 10 1\nf1 0 160 10 1\nf1\ni1 0 16 ;f\n\"", nullptr },
    };

    for (const auto& [score, expected] : cases)
        EXPECT_EQ (scoreText::replaceTable (head + score + tail, 1, 16, "NEW").value_or ("none"),
                   expected != nullptr ? head + expected + tail : "none");

    // The new line goes below the whole line of the opening tag, whose trailing text stays in
    // place, and takes over its line ending.
    EXPECT_EQ (scoreText::insertStatement (head + tail, "NEW"), head + "NEW\r\n" + tail);

    for (const auto* text : { "", "f1 0 16\n", "<CsScore></CsScore>\n" })
        EXPECT_FALSE (scoreText::insertStatement (text, "NEW") || scoreText::replaceTable (text, 1, 16, "NEW"));
}

} // namespace
} // namespace orvanta
