// The keys go where the user last aimed them, with the modifiers that are really held.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Support/Testing.h"

namespace orvanta::test
{

// The click on the panel takes the keyboard from the editor, so Alt+Tab has to bring it back, with
// Ctrl+S and Return following in the same xdotool call. If Alt still counted as held, those two
// would arrive as other key combinations, with neither the save nor the broken line.
TEST (Keyboard, AltTabLeavesNoAltHeldSoCtrlSSavesAndReturnBreaksTheLine)
{
    const TempFolder folder;
    const auto file = folder.write ("tone.csd", Tone().toText());
    Application app;
    app.open (file, "Tone");
    const auto editor = app.openSourceEditor();
    editor.press ("ctrl+End").type ("; typed");

    app.window.click (Application::onPanel ({ 300, 150 })).waitUntilActive();
    xdotool ("key alt+Tab ctrl+s Return");
    xdotool ("type QQ");

    waitFor ("the save", [&] { return file.loadFileAsString().contains ("; typed"); });
    waitFor ("the broken line", [&] { return editor.copyText().endsWith ("; typed\nQQ"); });
    // Return and QQ came after the save, so the text is unsaved again and quitting asks about it.
    EXPECT_EQ (app.quit ({ "No" }), 0);
}

TEST (Keyboard, OpeningFromTheMainWindowLeavesItTheKeyboard)
{
    const TempFolder folder;
    Application app;
    app.open (folder.write ("tone.csd", Tone().toText()), "Tone");
    auto editor = app.openSourceEditor();

    app.window.click (Application::onPanel ({ 300, 150 })).waitUntilActive();
    app.open (folder.write ("other.csd", Tone { .caption = "Other" }.toText()), "Other");
    // The editor shows the new file now, so the handle needs the new title before the editor is
    // used again.
    editor.title = "other.csd";
    // An activation that must not happen cannot be waited for, so a late one is given a second to
    // show itself.
    juce::Thread::sleep (1000);
    EXPECT_TRUE (app.window.isActive());

    // Typed without aiming: the panel swallows it, and the editor never sees it.
    xdotool ("type @mark@");
    juce::Thread::sleep (500);
    EXPECT_FALSE (editor.copyText().contains ("@mark@"));
    EXPECT_EQ (app.quit(), 0);
}

TEST (Keyboard, CtrlEAndCtrlOWorkHoweverTheMainWindowWasActivated)
{
    struct Road
    {
        const char* name;
        std::function<void (Application&)> activate;
    };

    // From the source editor, which has the keyboard before each.
    const Road roads[] {
        { "a click",
          [] (Application& app) {
              // The click itself has to activate the window, so it is sent by pointAt, which does
              // not activate it beforehand.
              app.window.pointAt (Application::onPanel ({ 300, 150 }), "click 1");
          } },
        { "Alt+Tab", [] (Application&) { xdotool ("keydown alt key Tab keyup alt"); } },
        { "the window manager", [] (Application& app) { xdotool ("windowactivate " + app.window.getId()); } },
        { "a dialog closed by Alt+F4",
          [] (Application& app)
          {
              const Window dialog ("Audio Settings");
              app.chooseOption ({ "Audio Settings..." });
              dialog.waitUntilActive();
              xdotool ("key alt+F4");
              dialog.waitUntilClosed();
          } },
    };

    const TempFolder folder;
    Application app;
    app.open (folder.write ("tone.csd", Tone().toText()), "Tone");
    const auto editor = app.openSourceEditor();

    // Each entry to edit mode logs the panel's bounds.
    const auto timesInEditMode = [&]
    {
        const auto log = app.getLog();
        int times = 0;

        for (int at = log.indexOf ("bounds(0, 0, 400, 200)"); at >= 0;
             at = log.indexOf (at + 1, "bounds(0, 0, 400, 200)"))
            ++times;

        return times;
    };

    // The log keeps the entries of earlier rounds, so round n waits for at least n of them: the
    // third road needs three. The count is raised in the lambda's capture, once a round, and not
    // each time the condition is tried.
    for (int round = 0; const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        editor.activate();
        road.activate (app);
        app.window.waitUntilActive();

        const Window dialog ("Open a Orvanta .csd file...");
        xdotool ("key ctrl+o");
        dialog.waitUntilActive().pressToClose ("Escape");

        // Into edit mode and out again.
        xdotool ("key ctrl+e");
        waitFor ("edit mode", [&, times = ++round] { return timesInEditMode() >= times; });
        xdotool ("key ctrl+e");
    }

    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
