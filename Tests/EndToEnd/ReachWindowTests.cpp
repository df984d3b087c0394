// Whatever the program shows can be reached and closed with the pointer, wherever its windows stand.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Standalone/StandaloneFilterWindow.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

constexpr juce::Point optionsButton (38, 12);

// Preferences are written from the test itself, so a test sets them before it creates the
// application that is to start with them.
struct Reach : testing::Test
{
    juce::File write (const Tone& tone) const { return folder.write ("tone.csd", tone.toText()); }

    template <typename Value>
    static void set (const char* key, Value value)
    {
        OrvantaUtils::setPreference (appProperties.get(), key, value);
    }

    TempFolder folder;
};

/** Where the Options menu's item stands for Application::chooseFromMenu(), counted from the bottom. */
int placeFromBottom (const juce::String& text)
{
    // Entries without text are dropped first, so they do not count as places. The result is
    // negative: -1 for the last item, -2 for the one before it. A text that is not in the menu
    // gives 0.
    auto options = StandaloneFilterWindow::getOptions (StandaloneFilterWindow::Mode::studio);
    std::erase_if (options, [] (const auto& option) { return option.text.isEmpty(); });
    return (int) (std::ranges::find (options, text, &StandaloneFilterWindow::Option::text) - options.end());
}

/** Clicks Options until its menu is open. A window that moves may be missed by a click. */
void openOptions (const Application& app)
{
    const Window menu ("menu");

    waitFor ("the Options menu",
             [&]
             {
                 // Clicked again only when no menu has come within two seconds, so a click that
                 // hit is not followed by one that could close the menu.
                 app.window.click (optionsButton);
                 return waitUntil ([&] { return menu.isOpen(); }, 2000);
             });
}

juce::Rectangle<int> getScreen()
{
    // xdotool prints the width and the height with a space between them, which is where the text
    // is split.
    const auto size = juce::StringArray::fromTokens (xdotool ("getdisplaygeometry"), false);
    return { size[0].getIntValue(), size[1].getIntValue() };
}

} // namespace

// With the root as the examples folder the search has the whole file system to go through, so a
// menu that waited for its end would be long in coming.
TEST_F (Reach, TheOptionsMenuOpensAtOnceWithTheExamplesFolderAtTheRoot)
{
    set (SettingKeys::examplesDir, juce::String ("/"));
    Application app;

    // While the search goes on. Only a menu that never comes fails this; Benchmarks/ measures the time.
    app.window.click (optionsButton);
    Window ("menu").waitUntilOpen();
    app.window.takePicture ("options-with-examples-at-root");
    xdotool ("key Escape");
    EXPECT_EQ (app.quit(), 0);
}

// The files change while the program runs, and the first instrument in the menu has to follow:
// Warm alone, then Bright, which sorts before it, then Warm again once Bright is deleted.
TEST_F (Reach, TheExamplesMenuShowsWhatItsFolderHoldsEachTimeItOpens)
{
    const auto examples = folder["examples"];
    folder.write ("examples/Pads/warm.csd", Tone { .caption = "Warm" }.toText());
    Application app;

    app.chooseOption ({ "Preferences", "Set Examples Directory" });
    Window ("Please select your Examples directory...")
        .waitUntilActive()
        .type (examples.getFullPathName())
        .pressToClose ("Return");

    // Examples, its first folder, that folder's first instrument.
    const auto openFirstExample = [&] (const juce::String& caption, const juce::String& answer = {})
    {
        openOptions (app);
        Application::chooseFromMenu ({ placeFromBottom ("Examples"), 0, 0 });

        if (answer.isNotEmpty())
            Application::answer (answer);

        // The main window takes the caption of the instrument it opens, so waiting for a window of
        // that title shows which file the menu's first place stood for.
        app.window.title = caption;
        app.window.waitUntilOpen();
    };

    openFirstExample ("Warm");

    folder.write ("examples/Pads/bright.csd", Tone { .caption = "Bright" }.toText());
    openFirstExample ("Bright");

    // The text of the file that has gone is kept, unless the user declines.
    ASSERT_TRUE (folder["examples/Pads/bright.csd"].deleteFile());
    // Bright's file is gone while its text is still open, so the program asks before moving on,
    // and "No" lets the text go.
    openFirstExample ("Warm", "No");
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Reach, TheOptionsMenuOpensWhileTheWindowDancesAndAStoredPlaceIsBroughtOnScreen)
{
    {
        Application app;
        // The pointer over the button holds the window still.
        const auto movePointerAway = [] { xdotool ("mousemove 1000 1000"); };
        app.chooseOption ({ "Orvanta Dance" });
        movePointerAway();
        const auto start = app.window.getBounds();
        waitFor ("the window to dance", [&] { return app.window.getBounds() != start; });

        openOptions (app);
        Application::chooseFromMenu ({ placeFromBottom ("Orvanta Dance") });

        // With the pointer still over the button the window would stand still in any case, so it
        // is moved away before the place is read and compared.
        movePointerAway();
        const auto stopped = app.window.getBounds();
        juce::Thread::sleep (300);
        EXPECT_EQ (app.window.getBounds(), stopped);
        EXPECT_EQ (app.quit(), 0);
    }

    // Between them the two places lie beyond all four edges: left and below, then right and above.
    // Each is stored before a new application starts, and the whole window must be on the screen,
    // not just its corner.
    for (const auto& [x, y] : { std::pair (-300, 5000), std::pair (8000, -40) })
    {
        set (SettingKeys::windowX, x);
        set (SettingKeys::windowY, y);
        Application app;
        EXPECT_TRUE (getScreen().contains (app.window.getBounds())) << app.window.getBounds().toString();
        EXPECT_EQ (app.quit(), 0);
    }
}

TEST_F (Reach, APopUpPlantClosesWithItsButtonThoughNothingInItTakesTheKeyboard)
{
    const JackServer jack;
    Application app (write ({ .widgets = "groupbox bounds(10, 10, 200, 100), plant(\"Extras\"), popup(1), "
                                         "identchannel(\"extras\") {\n"
                                         "rslider bounds(10, 20, 60, 60), channel(\"depth\")\n"
                                         "}",
                              .instruments = "instr 2\nchnset \"show(1)\", \"extras\"\nendin\nschedule 2, 0, 0" }),
                     "Tone");

    const Window plant ("Extras");
    // The bottom right corner less the position gives the width and height as a point. For a plant
    // 200 wide, the click goes to 187, 10.
    const auto size = plant.waitUntilOpen().getBounds().getBottomRight() - plant.getBounds().getPosition();
    plant.takePicture ("plant-window-called-up");

    constexpr int closeButtonFromRight = 13, titleBarMiddle = 10;
    plant.click ({ size.x - closeButtonFromRight, titleBarMiddle });
    plant.waitUntilClosed();
    EXPECT_EQ (app.quit(), 0);
}

// The tone's own pitch is 0, so the 440 heard comes from Sweep alone. It has to fall silent at the
// breakpoint and return after Ctrl+Shift+B, with either kind of comment after the name.
TEST_F (Reach, ABreakpointStopsANamedInstrumentWhateverCommentFollowsItsName)
{
    set (SettingKeys::showEditorConsole, 1);
    const JackServer jack;

    for (const auto* comment : { "// the sweep", "/* the sweep */" })
    {
        SCOPED_TRACE (comment);
        Application app;
        const auto tone = write ({ .pitch = "0",
                                   .instruments = "instr Sweep " + juce::String (comment)
                                                  + "\nkSweep = 7\naOut poscil 0dbfs / 2, 440\nouts aOut, aOut\n"
                                                    "endin\nschedule \"Sweep\", 0, -1" });
        app.open (tone, "Tone");
        jack.waitForPitch (440);

        const auto editor = app.openSourceEditor();
        // Counts the lines from the top to the body of Sweep, starting from the tone's pitch line.
        // The space after each "Down" keeps the next key apart.
        const auto sweepBody = juce::String::repeatedString ("Down ", Tone::pitchLine + 5);
        editor.press ("ctrl+Home " + sweepBody + "ctrl+b");
        jack.waitForPitch (0);

        // Clicks count from the window's own corner, so the bounds are moved to zero first. The
        // point 100 left and 50 up from the bottom right is in the console, where the stopped
        // instrument's kSweep must show 7.
        const auto corner = editor.getBounds().withZeroOrigin().getBottomRight();
        EXPECT_THAT (editor.click (corner.translated (-100, -50)).copyText().toStdString(),
                     testing::ContainsRegex ("kSweep.*7"));

        editor.click (editor.getBounds().getCentre()).press ("ctrl+Home " + sweepBody + "ctrl+shift+b");
        jack.waitForPitch (440);
        EXPECT_EQ (app.quit(), 0);
    }
}

} // namespace orvanta::test
