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

/** A label to pick in edit mode, and a pop-up plant with a knob, which the instrument calls up once. */
const Tone tone { .widgets = "label bounds(40, 100, 60, 16), text(\"hello\")\n"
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

/** A kind of window, by its title, and how to click and type into it. Each use leaves a mark that shows. */
struct Kind
{
    juce::String title;
    std::function<void (Restore&, const Window&, int round)> use;
    bool isEditMode = false, changesText = false;
};

struct Restore : testing::TestWithParam<Kind>
{
    Restore()
    {
        app.open (folder.write ("tone.csd", tone.toText()), tone.caption);
        Window ("Extras").waitUntilOpen();
    }

    juce::String readEditor() const { return editor.copyText(); }

    /** Minimised by the window manager, then another window clicked, which is when JUCE is told of it. */
    void minimise (const Window& window) const
    {
        xdotool ("windowminimize --sync " + window.activate().getId());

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

void bringBackByActivation (const Window& window)
{
    run ({ "xdotool", "search", "--name", "^" + window.title + "$", "windowactivate", "--sync" });
    window.waitUntilActive();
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

    const Window window (kind.title);

    for (const auto& [round, bringBack] : { std::pair (0, &bringBackByAltTab), std::pair (1, &bringBackByActivation) })
    {
        SCOPED_TRACE (round == 0 ? "by Alt+Tab" : "by activation");
        minimise (window);
        bringBack (window);
        window.takePicture ("restored-" + kind.title.replaceCharacter (' ', '-').toLowerCase());
        kind.use (*this, window, round);
    }

    // The keys for the others never reached the editor.
    const auto text = readEditor();
    EXPECT_TRUE (text.startsWith ("<Orvanta>")) << text;
    EXPECT_FALSE (text.contains ("zz")) << text;
    EXPECT_EQ (app.quit (kind.changesText ? juce::StringArray { "No" } : juce::StringArray {}), 0);
}

INSTANTIATE_TEST_SUITE_P (
    EveryKindOfWindow, Restore, testing::ValuesIn (kinds),
    [] (const auto& info) {
        return info.param.title.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString();
    });

} // namespace orvanta::test
