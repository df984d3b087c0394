/*
 * Drives a real code window by key presses, menu commands and clicks, and checks the text, the
 * files on disk, the messages it sends and how it looks. Every test starts from the same window,
 * which has a two-line instrument open. Alerts and file choosers are answered by responders that
 * must exist before the command that brings up the box, and whose answers are used in order. Some
 * tests need a desktop with xdotool, since their keys go through the window system, and one runs
 * csound.
 */
#include "Editor/CodeWindow.h"
#include "Editor/EditorCommandIDs.h"
#include "Editor/EditorFixtures.h"
#include "Editor/NewFileTemplates.h"
#include "Editor/Snippets.h"
#include "Language/OrvantaUtils.h"
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "Platform/Process.h"

namespace orvanta::test
{
namespace
{

namespace IDs = EditorCommandIDs;
using Texts = juce::StringArray;
using testing::HasSubstr;

/** Picks that file in the next file chooser; with no file, cancels it. */
class ChooserResponder : private juce::Timer
{
public:
    // Polls every 5 ms, because the chooser opens only after this object is made and then holds up
    // the test's own code.
    explicit ChooserResponder (const juce::File& toPick) : file (toPick) { startTimer (5); }
    ~ChooserResponder() override { stopTimer(); }

private:
    void timerCallback() override
    {
        // With no modal component, or one of another kind, the cast gives null and the timer tries
        // again.
        if (auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent()))
        {
            // Stopped before the answer is given, so one responder answers one chooser.
            stopTimer();
            auto& browser = getChild<juce::FileBrowserComponent> (*box);
            browser.setRoot (file.getParentDirectory());
            browser.setFileName (file.getFileName());
            box->exitModalState (file != juce::File() ? 1 : 0);
        }
    }

    const juce::File file;
};

struct EditorWindow : testing::Test
{
    EditorWindow()
    {
        // A window that is on top gets JUCE's own file chooser, whatever the desktop has installed.
        window.setAlwaysOnTop (true);
        window.setLookAndFeel (&look);
        window.setVisible (true);
        EXPECT_TRUE (panel.openInstrument (instrument));
    }

    void invoke (int command) { window.perform ({ command }); }
    // Asked anew each time, because opening or closing a file changes which editor is current.
    CsoundCodeEditorComponenet& shown() { return panel.getCurrentEditor(); }

    /** Real key presses, followed by F5, whose message shows that they have all arrived. Returns what they sent. */
    Texts sendKeys (const juce::String& keys)
    {
        Texts sent;
        run (Texts::fromTokens ("xdotool key " + keys + " F5", false));
        EXPECT_TRUE (waitUntil (
            [&]
            {
                // Gathers the messages over all the polls, since those of the earlier keys may
                // arrive well before the one of F5.
                sent.addArray (log.take());
                return sent.contains ("ContinueDebug");
            }));

        sent.addArray (log.take());
        // The marker is taken out again, so a test cannot use this helper to check F5 itself.
        sent.removeString ("ContinueDebug");
        return sent;
    }

    void clickIntoText()
    {
        // Real keys go to whatever has the focus, so this must succeed before sendKeys(). The
        // inner wait gives a click time to work before the next one is tried.
        EXPECT_TRUE (waitUntil (
            [&]
            {
                pointAt (shown(), { 600, 400 }, { "click", "1" });
                return waitUntil ([&] { return shown().hasKeyboardFocus (false); }, 1000);
            }));
    }

    // The order of these members matters. The folder must exist before the instrument is written
    // into it, and members are destroyed from the bottom up, so the look outlives the window that
    // points to it and the log goes before its window.
    const TempFolder folder;
    const juce::File instrument = folder.write ("a.csd", "instr 1\nendin\n");
    OrvantaLookAndFeel look;
    CodeWindow window { "Editor" };
    CsoundCodeEditor& panel = window.codeEditor;
    MessageLog log { window };
};

TEST_F (EditorWindow, RealKeysEditAndReachTheCommands)
{
    clickIntoText();

    // Shift+Home selects the new line, so the tabs indent it instead of replacing it: twice in and
    // once out leaves one tab.
    sendKeys ("ctrl+Home End Return o u t s space a shift+Home Tab Tab shift+Tab");
    EXPECT_EQ (panel.getAllText(), "instr 1\n\touts a\nendin\n");
    EXPECT_EQ (getChild<HelpComp> (panel).getLeftText(), "outs aIn1, ...");

    // Comments out the line, then selects from the top to the start of the second line and turns
    // on column editing, which is why one x lands in front of both lines.
    sendKeys ("ctrl+t ctrl+Home shift+Down ctrl+l x ctrl+l");
    EXPECT_EQ (panel.getAllText(), "xinstr 1\nx;\touts a\nendin\n");

    // Two undos take back the x in both lines and the comment mark, one step each. The first line
    // is then cut and pasted at the end.
    sendKeys ("ctrl+z ctrl+z ctrl+Home shift+Down ctrl+x ctrl+End ctrl+v ctrl+bracketleft");
    EXPECT_EQ (panel.getAllText(), "\touts a\nendin\ninstr 1\n");
    EXPECT_EQ (shown().getFont().getHeight(), 14.0f);

    EXPECT_EQ (sendKeys ("ctrl+s ctrl+shift+s F10"), Texts ("fileSaved", "fileSaveAs", "NextDebug"));
    EXPECT_EQ (sendKeys ("ctrl+b ctrl+shift+b"),
               Texts ("SetInstrumentBreakpoint:1_2", "RemoveInstrumentBreakpoint:1_2"));

    sendKeys ("ctrl+f i n Return");
    EXPECT_TRUE (waitUntil ([&] { return shown().getSelectedText() == "in"; }));

    // Replaces just the match that is selected: "endin" becomes "endop", while the "in" of "instr"
    // stays.
    sendKeys ("Tab o p Return");
    EXPECT_TRUE (waitUntil ([&] { return panel.getAllText() == "\touts a\nendop\ninstr 1\n"; })) << panel.getAllText();
}

TEST_F (EditorWindow, ClosingAsksAboutEveryChangedFileAndStopsOnCancelOrFailure)
{
    const auto aux = folder.write ("sub/notes.txt", "notes");
    panel.setAllText ("designed");
    panel.addNewFile (aux);
    pressKeys (shown(), "'my '");

    // The first close uses "No" for the instrument and "Cancel" for the notes. The second uses
    // "Yes" twice and "Ok" for the failed write. The third needs one "Yes", as the instrument has
    // been saved by then.
    AlertResponder alerts ({ "No", "Cancel", "Yes", "Yes", "Ok", "Yes" });
    invoke (IDs::closeEditor);
    EXPECT_TRUE (window.isVisible());
    EXPECT_THAT (alerts.messages[0].toStdString(), HasSubstr ("a.csd has changed. Would like to save your changes?"));
    EXPECT_EQ (instrument.loadFileAsString(), "instr 1\nendin\n");

    // Without its folder the notes file cannot be written, so the second close fails after the
    // instrument has already been saved.
    aux.getParentDirectory().deleteRecursively();
    invoke (IDs::closeEditor);
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (instrument.loadFileAsString(), "designed");
    EXPECT_THAT (alerts.messages[4].toStdString(), HasSubstr ("Could not write"));

    aux.getParentDirectory().createDirectory();
    invoke (IDs::closeEditor);
    EXPECT_FALSE (window.isVisible());
    EXPECT_EQ (aux.loadFileAsString(), "my notes");
    EXPECT_EQ (alerts.messages.size(), 6);
}

TEST_F (EditorWindow, AnAuxiliaryFileOpensInTheChosenThemeSavesAloneAndAsksBeforeClosing)
{
    const auto aux = folder.write ("notes.txt", "a\r\nb");
    // Chosen before the file is opened, to show that an editor made later takes the theme too.
    invoke (IDs::whiteBackground);

    const ChooserResponder chooser (aux);
    invoke (IDs::openAuxFile);
    ASSERT_TRUE (waitUntil ([&] { return ! panel.isInstrumentShown(); }));
    EXPECT_EQ (window.getName(), aux.getFullPathName());
    EXPECT_EQ (shown().findColour (juce::CodeEditorComponent::backgroundColourId), juce::Colours::white);
    EXPECT_EQ (OrvantaUtils::getPreference (appProperties.get(), SettingKeys::editorColourScheme), 0);

    AlertResponder alerts ({ "Ok", "Cancel", "No" });
    pressKeys (shown(), "return");
    invoke (IDs::save);
    // The new line end matches those already in the file.
    EXPECT_EQ (aux.loadFileAsString(), "\r\na\r\nb");
    // Waits until the box is gone as well, since a modal component would keep the next keys from
    // the editor.
    EXPECT_TRUE (waitUntil (
        [&] { return alerts.messages.size() == 1 && ! window.isCurrentlyBlockedByAnotherModalComponent(); }));
    // Saving the instrument sends a message, but an auxiliary file is written without one.
    EXPECT_EQ (log.take(), Texts());

    // The first close is cancelled and keeps the file open. The second is answered "No", which
    // closes it and leaves the disk as the last save left it.
    pressKeys (shown(), "'more'");
    invoke (IDs::closeAuxFile);
    EXPECT_FALSE (panel.isInstrumentShown());
    invoke (IDs::closeAuxFile);
    EXPECT_EQ (window.getName(), "a.csd");
    EXPECT_EQ (aux.loadFileAsString(), "\r\na\r\nb");
}

TEST_F (EditorWindow, CancelOrAnUnreadableFileOpensNothing)
{
    // "Ok" answers the missing text file, "Cancel" the question before b.csd, and "No" and "Ok"
    // the question and the error for missing.csd. Even after that "No" the text must survive,
    // because nothing could be read to take its place.
    AlertResponder alerts ({ "Ok", "Cancel", "No", "Ok" });
    panel.setAllText ("work");

    panel.addNewFile (folder["missing.txt"]);
    EXPECT_TRUE (panel.isInstrumentShown());
    EXPECT_FALSE (panel.openInstrument (folder.write ("b.csd", "other")));
    EXPECT_FALSE (panel.openInstrument (folder["missing.csd"]));

    EXPECT_EQ (panel.getAllText(), "work");
    EXPECT_EQ (panel.getInstrumentFile(), instrument);

    for (const auto index : { 0, 3 })
        EXPECT_THAT (alerts.messages[index].toStdString(), HasSubstr ("Could not read"));
}

TEST_F (EditorWindow, NewAsksFirstAndNeverSavesOverTheInstrument)
{
    // "Cancel" and "Yes" answer the two calls of New. Of the rest, each pass of the loop takes a
    // "Yes" to saving, and the second pass also a "No" to overwriting a.csd.
    AlertResponder alerts ({ "Cancel", "Yes", "Yes", "Yes", "No", "Yes" });
    panel.setAllText ("work");

    invoke (IDs::newFile);
    EXPECT_EQ (panel.getAllText(), "work");

    invoke (IDs::newFile);
    EXPECT_EQ (panel.getAllText(), "");

    pressKeys (shown(), "'jam'");
    // The new text has no file yet, so saving asks for a name instead of writing to the instrument
    // that was open before.
    invoke (IDs::save);
    EXPECT_EQ (log.take(), Texts ("fileSaveAs"));

    // The chooser is cancelled; then a.txt, which would be written as a.csd, is not confirmed.
    for (const auto& choice : { juce::File(), folder["a.txt"], folder["jam"] })
    {
        const ChooserResponder chooser (choice);
        EXPECT_EQ (panel.saveAllFiles(), choice == folder["jam"]);
    }

    // Holds what the "Yes" to New saved, so none of the later attempts touched it.
    EXPECT_EQ (instrument.loadFileAsString(), "work");
    EXPECT_EQ (folder["jam.csd"].loadFileAsString(), "jam");
    EXPECT_EQ (window.getName(), "jam.csd");
}

TEST_F (EditorWindow, RecentFilesAndTemplatesComeUpUntitled)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::recentlyOpenedFiles,
                                 folder.write ("b.csd", "recent").getFullPathName());
    EXPECT_EQ (CodeWindow ("Next start").codeEditor.getAllText(), "recent");

    // Recent files are numbered from 100. Only one is stored, so 101 names none and must change
    // nothing.
    window.menuItemSelected (101, 0);
    EXPECT_EQ (panel.getInstrumentFile(), instrument);

    window.menuItemSelected (100, 0);
    EXPECT_EQ (panel.getAllText(), "recent");
    // The text comes up without a file, so a plain save cannot overwrite the one it came from.
    EXPECT_EQ (panel.getInstrumentFile(), juce::File());

    for (const auto& [type, numLines] : { std::pair ("effect", 28), { "instrument", 26 } })
    {
        ASSERT_TRUE (window.newFile (type));
        EXPECT_EQ (shown().getDocument().getNumLines(), numLines);
        EXPECT_NO_THROW (
            run ({ "csound", "--syntax-check-only", folder.write ("new.csd", panel.getAllText()).getFullPathName() }));
    }
}

TEST_F (EditorWindow, TheSelectionBecomesASnippetUnderTheTypedName)
{
    clickIntoText();
    shown().highlightLine ("endin");

    AlertResponder alerts ({ "no button" });
    alerts.onAlert = [] (juce::AlertWindow& alert)
    {
        // Keys sent before the name field has the focus would be lost or go elsewhere.
        EXPECT_TRUE (waitUntil ([&] { return alert.getTextEditor ("textEditor")->hasKeyboardFocus (false); }));
        // Escape closes the box, and the snippet is still stored under what was typed.
        run ({ "xdotool", "key", "1", "space", "a", "Escape" });
    };

    invoke (IDs::addToRepo);
    EXPECT_EQ (snippets::getNames(), Texts ("1 a"));
    EXPECT_EQ (snippets::getText ("1 a"), "endin");

    // Moves the caret without selecting, or the insertion would replace the selected "endin".
    shown().moveCaretToEnd (false);
    invoke (IDs::insertFromRepo);
    auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr);
    pressKeys (*menu, "cursor down, return");
    EXPECT_TRUE (waitUntil ([&] { return panel.getAllText() == "instr 1\nendin\nendin"; }));
}

TEST_F (EditorWindow, HelpOpensThePageOfTheWordAtTheCaret)
{
    const auto opened = folder["opened"];
    // A fake xdg-open writes its argument to a file, so the test can see which page would open
    // without starting a browser. It adds no line end, so the content equals the path.
    folder.write ("bin/xdg-open", "#!/bin/sh\nprintf %s \"$1\" > " + opened.getFullPathName())
        .setExecutePermission (true);

    const auto path = platform::getEnvironmentVariable ("PATH");
    // Put first, the fake is found before an installed one, and the rest of the path stays usable.
    // The environment belongs to the whole process, which is why the old value is set back at the
    // end.
    platform::setEnvironmentVariable ("PATH", folder["bin"].getFullPathName() + ":" + path);

    AlertResponder alerts;
    // "form" stands before the end tag and the opcode after it, so the place of the word decides
    // which manual is looked up.
    panel.setAllText ("form\n</Orvanta>\na1 oscili,1");

    const auto askAbout = [&] (const juce::String& word, const juce::String& manualFolder)
    {
        OrvantaUtils::setPreference (appProperties.get(), SettingKeys::csoundHelpDir, manualFolder);
        shown().highlightLine (word);
        invoke (IDs::csoundManual);
    };

    // A shell would split this name at the space and run what is in the brackets, so the page
    // opens only if the path arrives as it is.
    const auto manual = folder["the $(manual)"].getFullPathName();
    askAbout ("a1", "x");
    askAbout ("a1", manual);
    askAbout ("form", manual);

    for (const auto& [index, text] :
         { std::pair (0, "Please set"), { 1, "Couldn't show file" }, { 2, "Could not find Orvanta manual" } })
        EXPECT_THAT (alerts.messages[index].toStdString(), HasSubstr (text));

    // "a1" is no opcode and leads to the index, while "oscili" has a page of its own.
    for (const auto& [word, name] : { std::pair ("a1", "index.html"), { "oscili", "oscili.html" } })
    {
        const auto page = folder.write (juce::String ("the $(manual)/") + name, "page");
        askAbout (word, manual);
        EXPECT_TRUE (waitUntil ([&] { return opened.loadFileAsString() == page.getFullPathName(); })) << word;
    }

    // With no way to a browser, it says so.
    platform::setEnvironmentVariable ("PATH", folder["nowhere"].getFullPathName());
    askAbout ("a1", manual);
    EXPECT_TRUE (waitUntil ([&] { return alerts.messages.size() == 4; }));
    EXPECT_THAT (alerts.messages[3].toStdString(),
                 HasSubstr ("No web browser could be started to show " + manual.toStdString()
                            + "/index.html: xdg-open could not be run (No such file or directory)"));

    EXPECT_TRUE (log.take().contains ("hideOutputWindow"));
    platform::setEnvironmentVariable ("PATH", path);
}

TEST_F (EditorWindow, ConsolesKeepTheirShareAndTicksTellTheTruth)
{
    const auto isTicked = [&] (int menuIndex, int command)
    {
        // The menu is built anew for each question, so the tick shows the current state.
        const auto menu = window.getMenuForIndex (menuIndex, {});

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
            if (items.getItem().itemID == command)
                return items.getItem().isTicked;

        // Throws, so that a missing entry cannot pass for one without a tick.
        throw std::runtime_error ("Not in that menu");
    };

    window.setSize (1400, 1000);
    EXPECT_EQ (window.consoleSplit.getHeight(), 0);

    invoke (IDs::showConsoles);
    EXPECT_TRUE (isTicked (2, IDs::showConsoles));
    // The consoles get the lower quarter of the 1000 pixels of height and share the 1400 of width
    // equally.
    EXPECT_EQ (window.editorSplit.GetSplitBarPosition(), 750);
    EXPECT_EQ (window.consoleSplit.GetSplitBarPosition(), 700);

    invoke (IDs::columnEdit);
    EXPECT_TRUE (isTicked (1, IDs::columnEdit));
    // Opening the search turns column editing off, and the tick has to follow.
    invoke (IDs::searchOrReplace);
    EXPECT_FALSE (isTicked (1, IDs::columnEdit));
}

TEST_F (EditorWindow, DrawsBothThemes)
{
    panel.setAllText (getNewFileTemplate ("instrument"));
    invoke (IDs::showConsoles);
    window.outputConsole.textEditor.appendOutput ("SECTION 1:\nftable 1:\nnew alloc for instr 1:\n");
    window.debuggerConsole.setDebugText ("Breakpoint at instr 1\n------\n VarName:a1\t value=0.25 varType[a]");

    shown().highlightLine (", 1\nouts");
    pressKeys (shown(), "cursor left, ' * 2'");
    invoke (IDs::addBreakpoint);
    shown().highlightLine ("ksmps = 64");
    log.take();

    const auto expectPicture = [&] (const juce::String& name, juce::Colour background)
    {
        const auto picture = saveScreenshot (window, name);
        const auto colourAt = [&] (juce::Component& part, juce::Point<int> point)
        {
            // The picture covers the whole window, so a point inside one part has to be converted
            // first.
            const auto inWindow = window.getLocalPoint (&part, point);
            return picture.getPixelAt (inWindow.x, inWindow.y);
        };

        EXPECT_EQ (colourAt (shown(), { 700, 300 }), background);
        // Six pixels into the sixteenth row of the gutter, where the breakpoint's mark is drawn.
        // It must look the same in both themes.
        EXPECT_EQ (colourAt (getChild<Gutter> (panel), { 13, 15 * shown().getLineHeight() + 6 }), juce::Colours::brown);
    };

    expectPicture ("source-editor-dark", { 20, 20, 20 });
    invoke (IDs::whiteBackground);
    expectPicture ("source-editor-white", juce::Colours::white);

    invoke (IDs::darkBackground);
    invoke (IDs::showInstrumentTabs);
    // The search comes first, because opening it would switch column editing off again.
    invoke (IDs::searchOrReplace);
    invoke (IDs::columnEdit);
    shown().highlightLine ("= 44100\nksmps = 64\nnch");
    log.take();
    expectPicture ("source-editor-search", { 20, 20, 20 });
}

} // namespace
} // namespace orvanta::test
