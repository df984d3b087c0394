/*
 * Drives the main window through its menu, its messages and its own methods, then checks what a
 * user would notice: ticks, console text, window position and files. The Studio fixture opens
 * tone.csd in a new window for each of its tests, and the steps within a test build on one
 * another. The last test stands apart: it needs no window and renames Csound files in a folder of
 * its own.
 */
#include "Standalone/Studio.h"

#include "Editor/EditorMessages.h"
#include "Standalone/BundledCsound.h"

namespace orvanta::test
{
namespace
{

juce::StringArray getTexts (const std::vector<StandaloneFilterWindow::Option>& options)
{
    juce::StringArray texts;

    for (const auto& option : options)
        texts.add (option.text);

    return texts;
}

} // namespace

TEST_F (Studio, TextFromAFileSelectsNoCommand)
{
    // With an unsaved text in the editor, a command that slipped through and saved would show in
    // tone.csd.
    editor.setAllText (edited);

    // What follows the prefix may read exactly like a command. The prefix alone may decide what
    // the message does.
    for (const auto* prefix : { EditorMessages::helpDisplayPrefix, ActionMessages::removeBreakpointPrefix,
                                ActionMessages::fileChosenPrefix })
        for (const auto* command : { ActionMessages::fileOpen, ActionMessages::fileUpdateGui,
                                     ActionMessages::toggleEdit, ActionMessages::suspendAudio })
            send (juce::String (prefix) + command);

    send (EditorMessages::fileSavedAs);

    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_EQ (file.loadFileAsString(), text);
    EXPECT_FALSE (window.getProcessor()->isMuted() || window.getProcessor()->isGuiEnabled());
}

TEST_F (Studio, ThereIsOneMuteStateAndTheTickShowsIt)
{
    const juce::StringArray item { "Audio Enabled | Ctrl+m" };

    // The second value is the mute state expected after the step. Order matters: the mute set
    // first must outlast the reload and the save, and then the menu and the message switch the
    // same state.
    const std::pair<std::function<void()>, bool> steps[] = {
        { [&] { send (ActionMessages::suspendAudio); }, true },
        { [&] { window.reloadFile(); }, true },
        { [&] { window.saveFile(); }, true },
        { [&] { choose (item); }, false },
        { [&] { choose (item); }, true },
        { [&] { send (ActionMessages::suspendAudio); }, false },
    };

    for (const auto& [step, isMuted] : steps)
    {
        step();
        EXPECT_EQ (window.getProcessor()->isMuted(), isMuted);
        // The item says Enabled, so its tick is the opposite of the mute.
        EXPECT_EQ (isTicked (item), ! isMuted);
    }
}

TEST_F (Studio, EditModeIsLockedByItsWarningShowsTheEditedTextAndEndsWithASave)
{
    const AlertResponder responder;
    // This choice puts the warning in force, so that edit mode answers with a message and stays
    // off. The same item chosen again lifts it.
    choose ({ "Preferences", "Disable GUI Edit Mode warning" });
    choose ({ "Edit-mode" });
    ASSERT_TRUE (waitUntil ([&] { return responder.messages.size() == 1; }));
    EXPECT_FALSE (isTicked ({ "Edit-mode" }));

    choose ({ "Preferences", "Disable GUI Edit Mode warning" });
    editor.setAllText (edited);
    choose ({ "Edit-mode" });
    EXPECT_TRUE (isTicked ({ "Edit-mode" }));
    // The name comes from the edited text's caption, so the instrument has been rebuilt from the
    // editor.
    EXPECT_EQ (getPlayingName(), "Edited");
    EXPECT_TRUE (window.codeWindow.isVisible());

    send (ActionMessages::fileSaved);
    EXPECT_FALSE (isTicked ({ "Edit-mode" }));
    EXPECT_EQ (file.loadFileAsString(), edited);
}

TEST_F (Studio, TheConsoleOpensBelowTheWindowAndKeepsUpWithTheNewestOutput)
{
    window.setTopLeftPosition (300, 40);
    choose ({ "View Csound output" });
    auto& console = *findWindow<CsoundMessageConsole>();
    EXPECT_EQ (console.getPosition(), window.getBounds().getBottomLeft());
    EXPECT_TRUE (console.text.getText().contains ("no audio device is open"));

    // The rectangle reaches x = 1800, which is 200 past the right edge of the 1600 x 1200 test
    // screen. The console has to end in the screen's corner instead.
    const CsoundMessageConsole inTheCorner ({ 1400, 1000, 400, 200 }, window.getLookAndFeel());
    EXPECT_EQ (inTheCorner.getBounds().getBottomRight(), juce::Point (1600, 1200));

    // Neither of these may stop the timer.
    const AlertResponder responder ({ "Cancel", "No" });
    editor.setAllText (edited);
    // Cancel refuses the close, so the window and its console live on.
    window.closeButtonPressed();
    set (SettingKeys::externalEditor, 1);
    choose ({ "Preferences", "Use external editor" });

    // Adds 10000 x 9 + 10 = 90,010 bytes, more than the console keeps. The oldest text has to go,
    // and what is left fills the capacity exactly.
    window.getProcessor()->printToConsole (juce::String::repeatedString ("old news\n", 10000) + "the latest");
    EXPECT_TRUE (waitUntil ([&] { return console.text.getText().contains ("the latest"); }));
    EXPECT_EQ (console.text.getText().getNumBytesAsUTF8(), ConsoleText::capacityInBytes);

    // The reloaded instrument has an output of its own, and the console must follow it instead of
    // keeping the old text.
    window.reloadFile();
    EXPECT_TRUE (waitUntil ([&] { return ! console.text.getText().contains ("old news"); }));
}

TEST_F (Studio, OnlyThePreferenceKeepsTheWindowOnTop)
{
    const AlertResponder responder;

    whenShown<juce::FileBrowserComponent> (
        [] (auto& browser)
        {
            EXPECT_TRUE (browser.getTopLevelComponent()->isAlwaysOnTop());
            dismiss (browser);
        });
    window.saveFileAs();
    // The dialog was on top as well; closing it must not take that from the window.
    EXPECT_TRUE (window.isAlwaysOnTop());

    choose ({ "Preferences", "Always on Top" });
    // Opening About must not put the window back on top after the preference was switched off.
    choose ({ "About" });
    EXPECT_FALSE (window.isAlwaysOnTop());
}

TEST_F (Studio, DancesUntilItIsToldToStop)
{
    const auto start = window.getX();
    choose ({ "Orvanta Dance" });
    EXPECT_TRUE (waitUntil ([&] { return window.getX() > start + 20; }));
    // Coming back to within 10 pixels of the start shows a swing, not a drift to one side.
    EXPECT_TRUE (waitUntil ([&] { return window.getX() < start + 10; }));

    choose ({ "Orvanta Dance" });
    EXPECT_FALSE (isTicked ({ "Orvanta Dance" }));
}

TEST_F (Studio, TheMenuOffersRecentFilesAndTheInnermostExampleFolders)
{
    for (const auto* name : { "Examples/loose.csd", "Examples/A/hidden.csd", "Examples/A/B/two.csd",
                              "Examples/A/B/One.csd", "Examples/A/B/notes.txt", "Examples/C/three.csd" })
        folder.write (name, edited);

    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::examplesDir, folder["Examples"].getFullPathName());
    window.examples.search();
    // The examples may turn up some time after search() returns, so the menu is looked at until
    // they do.
    ASSERT_TRUE (waitUntil ([&] { return ! findOption ({ "Examples" }).subMenu.empty(); }));
    // Examples and A hold folders of their own, so loose.csd and hidden.csd are not offered.
    EXPECT_EQ (getTexts (findOption ({ "Examples" }).subMenu), juce::StringArray ("A-B", "C"));
    EXPECT_EQ (getTexts (findOption ({ "Examples", "A-B" }).subMenu), juce::StringArray ("One", "two"));

    choose ({ "Examples", "C", "three" });
    choose ({ "Examples", "A-B", "two" });
    choose ({ "Open recent file", "tone.csd" });
    folder["Examples/C/three.csd"].deleteFile();
    // Newest first: tone.csd was opened last, two.csd before it. three.csd was opened too but has
    // been deleted since, so it is left out.
    EXPECT_EQ (getTexts (findOption ({ "Open recent file" }).subMenu), juce::StringArray ("tone.csd", "two.csd"));
    EXPECT_EQ (window.getCsdFile(), file);

    EXPECT_EQ (getTexts (StandaloneFilterWindow::getOptions (Mode::player)),
               juce::StringArray ("Audio Enabled | Ctrl+m", "Audio Settings...", ""));
}

TEST (BundledCsound, IsRenamedBackAndForthAndReplacesNothing)
{
    const TempFolder folder;
    folder.write ("CsoundPlugins/libopcodes.so", "opcodes");
    const auto library = folder.write ("libcsound64.so.6.0", "old");

    EXPECT_EQ (useBundledCsound (folder.get(), false), juce::StringArray());
    EXPECT_TRUE (folder["Disabled_CsoundPlugins/libopcodes.so"].exists());

    // A library now stands under the name that the old one would get back. It must not be
    // replaced, so a message is returned, while the plugin folder still gets its name back.
    folder.write (library.getFileName(), "new");
    EXPECT_EQ (useBundledCsound (folder.get(), true), juce::StringArray ("Could not find Csound library dll?"));
    EXPECT_TRUE (folder["CsoundPlugins/libopcodes.so"].exists());
    EXPECT_EQ (library.loadFileAsString(), "new");
}

} // namespace orvanta::test
