// The window and its operations. Its commands and menus are in CodeWindowCommands.cpp.

#include "Editor/CodeWindow.h"

#include "Editor/EditorMessages.h"
#include "Editor/NewFileTemplates.h"
#include "Editor/Snippets.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Platform/WindowStacking.h"

namespace orvanta
{
namespace
{

juce::String getSettingText (const char* key)
{
    return OrvantaUtils::getPreference (appProperties.get(), key, {});
}

// The list is rebuilt from the stored setting at each call, so the index counts in the list as it
// stands now, with 0 the newest. An index past the end gives juce::File().
juce::File getRecentFile (int index)
{
    juce::RecentlyOpenedFilesList recentFiles;
    recentFiles.restoreFromString (getSettingText (SettingKeys::recentlyOpenedFiles));
    return recentFiles.getFile (index);
}

/** Letters, digits, points and underscores only, so as a file name it cannot leave its folder. */
juce::String getWordAtCaret (const juce::CodeEditorComponent& editor)
{
    juce::CodeDocument::Position start, end;
    editor.getDocument().findTokenContaining (editor.getCaretPos(), start, end);
    return editor.getDocument().getTextBetween (start, end);
}

// Returns false, without a message, if the page does not exist, so that a caller can try another
// one or choose its own words. True means that the browser was asked for it; a failure to open it
// is reported by the callback.
bool showPage (const juce::File& page, juce::LookAndFeel& look)
{
    if (! page.existsAsFile())
        return false;

    // The look is held weakly, so the callback does not need it to exist still when it runs; get()
    // is null if it has been deleted.
    platform::openInWebBrowser (page, [look = juce::WeakReference (&look)] (const juce::String& failure)
                                { OrvantaUtils::showMessageLater (failure, look.get()); });
    return true;
}

} // namespace

CodeWindow::CodeWindow (const juce::String& title) : juce::DocumentWindow (title, juce::Colour (5, 15, 20), allButtons)
{
    // Registering calls getAllCommands() and getCommandInfo() at once, and the tick tests behind
    // them read codeEditor. That works because the members are built before this body runs.
    commandManager.registerAllCommandsForTarget (this);
    commandManager.setFirstCommandTarget (this);
    setApplicationCommandManagerToWatch (&commandManager);
    addKeyListener (commandManager.getKeyMappings());

    // Untitled, because that file is not playing.
    if (platform::DecodedText read; platform::readTextFile (getRecentFile (0), read).wasOk())
        codeEditor.loadInstrument ({}, read.text, read.format);

    loadOpcodeList();
    codeEditor.addActionListener (this);
    codeEditor.onShownFileChanged = [this] { setName (codeEditor.getShownFileTitle()); };

    setWantsKeyboardFocus (false);
    setTitleBarHeight (20);
    setMenuBar (this, 25);
    setResizable (true, false);
    setContentNonOwned (&editorSplit, false);
    restoreWindowStateFromString (getSettingText (SettingKeys::mainWindowPos));
    // This comes before placeSplitBars(), which works from the window's width and height.
    setSize (1200, 800);
    placeSplitBars();
}

// The base classes outlive the members, so the links to the command manager, its key mappings and
// the split component are cut here, while those objects still exist.
CodeWindow::~CodeWindow()
{
    setMenuBar (nullptr);
    setApplicationCommandManagerToWatch (nullptr);
    removeKeyListener (commandManager.getKeyMappings());
    clearContentComponent();
}

void CodeWindow::loadOpcodeList()
{
    const auto file = platform::getExecutableFolder().getChildFile ("opcodes.txt");
    juce::Logger::writeToLog (file.getFullPathName());
    codeEditor.getMainEditor().opcodeList = OpcodeList (file.loadFileAsString());
}

// Passes the panel's messages on to the window's own listeners, the help request included, then
// answers that request itself. It calls toggleManuals() and not showManual(), so the two console
// messages are not sent.
void CodeWindow::actionListenerCallback (const juce::String& message)
{
    sendActionMessage (message);

    if (message == EditorMessages::launchHelp)
        toggleManuals ("Csound");
}

void CodeWindow::closeButtonPressed()
{
    setVisible (false);
}

void CodeWindow::maximiseButtonPressed()
{
    const bool shouldFill = ! isFullScreen();

    // Marked first: the window manager settles its layer as it changes size, and keeps a maximised one at full size.
    platform::setMaximised (*this, shouldFill);
    setFullScreen (shouldFill);
}

// The size is set before placeSplitBars(), which measures the window. The focus comes last, since
// a JUCE component can take the keyboard only while it is showing.
void CodeWindow::showFullScreen()
{
    // Marked before it is shown, as the window manager settles its layer then.
    platform::setMaximised (*this, true);
    setFullScreen (true);
    setVisible (true);
    setMinimised (false);
    placeSplitBars();
    toFront (true);
    codeEditor.getCurrentEditor().grabKeyboardFocus();
}

void CodeWindow::closeEditor()
{
    if (codeEditor.saveAllFiles())
        setVisible (false);
}

//==============================================================================
bool CodeWindow::areConsolesShown()
{
    return OrvantaUtils::getPreference (appProperties.get(), SettingKeys::showEditorConsole) == 1;
}

// The gravity is the share, and the position is that share in pixels. In a window of 1200 by 800
// with the consoles shown, the editor gets ceil (800 * 0.75) = 600 and the bar between the
// consoles stands at 600; with them hidden, the editor gets all 800.
void CodeWindow::placeSplitBars()
{
    const auto editorShare = areConsolesShown() ? 0.75 : 1.0;

    editorSplit.SetSplitBarGravity (editorShare);
    editorSplit.SetSplitBarPosition ((int) std::ceil (getHeight() * editorShare));
    consoleSplit.SetSplitBarGravity (0.5);
    consoleSplit.SetSplitBarPosition (getWidth() / 2);
}

void CodeWindow::toggleConsoles()
{
    // Stored first, because placeSplitBars() reads the preference back through areConsolesShown().
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showEditorConsole, areConsolesShown() ? 0 : 1);
    placeSplitBars();
}

void CodeWindow::setColourScheme (const juce::String& name)
{
    // Without this test, an unknown name would be stored below as if it were "white".
    if (name != "white" && name != "dark")
        return;

    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::editorColourScheme, name == "dark" ? "1" : "");
    codeEditor.getCurrentEditor().setTheme (EditorTheme::chosen());
}

void CodeWindow::insertFromRepo()
{
    auto& editor = codeEditor.getCurrentEditor();
    const auto names = snippets::getNames();
    // Ids start at 1 because JUCE reports 0 for a menu closed without a choice; id 3 is therefore
    // names[2].
    auto menu = snippets::makeMenu (names, 1);

    menu.setLookAndFeel (&getLookAndFeel());
    // The choice comes after this method has returned, so the callback keeps its own copy of the
    // names and a pointer that turns null if the editor is deleted meanwhile.
    menu.showMenuAsync (
        juce::PopupMenu::Options().withTargetScreenArea (editor.localAreaToGlobal (editor.getCaretPoisition())),
        [names, target = SafePointer<CsoundCodeEditorComponenet> (&editor)] (int itemId)
        {
            if (itemId > 0 && target != nullptr)
                target->insertText (snippets::getText (names[itemId - 1]));
        });
}

//==============================================================================
bool CodeWindow::newFile (const juce::String& type)
{
    if (! codeEditor.askToSaveInstrument())
        return false;

    codeEditor.loadInstrument ({}, getNewFileTemplate (type));
    sendActionMessage (EditorMessages::fileSavedAs);
    return true;
}

/** A file that does not exist gives an empty text. */
void CodeWindow::loadUntitledCopy (const juce::File& file)
{
    juce::Logger::writeToLog (file.getFullPathName());

    if (! codeEditor.askToSaveInstrument())
        return;

    platform::DecodedText read;

    // A file that exists but cannot be read gives a message and leaves the shown text as it is.
    if (const auto result = platform::readTextFile (file, read); result.failed() && file.exists())
        OrvantaUtils::showMessage (result.getErrorMessage(), &getLookAndFeel());
    else
        codeEditor.loadInstrument ({}, read.text, read.format);
}

void CodeWindow::menuItemSelected (int itemId, int)
{
    // The end is exclusive: id 103 gives recent file 3, 199 gives 99, and 200 is outside. The menu
    // bar reports the ids of chosen commands here too, so a command's id must stay out of this
    // range.
    constexpr juce::Range recentFileIds (100, 200);
    const auto file =
        recentFileIds.contains (itemId) ? getRecentFile (itemId - recentFileIds.getStart()) : juce::File();

    if (file == juce::File())
        return;

    // The instrument is replaced by an untitled copy. An auxiliary file is closed first, and
    // nothing is opened if closeCurrentFile() returns false.
    if (codeEditor.isInstrumentShown())
        loadUntitledCopy (file);
    else if (codeEditor.closeCurrentFile())
        codeEditor.addNewFile (file);
}

void CodeWindow::openAuxiliaryFile()
{
    // The dialog is a member and closes with the window, which is why the callback can hold this.
    auxFileDialog.show (FileDialog::Kind::openFile, "Open a file...", {}, "*.csd;*.py;*.txt",
                        [this] (const juce::File& file)
                        {
                            juce::Logger::writeToLog (file.getFullPathName());
                            codeEditor.addNewFile (file);
                        });
}

void CodeWindow::save()
{
    if (codeEditor.isInstrumentShown())
        sendActionMessage (codeEditor.getInstrumentFile() != juce::File() ? ActionMessages::fileSaved
                                                                          : ActionMessages::fileSaveAs);
    else if (codeEditor.saveAuxFile())
        OrvantaUtils::showMessageLater ("Saving an auxillary file!", &getLookAndFeel());
}

//==============================================================================
void CodeWindow::showManual (const juce::String& which)
{
    // JUCE delivers action messages later, from the message loop, so the page is looked up before
    // the listeners act on these two.
    sendActionMessage (EditorMessages::toggleCsoundOutput);
    sendActionMessage (ActionMessages::hideOutputWindow);
    toggleManuals (which);
}

void CodeWindow::toggleManuals (const juce::String& which)
{
    const auto& editor = codeEditor.getCurrentEditor();
    const auto folderName = getSettingText (SettingKeys::csoundHelpDir);

    if (which == "Orvanta")
        return showOrvantaHelp();

    if (folderName.length() <= 1)
        return OrvantaUtils::showMessage ("Please set the Csound manual directory in the Preference menu",
                                          &getLookAndFeel());

    if (codeEditor.getOrvantaSectionRange().contains (editor.getCaretPos().getLineNumber()))
        return showOrvantaHelp();

    const auto folder = platform::resolvePath (juce::File::getCurrentWorkingDirectory(), folderName);

    // With the caret on oscili this tries oscili.html, then index.html. The && stops at the first
    // page that exists, so the message appears only if both are missing.
    if (! showPage (folder.getChildFile (getWordAtCaret (editor) + ".html"), getLookAndFeel())
        && ! showPage (folder.getChildFile ("index.html"), getLookAndFeel()))
        OrvantaUtils::showMessage ("Couldn't show file, see 'Set Csound manual directory' in Options->Preferences",
                                   &getLookAndFeel());
}

void CodeWindow::showOrvantaHelp()
{
    if (! showPage (platform::getExecutableFolder().getChildFile ("Docs/orvanta.html"), getLookAndFeel()))
        OrvantaUtils::showMessage (
            "Could not find Orvanta manual. Make sure\n\tit is located in the Docs folder in the "
            "same\n\tdirectory as the main Orvanta executable",
            &getLookAndFeel());
}

} // namespace orvanta
