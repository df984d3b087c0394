#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

const juce::String toPitchLine = "ctrl+Home " + juce::String::repeatedString ("Down ", Tone::pitchLine) + "End";

void typePitch (const Window& editor, const juce::String& pitch)
{
    editor.press (toPitchLine + " shift+Home").type ("kPitch = " + pitch);
}

struct Program : testing::Test
{
    juce::File write (const Tone& tone, const juce::String& name = "tone.csd") const
    {
        return folder.write (name, tone.toText());
    }

    TempFolder folder;
};

} // namespace

TEST_F (Program, PlaysASliderAndTheKeyboardAndMutes)
{
    const JackServer jack;
    Application app (write ({ .widgets = "hslider bounds(10, 10, 380, 30), channel(\"pitch\"), range(440, 880, 440)\n"
                                         "keyboard bounds(10, 80, 380, 100)",
                              .options = "-n -d -+rtmidi=NULL -M0",
                              .pitch = "chnget:k(\"note\") > 0 ? 1000 : chnget:k(\"pitch\")",
                              .instruments = "massign 0, 2\ninstr 2\nchnset 1 - release:k(), \"note\"\nendin" },
                            juce::String::fromUTF8 ("caf\xc3\xa9 tone.csd")),
                     "Tone");
    jack.waitForPitch (440);

    // No click has given the panel the keyboard yet.
    app.window.waitUntilActive().press ("ctrl+m");
    jack.waitForPitch (0);
    app.chooseOption ({ "Audio Enabled | Ctrl+m" });

    app.window.drag (app.onPanel ({ 100, 25 }), app.onPanel ({ 398, 25 }));
    jack.waitForPitch (880);

    app.window.pointAt (app.onPanel ({ 200, 170 }), "mousedown 1");
    jack.waitForPitch (1000);
    app.window.takePicture ("player");
    xdotool ("mouseup 1");

    app.window.press ("ctrl+b");
    jack.waitForPitch (440);
    app.window.press ("ctrl+m");
    jack.waitForPitch (0);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, SavingChangesTheSoundAndRecoversFromASyntaxError)
{
    const JackServer jack;
    Application app;
    app.window.takePicture ("main-window-empty");
    app.open (write ({}), "Tone");
    const auto editor = app.openSourceEditor();

    typePitch (editor, "660");
    editor.press ("ctrl+s");
    jack.waitForPitch (660);
    EXPECT_TRUE (editor.isActive());

    typePitch (editor, "= nonsense");
    editor.press ("ctrl+s");
    app.waitForConsoleText ("syntax error");
    jack.waitForPitch (0);
    editor.takePicture ("syntax-error");

    typePitch (editor, "330");
    editor.press ("ctrl+shift+s");
    app.chooseFile ("Save Orvanta file as...", folder["copy.txt"]);
    jack.waitForPitch (330);
    Window ("copy.csd").waitUntilActive();
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, ABreakpointShowsTheVariablesAndF5GoesOn)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showEditorConsole, 1);

    const JackServer jack;
    Application app;
    app.open (write ({ .pitch = "440\nkCount init 0\nkCount += 1" }), "Tone");
    const auto editor = app.openSourceEditor();

    const auto readVariables = [&]
    {
        const auto corner = editor.getBounds().withZeroOrigin().getBottomRight();
        return editor.click (corner.translated (-100, -50)).copyText();
    };

    editor.press (toPitchLine + " ctrl+b");
    const auto stopped = readVariables();
    EXPECT_THAT (stopped.toStdString(), testing::ContainsRegex ("kPitch.*440"));
    jack.waitForPitch (0);
    editor.takePicture ("breakpoint");

    editor.press ("F5");
    waitFor ("the next k-cycle's variables", [&] { return readVariables() != stopped; });

    editor.click (editor.getBounds().getCentre()).press (toPitchLine + " ctrl+shift+b");
    jack.waitForPitch (440);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, CsoundCanDriveItsOwnDevice)
{
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);
    constexpr auto port = "csound6:output1";

    const JackServer jack;
    Application app (write ({ .options = "-d -odac -+rtaudio=jack -r48000 -b512 -B2048" }), "Tone");
    jack.waitForPitch (440, port);

    app.window.press ("ctrl+m");
    jack.waitForPitch (0, port);
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
