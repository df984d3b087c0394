/*
 * Drives the whole panel through keys, buttons and direct calls, and checks text, files, tabs,
 * search, opcode help, breakpoints and snippets. The fixture gives each test a fresh document and
 * panel. Where a test is about messages, a `MessageLog` listens to the panel; its `take` also runs
 * the message loop, so it has to come before checks on anything that happens asynchronously.
 */
#include "Editor/EditorFixtures.h"
#include "Editor/Snippets.h"
#include "Settings/Settings.h"

namespace orvanta::test
{
namespace
{

using Texts = juce::StringArray;

TEST_F (EditorPanel, SetAllTextIsOneUnsavedEditThatKeepsViewAndLineEnds)
{
    const auto original = numberedLines (500).replace ("\n", "\r\n").replace ("line 400\r\n", "line 400\n");
    load (original);
    editor.scrollToLine (200);

    // The same text with other line ends does not count as a change, so there is nothing to save
    // or undo.
    panel.setAllText (numberedLines (500));
    EXPECT_FALSE (panel.hasUnsavedChanges());
    EXPECT_FALSE (document.getUndoManager().canUndo());

    panel.setAllText (numberedLines (500).replace ("line 3\n", "three\nmore\n"));
    EXPECT_EQ (panel.getAllText(), original.replace ("line 3\r\n", "three\r\nmore\r\n"));
    EXPECT_EQ (editor.getFirstLineOnScreen(), 200);
    EXPECT_TRUE (panel.hasUnsavedChanges());

    editor.undo();
    EXPECT_EQ (panel.getAllText(), original);
    EXPECT_FALSE (panel.hasUnsavedChanges());
}

TEST_F (EditorPanel, SetAllTextTurnsAnyTextIntoAnyOther)
{
    // The fixed seed makes a failing round repeatable.
    juce::Random random (7);

    for (int round = 0; round < 1000; ++round)
    {
        // Each round starts from the result of the one before, so the rounds cover changes between
        // many pairs of texts, to and from empty ones too.
        const auto before = panel.getAllText();
        juce::String wanted;

        // Gives 0 to 7 characters, half of them line breaks on average, so repeated and empty
        // lines are common.
        for (int i = random.nextInt (8); --i >= 0;)
            wanted += "ab\n\n"[random.nextInt (4)];

        panel.setAllText (wanted);
        // Stops at the first mismatch, because later rounds would start from a wrong text.
        ASSERT_EQ (panel.getAllText(), wanted) << before;
    }
}

TEST_F (EditorPanel, KnowsWhetherTheTextDiffersFromItsFile)
{
    const TempFolder folder;
    const auto file = folder.write ("a.csd", "one\r\n");
    ASSERT_TRUE (panel.openInstrument (file));

    pressKeys (editor, "'x'");
    // The folder does not exist, so the save fails; the panel must then keep both its unsaved
    // state and its old file.
    EXPECT_TRUE (panel.saveInstrument (folder["missing/a.csd"]).failed());
    EXPECT_TRUE (panel.hasUnsavedChanges());
    EXPECT_EQ (panel.getInstrumentFile(), file);

    ASSERT_TRUE (panel.saveInstrument (file).wasOk());
    EXPECT_EQ (file.loadFileAsString(), "xone\r\n");
    EXPECT_FALSE (panel.hasUnsavedChanges() || panel.hasFileChangedOnDisk());

    // As many edits as at the save, but other ones.
    pressKeys (editor, "ctrl + z, 'y'");
    EXPECT_TRUE (panel.hasUnsavedChanges());

    folder.write ("a.csd", "two\n");
    EXPECT_TRUE (panel.hasFileChangedOnDisk());

    // Loading the file's new content is itself an edit that can be undone, which the undo below
    // relies on.
    panel.loadInstrument (file, "two\n");
    EXPECT_FALSE (panel.hasUnsavedChanges());
    editor.undo();
    EXPECT_EQ (panel.getAllText(), "yone\r\n");

    // Without the redo the text would differ from the file anyway, and the last check would not
    // show that a deleted file alone makes the text unsaved.
    editor.redo();
    file.deleteFile();
    EXPECT_TRUE (panel.hasUnsavedChanges());
}

TEST_F (EditorPanel, TabsOfOneNameShowAndCloseTheirOwnFiles)
{
    const TempFolder folder;
    load ("main");

    for (const juce::String name : { "a", "b", "c" })
        panel.addNewFile (folder.write (name + "/x.txt", name));

    // Finds a tab by its place, since all three files are called x.txt. The files start at index
    // 2, so index 3, at x = 20 + 103 * 3 = 329, is "b", and after "b" is closed it is "c".
    const auto tabAt = [&] (int index)
    {
        return findComponent<FlatButton> (panel, [&] (auto& tab)
                                          { return tab.getPosition() == juce::Point (20 + 103 * index, 2); });
    };

    MouseGesture (*tabAt (3), {}).release();
    EXPECT_EQ (panel.getCurrentEditor().getAllText(), "b");
    // The panel's own text remains that of the main editor, whichever tab is in front.
    EXPECT_EQ (panel.getAllText(), "main");

    EXPECT_TRUE (panel.closeCurrentFile());
    EXPECT_EQ (panel.getCurrentEditor().getAllText(), "a");

    MouseGesture (*tabAt (3), {}).release();
    EXPECT_EQ (panel.getCurrentEditor().getAllText(), "c");

    // Adding a file that is already open brings its tab forward instead of making a second one.
    panel.addNewFile (folder["a/x.txt"]);
    EXPECT_EQ (panel.getCurrentEditor().getAllText(), "a");
    EXPECT_EQ (tabAt (4), nullptr);

    press (panel, "Csound code");
    EXPECT_FALSE (panel.closeCurrentFile());
    EXPECT_TRUE (editor.isVisible());
}

TEST_F (EditorPanel, SectionTabsAndInstrumentButtonsLeadToTheirLines)
{
    load (";\n<Orvanta>\n</Orvanta>\n<CsoundSynthesizer>\ninstr 10\na1 subinstr 1\n\tinstr 1\ninstr 2 ; bass\n");
    EXPECT_EQ (panel.getOrvantaSectionRange(), juce::Range (0, 2));

    for (const auto& [button, line] :
         { std::pair ("Csound code", 3), { "Orvanta code", 1 }, { "2 ; bass", 7 }, { "1", 6 } })
    {
        press (panel, button);
        EXPECT_EQ (editor.getCaretPos().getLineNumber(), line) << button;
        // The line must reach the top of the view even though the whole text would fit into it.
        EXPECT_EQ (editor.getFirstLineOnScreen(), line) << button;
    }

    const auto& third = getChild<FlatButton> (panel, "2 ; bass");
    EXPECT_EQ (third.getY(), 56);
    EXPECT_LE (third.getRight(), getChild<Gutter> (panel).getX());
}

//==============================================================================
struct Search : EditorPanel
{
    void fillIn (const juce::String& search, const juce::String& replacement)
    {
        getChild<juce::TextEditor> (panel, "SearchEditor").setText (search);
        getChild<juce::TextEditor> (panel, "ReplaceWithEditor").setText (replacement);
    }

    juce::String afterPressing (const juce::String& button)
    {
        press (panel, button);
        return getMarkedText();
    }
};

TEST_F (Search, GoesRoundTheOccurrences)
{
    load ("|ab Ab ab");
    fillIn ("ab", {});

    // The search minds the case, so it passes over "Ab"; after the last occurrence it starts again
    // from the top.
    for (const auto* expected : { "|ab| Ab ab", "ab Ab |ab|", "|ab| Ab ab" })
        EXPECT_EQ (afterPressing ("SearchButton"), expected);

    EXPECT_EQ (panel.findText ("zz"), -1);
    EXPECT_EQ (getMarkedText(), "|ab| Ab ab");
}

TEST_F (Search, ReplaceOnceTouchesOnlyOccurrences)
{
    // The selected word is not an occurrence, so it must survive both an empty search and the
    // first real replacement.
    load ("|keep| ab ab ab");
    fillIn ({}, "x");
    EXPECT_EQ (afterPressing ("ReplaceOnceButton"), "|keep| ab ab ab");

    fillIn ("ab", "");

    // Each press replaces one occurrence and selects the next. Once none is left, a further press
    // changes nothing.
    for (const auto* expected : { "keep  |ab| ab", "keep   |ab|", "keep   |", "keep   |" })
        EXPECT_EQ (afterPressing ("ReplaceOnceButton"), expected);

    editor.undo();
    EXPECT_EQ (panel.getAllText(), "keep   ab");
}

TEST_F (Search, ReplaceAllIsOnePassAndOneUndoStep)
{
    // The é takes two bytes in UTF-8, so byte offsets and character offsets differ from there on;
    // the mixed line ends must survive as well.
    const auto original = juce::String::fromUTF8 ("é aa\r\nb\na oscili");
    MessageLog log (panel);
    load (original);
    editor.opcodeList = OpcodeList ("oscili;;;usage");

    // The replacement contains the search text, so a search that looked again at what it had just
    // inserted would never end.
    fillIn ("a", "aa");
    press (panel, "ReplaceAllButton");
    EXPECT_EQ (panel.getAllText(), original.replace ("a", "aa"));

    // The result is dropped: the call is there to let pending messages arrive, as a late opcode
    // help would cover the search box.
    log.take();
    EXPECT_TRUE (getChild<SearchReplaceComp> (panel).isVisible());

    editor.undo();
    EXPECT_EQ (panel.getAllText(), original);
}

//==============================================================================
TEST_F (EditorPanel, TypingAnOpcodeShowsItsHelpAndSendsNoCommand)
{
    MessageLog log (panel);
    const auto& help = getChild<HelpComp> (panel);
    // The row of "tone" has no usage, and that of "line" holds a command name and a quoted usage
    // with a semicolon inside.
    editor.opcodeList =
        OpcodeList ("\"a\";;;short\n\"tone\";;\n\"line\";;\"fileOpen\";\"k1 line; x\"\n\"oscil\";;;late");

    // "xline" merely ends in a known name, so it must not count as "line".
    pressKeys (editor, "'a tone xline '");
    log.take();
    EXPECT_FALSE (help.isVisible());

    // The comma lies inside the quotes, so it is typed and separates the two words in the editor.
    pressKeys (editor, "'oscil,line'");
    EXPECT_EQ (log.take(), Texts());
    EXPECT_TRUE (help.isVisible());
    EXPECT_FALSE (getChild<SearchReplaceComp> (panel).isVisible());
    EXPECT_EQ (help.getLeftText(), "k1 line; x");
}

TEST (OpcodeListFile, DescribesTheInstalledOpcodes)
{
    const auto text = getBuildFolder().getChildFile ("bin/opcodes.txt").loadFileAsString();
    const OpcodeList list (text);
    EXPECT_GT (Texts::fromLines (text).size(), 1000);

    for (const auto& [name, usage] : { std::pair ("oscili", "xOut oscili xIn1, xIn2 [, iIn3=-1, iIn4=0]"),
                                       { "linseg", "xOut linseg iIn1, iIn2, iIn3, ..." },
                                       { "chngetk", "kOut[] chngetk SIn[]" },
                                       { "turnoff2", "turnoff2 xIn1, kIn2, kIn3" } })
    {
        // Must be an assertion that ends the test, because the next line dereferences the pointer.
        ASSERT_NE (list.findInLine (name), nullptr) << name;
        EXPECT_EQ (list.findInLine (name)->usage, usage);
    }

    EXPECT_EQ (list.findInLine ("pvsanal")->account, "Out: spectral stream. In: audio, 4 x init, 2 x optional init.");
}

TEST_F (EditorPanel, BreakpointsMarkTheirOwnInstrumentWhereverItMoves)
{
    MessageLog log (panel);
    const auto& gutter = getChild<Gutter> (panel);

    for (const juce::String name : { "2", "my_pad_2", "SetLevel" })
    {
        load ("instr 1\nendin\ninstr " + name + " ; pad\n; like instr 1\na1 subinstr 1|\nendin");
        editor.modifyInstrumentBreakpoint (false);
        // The second call must not add a second mark.
        editor.modifyInstrumentBreakpoint (false);
        // The message carries the line counted from 0, here 2, while the gutter counts from 1 and
        // gives 3. Names may contain underscores themselves, so the line number is what follows
        // the last one.
        EXPECT_EQ (log.take()[0], "SetInstrumentBreakpoint:" + name + "_2");
        EXPECT_EQ (gutter.getMarkedLines(), std::vector { 3 });

        document.insertText (0, "\n");
        EXPECT_EQ (gutter.getMarkedLines(), std::vector { 4 });

        editor.modifyInstrumentBreakpoint (true);
        EXPECT_EQ (log.take(), Texts ("RemoveInstrumentBreakpoint:" + name + "_3"));
        EXPECT_TRUE (gutter.getMarkedLines().empty());
    }

    load ("sr = 1|\ninstr 1");
    editor.modifyInstrumentBreakpoint (false);
    EXPECT_EQ (log.take(), Texts());
}

TEST_F (EditorPanel, TheGutterFollowsPagingAndTyping)
{
    auto& gutter = getChild<Gutter> (panel);
    load (numberedLines (200));

    // Encodes the picture as PNG, so that two states of the gutter can be compared byte by byte.
    const auto drawGutter = [&]
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (gutter.createComponentSnapshot (gutter.getLocalBounds()), png);
        return png.getMemoryBlock();
    };

    // The order matters: paging down first leaves room to page up at the end.
    for (const auto* keys : { "page down", "return", "page up" })
    {
        const auto before = drawGutter();
        const auto firstLine = editor.getFirstLineOnScreen();

        // The caret may have to cross the screen before the view moves, so the key is repeated
        // until the first line changes, at most 50 times.
        for (int i = 0; i < 50 && editor.getFirstLineOnScreen() == firstLine; ++i)
            pressKeys (editor, keys);

        EXPECT_FALSE (drawGutter() == before) << keys;
    }
}

TEST_F (EditorPanel, SnippetsOfAnyNameSurviveARestart)
{
    // Covers a duplicate name, characters that XML has to escape, and letters outside ASCII.
    const Texts names { "plain", "1 <odd> & \"name\"", juce::String::fromUTF8 ("größe"), "plain" };

    for (const auto& name : names)
        ASSERT_TRUE (snippets::add (name, "\t" + name + "\n").wasOk());

    tearDownSettings();
    setUpSettings();

    juce::PopupMenu menu;
    editor.addPopupMenuItems (menu, nullptr);
    Texts offered;

    // The iterator also enters submenus; ids from 100 on belong to the snippets.
    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        if (items.getItem().itemID >= 100)
            offered.add (items.getItem().text);

    EXPECT_EQ (offered, names);

    // The first insertion replaces the selected b. Id 101 stands for `names[1]`, and the \n of a
    // snippet arrives as the \r\n of the text.
    load ("a\r\n|b|");
    editor.performPopupMenuAction (101);
    editor.performPopupMenuAction (103);
    editor.performPopupMenuAction (104);
    EXPECT_EQ (panel.getAllText(), "a\r\n\t" + names[1] + "\r\n\tplain\r\n\tplain\r\n");
}

} // namespace
} // namespace orvanta::test
