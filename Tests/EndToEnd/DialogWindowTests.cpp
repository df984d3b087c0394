// Every dialog is a window that the window manager closes and moves, and it takes the keys however it comes forward.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Environment.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

struct Dialog;

/** A kind of dialog, by its title: how it is opened, and from which window, which it then blocks. */
struct Kind
{
    juce::String title;
    std::function<void (Dialog&)> open;
    bool isFromTheEditor = false, isOpenedByAClick = false;

    /** What is typed to show that the keys reach it: into its field, or a key that closes one that has none. */
    juce::String closingKey = {};

    /** For the test's name, where the title is another's too. */
    juce::String suffix = {};

    /** A window of its own beside the others, which blocks none of them. */
    bool isModeless = false;

    /** Opened from the properties of the panel's image, which are shown first. */
    bool isFromProperties = false;

    bool hasField() const { return closingKey.isEmpty(); }
};

/** A panel with a file button, with the source editor open beside it. */
struct Dialog : testing::TestWithParam<Kind>
{
    Dialog()
    {
        app.open (
            folder.write ("tone.csd", Tone { .widgets = "filebutton bounds(10, 10, 100, 30), populate(\"*.snaps\")\n"
                                                        "filebutton bounds(120, 10, 100, 30), mode(\"file\")\n"
                                                        "filebutton bounds(230, 10, 100, 30), mode(\"directory\")\n"
                                                        "image bounds(340, 10, 50, 50), file(\"\")" }
                                          .toText()),
            "Tone");
        folder.write ("notes.txt", "Notes");
        editor = app.openSourceEditor();

        if (GetParam().isFromProperties)
            pick ({ 365, 35 });
    }

    const Window& getOpener() const
    {
        return GetParam().isFromProperties ? properties : GetParam().isFromTheEditor ? editor : app.window;
    }

    /** Picks the widget at that point of the panel in edit mode, which shows its properties. */
    void pick (juce::Point<int> widget)
    {
        if (! std::exchange (isEditing, true))
        {
            app.window.press ("ctrl+e");
            waitFor ("edit mode", [&] { return app.getLog().contains ("bounds(0, 0, 400, 200)"); });
        }

        waitFor ("the properties",
                 [&]
                 {
                     app.window.click (Application::onPanel (widget));
                     return waitUntil ([&] { return properties.isOpen(); }, 2000);
                 });
    }

    /** Opens it from its window, and returns it once it is active. */
    const Window& open()
    {
        getOpener().activate();
        GetParam().open (*this);
        return dialog.waitUntilActive();
    }

    /** Typed without aiming, into whatever has the keyboard: into its field, or a key that closes one that has none. */
    void typeKeys() const
    {
        if (GetParam().hasField())
            run ({ "xdotool", "type", "--delay", "2", "--", "@typed@" });
        else
            xdotool ("key " + GetParam().closingKey);
    }

    /** The keys landed in the dialog, which is then closed. */
    void waitForKeys() const
    {
        if (! GetParam().hasField())
            return dialog.waitUntilClosed();

        waitFor ("the typed keys in the field", [&] { return dialog.copyText() == "@typed@"; });
        dialog.pressToClose ("Escape");
    }

    TempFolder folder;
    Application app;
    Window editor { "tone.csd" };
    const Window properties { "Properties" };
    bool isEditing = false;
    const Window dialog { GetParam().title };
};

const auto fromMenu = [] (juce::StringArray path) { return [path] (Dialog& test) { test.app.chooseOption (path); }; };
const auto pressing = [] (const char* keys) { return [keys] (Dialog& test) { test.getOpener().press (keys); }; };
const auto clicking = [] (juce::Point<int> onPanel)
{ return [onPanel] (Dialog& test) { test.app.window.pointAt (Application::onPanel (onPanel), "click 1"); }; };

/** Saves another file than the instrument in the editor, which is told by a message that runs no loop of its own. */
void saveNotes (Dialog& test)
{
    test.editor.press ("ctrl+o");
    Application::chooseFile ("Open a file...", test.folder["notes.txt"]);
    test.editor.title = test.folder["notes.txt"].getFullPathName();
    test.editor.press ("ctrl+s");
}

// clang-format off
const Kind kinds[] {
    { "Open a Orvanta .csd file...",                  pressing ("ctrl+o") },
    { "Open a file...",                               pressing ("ctrl+o"), true },
    { "Save Orvanta file as...",                      pressing ("ctrl+shift+s"), true },
    { "Select files...",                              fromMenu ({ "Batch Convert (Directory)", "Synths" }) },
    { .title = "Select files...", .open = fromMenu ({ "Batch Convert (Multiple)", "Synths" }), .suffix = "Several" },
    { "Please select your Examples directory...",     fromMenu ({ "Preferences", "Set Examples Directory" }) },
    { "Please select your Plant file directory...",   fromMenu ({ "Preferences", "Set Orvanta Plant Directory" }) },
    { "Please select the Csound manual directory...", fromMenu ({ "Preferences", "Set Csound Manual Directory" }) },
    { "Save plugin as...",                            fromMenu ({ "Export As...", "Plugin Synth" }) },
    { "Select a file to save",                        clicking ({ 60, 25 }), false, true },
    { "Open",                                         clicking ({ 170, 25 }), false, true, {}, "AFile" },
    { "Open",                                         clicking ({ 280, 25 }), false, true, {}, "AFolder" },
    { "Properties",                                   [] (Dialog& test) { test.pick ({ 170, 25 }); }, false, true, "alt+F4", {}, true },
    // The image's file field, in the row below "plant".
    { .title = "Open a file...", .open = [] (Dialog& test) { test.properties.pointAt (fieldInRow (9), "click 1"); },
      .isOpenedByAClick = true, .suffix = "FromProperties", .isFromProperties = true },
    { "Audio Settings",                               fromMenu ({ "Audio Settings..." }), false, false, "Escape" },
    { "Orvanta Message",                              fromMenu ({ "About" }), false, false, "Return" },
    { "Orvanta Message",                              saveNotes, true, false, "Return", "Later" },
};
// clang-format on

/** What the user does to bring a dialog forward from a window that it blocks. */
struct Road
{
    const char* name;
    void (*bringForward) (const Dialog&);
};

const Road roads[] {
    { "a click on it",
      [] (const Dialog& test)
      {
          // Moved off it first, as a user drags it by its title bar.
          xdotool ("windowmove --sync " + test.dialog.getId() + " 900 600");
          test.getOpener().pointAt (test.getOpener().getBounds().withZeroOrigin().getCentre(), "click 1");
      } },
    { "its activation", [] (const Dialog& test) { xdotool ("windowactivate " + test.getOpener().getId()); } },
    { "Alt+Tab", [] (const Dialog&) { xdotool ("keydown alt key Tab keyup alt"); } },
};

} // namespace

TEST_P (Dialog, ClosesByAltF4AndByItsTitleBarsCloseButtonAsCancel)
{
    open().takePicture ("dialog-" + juce::String (std::abs (GetParam().title.hashCode())), true);
    xdotool ("key alt+F4");
    dialog.waitUntilClosed();

    // Questions have no title bar, and answer with their buttons.
    if (GetParam().title != "Orvanta Message")
    {
        open().clickCloseButton();
        dialog.waitUntilClosed();
    }

    EXPECT_EQ (app.window.title, "Tone");
    EXPECT_EQ (app.quit(), 0);
}

TEST_P (Dialog, OpensWithItsWholeFrameOnTheScreenFromAWindowAtTheTop)
{
    // Centred over it, the dialog would stand higher than the screen's top.
    xdotool ("windowmove --sync " + getOpener().getId() + " 0 0");
    const auto& opened = open();
    const juce::Rectangle<int> screen (1600, 1200);
    waitFor ("the dialog's frame on the screen",
             [&] { return screen.contains (opened.getFrame().addedTo (opened.getBounds())); });
    opened.takePicture ("dialog-at-the-top-" + juce::String (std::abs (GetParam().title.hashCode())), true);
    opened.pressToClose (GetParam().hasField() ? "Escape" : GetParam().closingKey);
    EXPECT_EQ (app.quit(), 0);
}

TEST_P (Dialog, ComesForwardWithTheKeysWhenAWindowThatItBlocksIsClickedOrActivatedOrAltTabbedTo)
{
    if (GetParam().isModeless)
        GTEST_SKIP() << "It blocks no window.";

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        open();
        road.bringForward (*this);
        waitFor ("the dialog in front with the keyboard", [&] { return dialog.isActive(); });
        juce::Thread::sleep (300);
        EXPECT_TRUE (dialog.isActive());
        typeKeys();
        waitForKeys();
    }

    EXPECT_EQ (app.quit(), 0);
}

TEST_P (Dialog, TakesTheKeysTypedRightAfterItsCommandWhileTheWindowManagerIsHeldUp)
{
    if (GetParam().isModeless)
        GTEST_SKIP() << "The keys typed after a click on the panel are the panel's.";

    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE (round);
        getOpener().activate();

        // As on a crowded machine at its worst: the dialog is still on its way as the keys come. A click passes the
        // window manager first, which holds it until it has looked at it.
        {
            std::optional<SlowWindowManager> slow;

            if (! GetParam().isOpenedByAClick)
                slow.emplace (std::chrono::milliseconds (300));

            GetParam().open (*this);

            if (GetParam().isOpenedByAClick)
            {
                waitFor ("the dialog's window, shown or not",
                         [&]
                         {
                             try
                             {
                                 return run ({ "xdotool", "search", "--name", "^" + dialog.title + "$" }).isNotEmpty();
                             }
                             catch (const std::runtime_error&)
                             {
                                 return false;
                             }
                         });
                slow.emplace (std::chrono::milliseconds (300));
            }

            typeKeys();
        }

        waitForKeys();
    }

    EXPECT_EQ (app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P (EveryDialog, Dialog, testing::ValuesIn (kinds),
                          [] (const testing::TestParamInfo<Kind>& info)
                          {
                              return (info.param.title.retainCharacters (
                                          "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
                                      + info.param.suffix)
                                  .toStdString();
                          });

} // namespace orvanta::test
