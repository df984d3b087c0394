/*
 * Runs keys, wheel turns and direct calls against the main editor of an off-screen panel and
 * compares the outcome with text in which | marks the caret or the selection. Most tests feed a
 * table of rows to `expectEdit`, which loads the row, acts, compares, then undoes and redoes. The
 * rows of a table share one editor, so a mode switched on before the table holds for its later
 * rows too, while each load replaces the text and the caret.
 */
#include "Editor/EditorFixtures.h"
#include "Language/OrvantaUtils.h"

namespace orvanta::test
{
namespace
{

// `before` and `after` use the | marks of `load` and `getMarkedText`; `keys` is a list in the form
// that `pressKeys` splits at commas.
struct KeyCase
{
    const char* before;
    const char* keys;
    const char* after;
};

struct Editing : EditorPanel
{
    /** Also checks that one undo brings the text back, and one redo the edit. */
    void expectEdit (const juce::String& before, const std::function<void()>& edit, const juce::String& after)
    {
        SCOPED_TRACE (before);
        load (before);
        edit();
        EXPECT_EQ (getMarkedText(), after);

        // A single undo must cover the whole row, even one with several keys. Where a row changes
        // no text, it must not undo the load either. The marks are stripped because the caret
        // after an undo is not checked.
        pressKeys (editor, "ctrl + z");
        EXPECT_EQ (editor.getAllText(), before.removeCharacters ("|"));
        pressKeys (editor, "ctrl + shift + z");
        EXPECT_EQ (editor.getAllText(), after.removeCharacters ("|"));
    }

    void expectKeys (std::initializer_list<KeyCase> cases)
    {
        for (const auto& row : cases)
            expectEdit (
                row.before, [&] { pressKeys (editor, row.keys); }, row.after);
    }

    // Calls the wheel handler directly with a made-up event at the editor's origin. A negative
    // `deltaY` scrolls down; with ctrl held, a positive one enlarges the font.
    void turnWheel (float deltaY, juce::ModifierKeys keys = {})
    {
        const auto now = juce::Time::getCurrentTime();
        editor.mouseWheelMove ({ juce::Desktop::getInstance().getMainMouseSource(),
                                 {},
                                 keys,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 &editor,
                                 &editor,
                                 now,
                                 {},
                                 now,
                                 0,
                                 false },
                               { 0, deltaY, false, false, false });
    }
};

TEST_F (Editing, ReturnAndTabIndent)
{
    // Return copies the leading tabs but drops a space that follows them, and opens its line after
    // a selection without deleting it. Tab without a selection fills up to the next multiple of
    // four, so "a" gets three spaces. With a selection it indents every touched line, even one
    // where the selection ends at column 0.
    expectKeys ({ { "\t\t a|", "return", "\t\t a\n\t\t|" },
                  { "    a|b", "return", "    a\n    |b" },
                  { " |ab|\r\nc", "return", " ab\r\n |\r\nc" },
                  { "a|", "tab", "a   |" },
                  { "a\nb|b\nc\n|d\ne", "tab", "a\n|\tbb\n\tc\n\td|\ne" },
                  { "\t\t|a\r\n  b\n\tc|\r\n\td", "shift + tab", "|\ta\r\n  b\nc|\r\n\td" },
                  { "\ta|", "shift + tab", "\ta|" } });
}

TEST_F (Editing, DeletesCharactersWordsAndSelections)
{
    // A \r\n goes as one character. With a selection, ctrl + backspace removes just the selection,
    // not the word before it.
    expectKeys ({ { "a    |", "backspace", "a   |" },
                  { "a\r\n|b", "backspace", "a|b" },
                  { "a|\r\nb", "delete", "a|b" },
                  { "|a", "backspace", "|a" },
                  { "a|", "delete", "a|" },
                  { "a1 oscili|, 2", "ctrl + backspace", "a1 |, 2" },
                  { "a1 |oscili, 2", "ctrl + delete", "a1 |, 2" },
                  { "one t|wo th|ree", "ctrl + backspace", "one t|ree" },
                  { "a|bc|d", "'xy'", "axy|d" } });
}

TEST_F (Editing, ArrowsLeaveFromTheEdgesOfTheSelection)
{
    // A plain arrow collapses the selection to the edge on its side. With shift, left moves the
    // start and right moves the end, so the two together widen "cd" to "bcde".
    expectKeys ({ { "ab|cd|ef", "cursor left", "ab|cdef" },
                  { "ab|cd|ef", "cursor right", "abcd|ef" },
                  { "ab|cd|ef", "shift + cursor left, shift + cursor right", "a|bcde|f" },
                  { "a|\r\nb", "cursor right", "a\r\n|b" },
                  { "one two|", "ctrl + shift + cursor left", "one |two|" } });
}

TEST_F (Editing, ColumnEditActsOnEveryLineOfTheBlock)
{
    editor.enableColumnEditMode (true);

    // A line shorter than the column is padded first: "d" becomes "d X" for an insertion at column
    // 2. At column 0, backspace and cursor left do nothing, so the block never reaches the line
    // above.
    expectKeys ({ { "ab|c\nd\r\nef|g\nh", "'X'", "abX|c\nd X\r\nefX|g\nh" },
                  { "ab|c\nef|g", "backspace", "a|c\ne|g" },
                  { "ab|c\nef|g", "delete", "ab|\nef|" },
                  { "|abc\n|efg", "backspace", "|abc\n|efg" },
                  { "x\n|abc\n|efg", "cursor left, 'X'", "x\nX|abc\nX|efg" },
                  { "a|\nb|cdef", "cursor right, cursor right, 'X'", "a  X|\nbcdX|ef" },
                  { "a|b", "'X'", "aX|b" } });

    // Both rows receive the whole text, although its line break pushes the second row down by one.
    // The caret ends after the first copy.
    expectEdit (
        "a|b\nc|d", [&] { editor.insertTextAtCaret ("1\n2"); }, "a1\n2|b\nc1\n2d");
}

TEST_F (Editing, TogglesCommentsOnlyOnTheSelectedLines)
{
    // Each line toggles by itself, so one call can comment "aa" and uncomment ";bb"; empty lines
    // stay empty. Unlike with tab, a line where the selection ends at column 0 is left out.
    const std::pair<const char*, const char*> cases[] = { { "endin\nen|din\nendin", "endin\n;endin|\nendin" },
                                                          { "a|a\r\n\r\n;b|b\r\naa", ";aa\r\n\r\nbb|\r\naa" },
                                                          { "|a\n|a", ";a|\na" },
                                                          { "|", "|" } };

    for (const auto& row : cases)
        expectEdit (
            row.first, [&] { editor.toggleComments(); }, row.second);
}

TEST_F (Editing, LeavesTheWindowsKeysAlone)
{
    load ("|a|");

    // A false return lets the key travel on to the parent components. The events carry a
    // character, so an editor that typed it would change the text checked below.
    for (const auto c : { '[', ']', '1' })
        EXPECT_FALSE (editor.keyPressed ({ c, juce::ModifierKeys::ctrlModifier, c }));

    EXPECT_EQ (getMarkedText(), "|a|");
}

TEST_F (Editing, HighlightsATextOrNothing)
{
    load ("a\r\nb\r\nc|");
    // The search text has \n where the document has \r\n, and must still match.
    panel.highlightLine ("b\nc");
    EXPECT_EQ (getMarkedText(), "a\r\n|b\r\nc|");

    // A text that is not found collapses the selection to its start; an empty one sends the caret
    // to the top.
    panel.highlightLine ("missing");
    EXPECT_EQ (getMarkedText(), "a\r\n|b\r\nc");

    panel.highlightLine ({});
    EXPECT_EQ (getMarkedText(), "|a\r\nb\r\nc");
}

TEST_F (Editing, GivesTheInstrumentAroundTheCaret)
{
    load ("sr = 1\n; pad\ninstr 2\nout a1|\nendin\ninstr 3");
    // The comment directly above the instr line belongs to the instrument, while the header line
    // before it does not.
    EXPECT_EQ (editor.getInstrumentText(), "; pad\ninstr 2\nout a1\nendin\n");
    // The temporary copy loses that comment, and its own number 2 gives way to 999.
    EXPECT_EQ (editor.getTempChannelInstr(), "event_i \"i\", 999.999, 0, .1\ninstr 999\nout a1\nendin\n");

    load ("sr = 1|\ninstr 2");
    EXPECT_EQ (editor.getInstrumentText(), "");
}

TEST_F (Editing, NoTextIsDrawnWhereAnEditDoesNotRepaint)
{
    // The line has to be wider than the 900 pixel panel, so that its text would run into the strip
    // of the scroll bar.
    load ("|" + juce::String::repeatedString ("W", 300));
    editor.resized(); // lays the lines out now, not on a later message

    const auto scrollBarPlace = editor.getLocalBounds().removeFromRight (editor.getScrollbarThickness());
    const auto image = editor.createComponentSnapshot (scrollBarPlace.withHeight (editor.getLineHeight()));

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getARGB(), EditorTheme::chosen().background.getARGB());
}

TEST_F (Editing, TheWheelScrollsAndZoomsWithinBounds)
{
    load (numberedLines (100));
    turnWheel (-1);
    turnWheel (0);
    EXPECT_EQ (editor.getFirstLineOnScreen(), 10);

    turnWheel (1, juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (editor.getFont().getHeight(), 14.0f);

    // The order matters: 8 comes last because the new editor below must start at the stored
    // height. The 110 turns outnumber the 92 points between the limits, so the font has to stop at
    // each.
    for (const auto limit : { 100, 8 })
    {
        for (int i = 0; i < 110; ++i)
            turnWheel (limit == 8 ? -1.0f : 1.0f, juce::ModifierKeys::ctrlModifier);

        EXPECT_EQ (editor.getFont().getHeight(), (float) limit);
        EXPECT_EQ (OrvantaUtils::getPreference (appProperties.get(), SettingKeys::fontSize), limit);
    }

    EXPECT_EQ (CsoundCodeEditorComponenet ("csound", document, &tokeniser).getFont().getHeight(), 8.0f);
}

} // namespace
} // namespace orvanta::test
