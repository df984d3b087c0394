// Every kind of window comes back working after it has been minimised, however it is brought back.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/PropertiesDialog.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** A label to pick in edit mode, a pop-up plant with a knob, which the instrument calls up once, and a button that
    shows a page with a field to type into.
*/
const Tone tone { .widgets = "label bounds(40, 100, 60, 16), text(\"hello\")\n"
                             "infobutton bounds(250, 10, 100, 30), text(\"Info\"), file(\"page.html\")\n"
                             "groupbox bounds(10, 10, 200, 100), plant(\"Extras\"), popup(1), "
                             "identchannel(\"extras\") {\n"
                             "rslider bounds(10, 20, 60, 60), channel(\"depth\")\n"
                             "}",
                  .instruments = "instr 2\nchnset \"show(1)\", \"extras\"\nendin\nschedule 2, 0, 0" };

const auto label = Application::onPanel ({ 50, 105 });

/** Somewhere that only the full-screen source editor covers. */
constexpr juce::Point onlyTheEditor (1400, 1000);

bool askForTheConsoleWithTheEditor()
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showConsoleWithEditor, 1);
    return true;
}

struct Restore;

/** Empty while no window has the keyboard. */
juce::String findActiveTitle()
{
    try
    {
        return xdotool ("getactivewindow getwindowname").trim();
    }
    catch (const std::runtime_error&)
    {
        return {};
    }
}

/** A kind of window, by its title, and how to click and type into it. Each use leaves a mark that shows, and the
    last closes what closes.
*/
struct Kind
{
    juce::String title;
    std::function<void (Restore&, const Window&, int round)> use;
    bool isEditMode = false, changesText = false;

    /** How it is opened, unless the program opens it of its own. */
    std::function<void (Restore&)> open = {};

    /** A modal one blocks every other window of the program, and also comes back as one of those is clicked or
        activated.
    */
    bool isModal = false;
};

struct Restore : testing::TestWithParam<Kind>
{
    Restore()
    {
        folder.write ("page.html", "<body style='background: #ffffff'><textarea autofocus rows=8></textarea></body>");
        app.open (folder.write ("tone.csd", tone.toText()), tone.caption);
        Window ("Extras").waitUntilOpen();
    }

    juce::String readEditor() const { return editor.copyText(); }

    /** Minimised by the window manager, then another window clicked, which is when JUCE is told of it. */
    void minimise (const Window& window) const
    {
        xdotool ("windowminimize --sync " + window.activate().getId());

        // The window manager passes the keyboard on to a window that it blocks; a click there would bring it back.
        if (GetParam().isModal)
            return waitFor ("the keyboard to fall back", [&] { return findActiveTitle().isNotEmpty(); });

        if (window.title == editor.title)
            return app.window.click (Application::onPanel ({ 300, 150 })).waitUntilActive(), void();

        xdotool ("mousemove " + juce::String (onlyTheEditor.x) + " " + juce::String (onlyTheEditor.y) + " click 1");
        editor.waitUntilActive();
    }

    const bool isConsoleAskedFor = askForTheConsoleWithTheEditor();
    const JackServer jack;
    TempFolder folder;
    Application app;
    const Window editor { "tone.csd" };
    int numMarks = 0;
};

/** Holds Alt while Tab is pressed that often, as a person does who looks for a window among several. */
void bringBackByAltTab (const Window& window)
{
    const auto found = waitUntil (
        [&, numTabs = 0]() mutable
        {
            xdotool ("keydown alt " + juce::String::repeatedString ("key Tab ", ++numTabs) + "keyup alt");
            return waitUntil ([&] { return window.isActive(); }, 1000) || numTabs > 8;
        },
        patienceMs);

    ASSERT_TRUE (found && window.isActive()) << window.title;
}

bool isSamePicture (const juce::Image& one, const juce::Image& other)
{
    if (one.getBounds() != other.getBounds())
        return false;

    for (int y = 0; y < one.getHeight(); ++y)
        for (int x = 0; x < one.getWidth(); ++x)
            if (one.getPixelAt (x, y) != other.getPixelAt (x, y))
                return false;

    return true;
}

void bringBackByActivation (Restore&, const Window& window)
{
    run ({ "xdotool", "search", "--name", "^" + window.title + "$", "windowactivate", "--sync" });
    window.waitUntilActive();
}

/** As JUCE brings a modal window to the front. A click that comes before the program has taken in the minimising may
    find the window in front still, and so is given again.
*/
void bringBackByAClickOnAWindowThatItBlocks (Restore& test, const Window& window)
{
    waitFor ("a click to bring back " + window.title,
             [&]
             {
                 test.app.window.pointAt (Application::onPanel ({ 300, 150 }), "click 1");
                 return waitUntil ([&] { return window.isActive(); }, 2000);
             });
}

/** As its task entry or Alt+Tab does, for the one that has not taken the keyboard as the modal window was minimised. */
void bringBackByActivatingAWindowThatItBlocks (Restore& test, const Window& window)
{
    const auto& blocked = findActiveTitle() == test.app.window.title ? test.editor : test.app.window;
    xdotool ("windowactivate " + blocked.getId());
    window.waitUntilActive();
}

using BringBack = void (*) (Restore&, const Window&);

struct Road
{
    const char* name;
    BringBack bringBack;
};

const Road roads[] = { { "by Alt+Tab", [] (Restore&, const Window& window) { bringBackByAltTab (window); } },
                       { "by activation", &bringBackByActivation },
                       { "by a click on a window that it blocks", &bringBackByAClickOnAWindowThatItBlocks },
                       { "by the activation of a window that it blocks", &bringBackByActivatingAWindowThatItBlocks } };

/** Its keys went nowhere else, and the last one closes it. */
void pressInModalWindow (const Window& window, int round, const juce::String& closingKey)
{
    xdotool ("type zz");
    EXPECT_TRUE (window.isActive());

    if (round == (int) std::size (roads) - 1)
        window.pressToClose (closingKey);
}

const Kind kinds[] = {
    { "Tone",
      [] (Restore& test, const Window& window, int round)
      {
          // Its panel takes the keys, and one of them silences the instrument, or lets it play again.
          window.click (Application::onPanel ({ 300, 150 }));
          xdotool ("key ctrl+m");
          test.jack.waitForPitch (round == 0 ? 0 : 440);
      } },
    { "Csound output console",
      [] (Restore&, const Window& window, int)
      {
          window.click (window.getBounds().withZeroOrigin().getCentre());
          const auto text = window.copyText();
          EXPECT_FALSE (text.contains ("<Orvanta>")) << text;
      } },
    { "tone.csd",
      [] (Restore& test, const Window& window, int)
      {
          const auto mark = "@" + juce::String (++test.numMarks) + "@";
          window.click ({ 600, 700 });
          xdotool ("type -- " + mark);
          waitFor (mark, [&] { return test.readEditor().contains (mark); });
      },
      false, true },
    { "Extras",
      [] (Restore&, const Window& window, int round)
      {
          constexpr juce::Point knob (40, 68);
          const auto before = window.takePicture();
          window.drag (knob, knob - juce::Point (0, 40));
          waitFor ("the knob to turn", [&] { return ! isSamePicture (window.takePicture(), before); });
          xdotool ("type zz");

          if (round == 1)
          {
              window.click ({ window.getBounds().getWidth() - 13, 10 });
              window.waitUntilClosed();
          }
      } },
    { "Information",
      [] (Restore&, const Window& window, int)
      {
          // The page's field takes the keys, which the browser, a process of its own, draws.
          const auto before = window.takePicture();
          window.click ({ 100, 80 });
          xdotool ("type zz");
          waitFor ("the page to show the keys", [&] { return ! isSamePicture (window.takePicture(), before); });
      },
      false, false,
      [] (Restore& test) {
          test.app.window.click (Application::onPanel ({ 300, 25 }));
      } },
    { "Audio Settings",
      [] (Restore&, const Window& window, int round)
      {
          // Beside its labels, where a click changes nothing.
          window.click ({ 10, 60 });
          pressInModalWindow (window, round, "Escape");
      },
      false, false, [] (Restore& test) { test.app.chooseOption ({ "Audio Settings..." }); }, true },
    { "Open a Orvanta .csd file...",
      [] (Restore& test, const Window& window, int round)
      {
          // Its name field has the keyboard still.
          const auto mark = "@" + juce::String (++test.numMarks) + "@";
          window.click ({ window.getBounds().getWidth() / 2, 10 });
          xdotool ("type -- " + mark);
          EXPECT_TRUE (window.copyText().contains (mark));
          pressInModalWindow (window, round, "Escape");
      },
      false, false, [] (Restore& test) { test.app.window.press ("ctrl+o"); }, true },
    { "Orvanta Message",
      [] (Restore&, const Window& window, int round)
      {
          window.click ({ window.getBounds().getWidth() / 2, 10 });
          pressInModalWindow (window, round, "Return");
      },
      false, false, [] (Restore& test) { test.app.chooseOption ({ "About" }); }, true },
    { "Properties",
      [] (Restore& test, const Window& window, int round)
      {
          const auto width = juce::String (77 + round);
          window.click (fieldInRow (2));
          xdotool ("key ctrl+a");
          xdotool ("type " + width);
          xdotool ("key Escape");
          waitFor ("the width " + width,
                   [&] { return test.readEditor().contains ("label bounds(40, 100, " + width + ", 16)"); });
      },
      true, true },
};

} // namespace

TEST_P (Restore, TakesClicksAndKeysAfterItComesBackByAltTabAndByActivation)
{
    const auto& kind = GetParam();
    app.openSourceEditor();

    if (kind.isEditMode)
    {
        app.window.press ("ctrl+e");
        waitFor ("edit mode", [&] { return app.getLog().contains ("bounds(0, 0, 400, 200)"); });
        waitFor ("the properties dialog",
                 [&]
                 {
                     app.window.click (label);
                     return waitUntil ([&] { return Window ("Properties").isOpen(); }, 2000);
                 });
    }

    if (kind.open)
        kind.open (*this);

    const Window window (kind.title);
    const auto numRoads = kind.isModal ? std::size (roads) : 2;

    for (int round = 0; round < (int) numRoads; ++round)
    {
        SCOPED_TRACE (roads[round].name);
        minimise (window);
        roads[round].bringBack (*this, window);
        window.takePicture ("restored-"
                            + kind.title.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ")
                                  .trim()
                                  .replaceCharacter (' ', '-')
                                  .toLowerCase());
        kind.use (*this, window, round);
    }

    // The keys for the others never reached the editor.
    const auto text = readEditor();
    EXPECT_TRUE (text.startsWith ("<Orvanta>")) << text;
    EXPECT_FALSE (text.contains ("zz")) << text;
    EXPECT_EQ (app.quit (kind.changesText ? juce::StringArray { "No" } : juce::StringArray {}), 0);
}

/** The file selector of a player that finds no instrument beside it, which needs a program of its own. */
TEST (PlayerRestore, TheFileSelectorTakesClicksAfterItComesBackByAltTabAndByActivation)
{
    TempFolder folder;
    folder.write ("chosen.csd", Tone { .caption = "Chosen" }.toText());
    const auto player = folder["player"];
    ASSERT_TRUE (Application::getProgram().copyFileTo (player) && player.setExecutePermission (true));

    Application app ({ player.getFullPathName() }, "Orvanta", true);
    const Window selector ("File selector");

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE (roads[round].name);
        xdotool ("windowminimize --sync " + selector.activate().getId());
        app.window.click (Application::onPanel ({ 100, 100 })).waitUntilActive();

        if (round == 0)
            bringBackByAltTab (selector);
        else
            run ({ "xdotool", "search", "--name", "^File selector$", "windowactivate", "--sync" });

        selector.waitUntilActive().takePicture ("restored-file-selector");

        // Its list opens at a click and closes at Escape; at the end it opens the instrument picked.
        selector.click ({ 100, 36 });
        Window ("menu").waitUntilOpen();

        if (round == 0)
        {
            xdotool ("key Escape");
            Window ("menu").waitUntilClosed();
            EXPECT_TRUE (selector.isActive());
        }
        else
        {
            app.chooseFromMenu ({ -1 });
            app.window.title = "Chosen";
            selector.waitUntilClosed();
        }
    }

    EXPECT_EQ (app.quit(), 0);
}

INSTANTIATE_TEST_SUITE_P (
    EveryKindOfWindow, Restore, testing::ValuesIn (kinds),
    [] (const auto& info) {
        return info.param.title.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString();
    });

} // namespace orvanta::test
