// No way of opening, reloading, saving or closing may lose a text.

#include "Standalone/Studio.h"

#include "Editor/NewFileTemplates.h"
#include "Standalone/AudioSettings/OrvantaAudioDeviceSelectorComponent.h"

namespace orvanta::test
{
namespace
{

using Browser = juce::FileBrowserComponent;

// Adds the save dialog and a second instrument to Studio. The tests compare the editor, the file
// on disk and the running processor separately, as each can change without the others.
struct Files : Studio
{
    // Has to be called before the command that opens the dialog: that command returns only after
    // the dialog is closed, so the answer must already be waiting on a timer.
    static void saveDialogGets (const juce::String& name)
    {
        whenShown<Browser> ([name] (Browser&) { chooseFile (name); });
    }

    /** What the source editor's New command leaves behind. */
    void startUntitledText()
    {
        editor.loadInstrument ({}, {});
        editor.setAllText (edited);
    }

    // Its caption turns up as the window's name once it is loaded, which tells the tests which
    // instrument is open.
    const juce::String external = Tone { .caption = "External" }.toText();
};

} // namespace

TEST_F (Files, UnsavedTextIsAskedAboutAndCancelChangesNothing)
{
    const auto other = folder.write ("other.csd", external);

    const std::function<void()> ways[] = {
        [&] { window.openFile (other); },
        [&] { choose ({ "Reload Instrument" }); },
        [&] { send (ActionMessages::updateInstrument); },
        [&] { send (ActionMessages::controlsDeleted); },
        [&] {
            choose ({ "New Orvanta...", "Effect" });
        },
        [&] { window.closeButtonPressed(); },
    };

    editor.setAllText (edited);
    // A mark in this processor's own output. A rebuilt processor starts without it, so finding it
    // again proves that Cancel kept the running instrument.
    window.getProcessor()->printToConsole ("the first processor");

    for (const auto& way : ways)
    {
        // Made anew for each way, so that the count of messages starts at zero and each way has to
        // ask exactly once.
        const AlertResponder responder ({ "Cancel" });
        way();
        EXPECT_EQ (responder.messages.size(), 1);
        EXPECT_EQ (editor.getAllText(), edited);
        EXPECT_EQ (file.loadFileAsString(), text);
        EXPECT_TRUE (window.getProcessor()->getCsoundOutput().contains ("the first processor"));
    }

    // Yes saves the edited text to tone.csd before other.csd takes its place in the editor.
    const AlertResponder responder ({ "Yes" });
    window.openFile (other);
    EXPECT_EQ (file.loadFileAsString(), edited);
    EXPECT_EQ (editor.getAllText(), external);
    EXPECT_EQ (window.getName(), "External");
}

TEST_F (Files, AudioSettingsRebuildTheInstrumentAndLeaveTheTextAlone)
{
    editor.setAllText (edited);
    window.getProcessor()->printToConsole ("the first processor");

    whenShown<OrvantaAudioDeviceSelectorComponent> (
        [&] (auto& selector)
        {
            EXPECT_TRUE (window.getProcessor()->isMuted());
            EXPECT_TRUE (selector.getTopLevelComponent()->isAlwaysOnTop());
            // Escape closes the dialog, which lets choose() below return.
            selector.getTopLevelComponent()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        });
    choose ({ "Audio Settings..." });

    // The missing mark shows that a new processor was built. It must not inherit the mute that was
    // held while the dialog was open.
    EXPECT_FALSE (window.getProcessor()->getCsoundOutput().contains ("the first processor"));
    EXPECT_FALSE (window.getProcessor()->isMuted());
    EXPECT_EQ (editor.getAllText(), edited);
}

TEST_F (Files, NewChangesNothingUntilANameIsChosen)
{
    whenShown<Browser> (dismiss);
    choose ({ "New Orvanta...", "Instrument" });
    // Had the dismissed dialog already put the template into the editor, this save would write it
    // over tone.csd.
    send (ActionMessages::fileSaved);
    EXPECT_EQ (file.loadFileAsString(), text);

    saveDialogGets ("fresh");
    choose ({ "New Orvanta...", "Instrument" });
    // The name was given without an extension; .csd is added.
    EXPECT_EQ (window.getCsdFile(), folder["fresh.csd"]);
    EXPECT_EQ (folder["fresh.csd"].loadFileAsString(), getNewFileTemplate ("instrument"));
    EXPECT_TRUE (window.getProcessor()->compiledOk());
    EXPECT_TRUE (window.codeWindow.isVisible());
}

TEST_F (Files, SaveAsAsksAboutTheFileThatIsReallyWritten)
{
    const auto other = folder.write ("other.csd", external);
    editor.setAllText (edited);
    const AlertResponder responder ({ "No", "Yes" });

    // The chosen other.txt does not exist, but the save goes to other.csd, which does. The
    // overwrite question must therefore be about the final name: No leaves that file as it was,
    // Yes replaces it.
    saveDialogGets ("other.txt");
    send (ActionMessages::fileSaveAs);
    EXPECT_EQ (other.loadFileAsString(), external);
    EXPECT_EQ (window.getCsdFile(), file);

    saveDialogGets ("other.txt");
    send (ActionMessages::fileSaveAs);
    EXPECT_EQ (other.loadFileAsString(), edited);
    EXPECT_EQ (window.getCsdFile(), other);
    EXPECT_EQ (file.loadFileAsString(), text);
}

TEST_F (Files, AFailedSaveIsReportedKeepsTheTextAndReloadsNothing)
{
    // Not even root can write a text over a folder.
    editor.setAllText (edited);
    ASSERT_TRUE (file.deleteFile() && file.createDirectory());

    const AlertResponder responder;
    send ("FILESAVED");
    EXPECT_TRUE (waitUntil ([&] { return responder.messages.size() == 1; }));
    EXPECT_TRUE (editor.hasUnsavedChanges());
    EXPECT_EQ (editor.getAllText(), edited);
    // A reload would have had to read a folder as an instrument; the one compiled before is still
    // there.
    EXPECT_TRUE (window.getProcessor()->compiledOk());
}

TEST_F (Files, AnotherTextIsNeverWrittenOverThePlayingInstrument)
{
    set (SettingKeys::externalEditor, 1);
    send (ActionMessages::toggleEdit);
    // From here the editor holds a text with no file, while the window still has tone.csd open.
    startUntitledText();

    EXPECT_TRUE (window.getProcessor()->setGuiEnabled (false).wasOk());
    send (ActionMessages::fileUpdateGui);
    // The processor has the text of tone.csd, not the untitled one from the editor, which does not
    // belong to that file.
    EXPECT_TRUE (waitUntil ([&] { return window.getProcessor()->getInstrumentText() == text; }));

    const AlertResponder responder ({ "Cancel" });
    send (ActionMessages::toggleEdit);
    EXPECT_FALSE (window.getProcessor()->isGuiEnabled());

    saveDialogGets ("named");
    send (ActionMessages::fileSaved);
    // Once it has a name, the untitled text becomes the open instrument, in a file of its own.
    EXPECT_EQ (window.getCsdFile(), folder["named.csd"]);
    EXPECT_EQ (getPlayingName(), "Edited");
    EXPECT_EQ (file.loadFileAsString(), text);
}

TEST_F (Files, AnExternalEditorIsFollowedButAsksBeforeReplacingUnsavedText)
{
    choose ({ "Preferences", "Use external editor" });
    const AlertResponder responder ({ "Cancel", "No" });

    // Within the second in which the file was opened.
    const auto modified = file.getLastModificationTime();
    // The old time is put back, so a check of the modification time alone would miss this change.
    folder.write ("tone.csd", external).setLastModificationTime (modified);
    EXPECT_TRUE (waitUntil ([&] { return window.getName() == "External"; }));
    EXPECT_EQ (editor.getAllText(), external);

    editor.setAllText (edited);
    folder.write ("tone.csd", text);
    EXPECT_TRUE (waitUntil ([&] { return responder.messages.size() == 1; }));
    // Time for further looks at the file: the refused change must not be asked about again, which
    // the count of two at the end confirms.
    pumpMessages (300);
    EXPECT_EQ (editor.getAllText(), edited);

    // The extra newline makes this differ from the refused text, so it is a new change and is
    // asked about. No gives up the edited text.
    folder.write ("tone.csd", text + "\n");
    EXPECT_TRUE (waitUntil ([&] { return window.getName() == "Tone"; }));
    EXPECT_EQ (responder.messages.size(), 2);
}

TEST_F (Files, LeavingEditModeWritesForAnExternalEditorButNotOverANewerFile)
{
    set (SettingKeys::externalEditor, 1);
    const AlertResponder responder;

    send (ActionMessages::toggleEdit);
    editor.setAllText (edited);
    // Leaving edit mode writes the file without a question, since nothing else has changed it
    // meanwhile.
    send (ActionMessages::toggleEdit);
    EXPECT_TRUE (waitUntil ([&] { return window.getName() == "Edited"; }));
    EXPECT_EQ (responder.messages, juce::StringArray());

    send (ActionMessages::toggleEdit);
    editor.setAllText (text);
    // Changed from outside while edit mode is on, so leaving may no longer write the editor's text
    // over it.
    folder.write ("tone.csd", external);
    send (ActionMessages::toggleEdit);

    // That nothing was written, and then the save question.
    EXPECT_TRUE (waitUntil ([&] { return responder.messages.size() == 2; }));
    EXPECT_EQ (file.loadFileAsString(), external);
    EXPECT_EQ (editor.getAllText(), text);
}

} // namespace orvanta::test
