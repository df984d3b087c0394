/*
 * Drives the built program from outside, as a user or the system does: by keys, clicks, signals
 * and OSC messages. A test writes a small Csound file into its own folder, starts the program on
 * it or opens it there, and judges the outcome by window titles, the console, the log, files,
 * stored settings and the exit code. Where sound matters, a JACK server is created before the
 * program and so outlives it, and the pitch heard there shows which instrument is running and in
 * what state. Waiting for that pitch before the next step also keeps a test from acting on an
 * instrument that has not started yet. Preferences are set through appProperties before the
 * program starts and read back after it has ended.
 */
#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Process.h"
#include "Plugin/SoundFiles.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

// Walks from the top of the text down to the line that sets the pitch, and to its end. With a
// pitchLine of 2 it would be "ctrl+Home Down Down End", so pitchLine counts from zero and has to
// follow the layout that Tone writes.
const juce::String toPitchLine = "ctrl+Home " + juce::String::repeatedString ("Down ", Tone::pitchLine) + "End";

// The caret ends up behind the line's text, and shift+Home selects back to its start, so what is
// typed replaces the old assignment. The editor needs the keyboard for this. The pitch goes in
// unchecked: "= nonsense" gives "kPitch = = nonsense", which a test uses as its syntax error.
void typePitch (const Window& editor, const juce::String& pitch)
{
    editor.press (toPitchLine + " shift+Home").type ("kPitch = " + pitch);
}

// GoogleTest makes a new fixture for each test, so no test sees the files that another has
// written.
struct Program : testing::Test
{
    // Writing again under the same name replaces the file, which is how tests change a file while
    // the program has it open.
    juce::File write (const Tone& tone, const juce::String& name = "tone.csd") const
    {
        return folder.write (name, tone.toText());
    }

    /** A copy of the program in the test's folder. */
    juce::File install (const juce::String& name) const
    {
        Application::getProgram().copyFileTo (folder[name]);
        folder[name].setExecutePermission (true);
        return folder[name];
    }

    TempFolder folder;
};

// Files under /proc report a length of zero, so cat reads them to their end instead of relying on
// their size.
juce::String readProcessFile (const Application& app, const juce::String& name)
{
    return run ({ "cat", "/proc/" + juce::String (app.getPid()) + "/" + name });
}

/** The program's child processes, started by any of its threads. */
juce::StringArray listChildren (const Application& app)
{
    const auto pid = juce::String (app.getPid());
    // The kernel lists children by the thread that started them, hence the pattern over all of the
    // tasks. A thread may end between the expansion of the pattern and the reading, so errors are
    // dropped and the final "true" keeps the exit status at zero. The text ends in a blank, which
    // can leave an empty entry at the end of the array.
    return juce::StringArray::fromTokens (
        run ({ "sh", "-c", "cat /proc/" + pid + "/task/*/children 2>/dev/null; true" }), false);
}

// Binding to port 0 lets the system pick an unused UDP port. The socket closes on return, so that
// the program can bind the same number for its OSC server.
juce::String findFreePort()
{
    juce::DatagramSocket socket;
    socket.bindToPort (0);
    return juce::String (socket.getBoundPort());
}

} // namespace

TEST_F (Program, PlaysASliderAndTheKeyboardAndMutes)
{
    const JackServer jack;
    // One expression tells the controls apart by ear: a held key gives 1000 Hz, otherwise the
    // slider's own value is heard. MIDI notes go to instrument 2, which writes 1 while the key is
    // down and 0 once it is released. The accent in the file's name checks that a path beyond
    // ASCII can be opened.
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

    // The slider lies from x = 10 to 390 and its middle is at y = 10 + 30 / 2 = 25. Letting go at
    // 398, beyond its right end, has to give the top of the range, 880.
    app.window.drag (app.onPanel ({ 100, 25 }), app.onPanel ({ 398, 25 }));
    jack.waitForPitch (880);

    // The button stays down until the mouseup below, so the key sounds for as long as the pitch is
    // measured and the picture taken.
    app.window.pointAt (app.onPanel ({ 200, 170 }), "mousedown 1");
    jack.waitForPitch (1000);
    app.window.takePicture ("player");
    xdotool ("mouseup 1");

    // This compiles the file again and puts the slider back to its default, so 440 is expected and
    // not the 880 it was dragged to.
    app.window.press ("ctrl+b");
    jack.waitForPitch (440);
    app.window.press ("ctrl+m");
    jack.waitForPitch (0);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, ASidewaysWheelMovesAZoomedSound)
{
    // A click in the middle of the view sends the start of a selection there: at first the middle of the sound.
    writeTone (folder["loop.wav"], 1, 10);
    constexpr auto middle = "220500";
    const JackServer jack;
    // The pitch tells where the selection starts: 220 Hz at the very beginning, 330 left of the
    // middle, 440 exactly on it and 660 to its right.
    Application app (write ({ .widgets = "soundfiler bounds(10, 10, 380, 150), file(\"loop.wav\"), zoom(0.5), "
                                         "channel(\"start\", \"length\")",
                              .pitch = "chnget:k(\"start\") == 0 ? 220 : chnget:k(\"start\") < " + juce::String (middle)
                                       + " ? 330 : chnget:k(\"start\") > " + middle + " ? 660 : 440" }),
                     "Tone");
    jack.waitForPitch (220);

    // The middle of the widget across: 10 + 380 / 2 = 200.
    const auto inTheMiddle = app.onPanel ({ 200, 60 });
    app.window.click (inTheMiddle);
    jack.waitForPitch (440);

    // X's button 7 turns the wheel to the right, 6 to the left; each click that follows at once selects in the view
    // that its turns have moved.
    app.window.pointAt (inTheMiddle, "click 7 click 1");
    jack.waitForPitch (660);
    // Two turns are needed: the first takes back the turn to the right, the second moves the view
    // to the left of where it began, so the same point now selects before the middle.
    app.window.pointAt (inTheMiddle, "click 6 click 6 click 1");
    jack.waitForPitch (330);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, ThePlayerKeepsTheInstrumentsOwnWritesWithinEachWidgetsRange)
{
    // Once, after the first exchange, the instrument writes 99 into each widget's channel, and -99 into the pad's y.
    // It plays 100 Hz and 40 Hz more for each unit of what it then reads back.
    const juce::StringArray channels { "h", "v", "r", "n", "bt", "ck", "cb", "xx", "yy" };
    // In the order of the channels, as both are read by the same index. 99 is held to the top of
    // each range: 1 for the sliders, the number box, the two buttons and x, and 3 for the combobox
    // with its three items. The -99 in y is held to 0.
    const std::vector<double> kept { 1, 1, 1, 1, 1, 1, 3, 1, 0 };
    juce::String sum = "100", writes;

    // Builds both halves of the check: the terms that the pitch adds up, and the lines by which
    // instrument 2 writes out of range.
    for (const auto& channel : channels)
    {
        sum << " + 40 * chnget:k(\"" << channel << "\")";
        writes << "chnset " << (channel == "yy" ? "-99" : "99") << ", \"" << channel << "\"\n";
    }

    const JackServer jack;
    Application app (write ({ .widgets = R"(hslider bounds(10, 10, 180, 30), channel("h"), range(0, 1, 0.25)
                                            vslider bounds(200, 10, 30, 100), channel("v"), range(0, 1, 0.25)
                                            rslider bounds(240, 10, 60, 60), channel("r"), range(0, 1, 0.25)
                                            numberbox bounds(310, 10, 80, 40), channel("n"), range(0, 1, 0.25)
                                            button bounds(10, 50, 80, 30), channel("bt"), text("off", "on"), value(0)
                                            checkbox bounds(100, 50, 90, 30), channel("ck"), text("on")
                                            combobox bounds(10, 90, 120, 30), channel("cb"), items("one", "two", "three")
                                            xypad bounds(240, 75, 150, 120), channel("xx", "yy"), rangex(0, 1, 0.25), rangey(0, 1, 0.25)
                                            filebutton bounds(10, 150, 120, 30), text("Save"), mode("snapshot"), populate("*.snaps"))",
                              .pitch = sum,
                              .instruments = "instr 2\n" + writes + "endin\nschedule 2, 0.1, 0.001" }),
                     "Tone");

    // The kept values add up to 10, so 100 + 40 * 10 = 500 Hz is expected. A single 99 let through
    // in place of a 1 would add 40 * 98 = 3920 Hz.
    jack.waitForPitch (100 + 40 * std::accumulate (kept.begin(), kept.end(), 0.0));
    app.window.takePicture ("held-to-range");
    // The middle of the file button, which in its snapshot mode writes the widgets' values to a
    // new file beside the .csd.
    app.window.click (Application::onPanel ({ 70, 165 }));
    ASSERT_TRUE (waitUntil ([&] { return folder["tone_0.snaps"].exists(); }));

    // As the system ends it, the player keeps its state.
    EXPECT_EQ (app.terminate (SIGTERM), 0);

    // The state is kept as base64 text around JUCE's binary form of an XML element, so it is
    // unpacked in two steps. The signal has to come first, as the program writes this value when
    // it ends.
    juce::MemoryBlock state;
    ASSERT_TRUE (state.fromBase64Encoding (appProperties->getUserSettings()->getValue (SettingKeys::filterState)));
    const auto stored = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    const auto snapshot = juce::parseXML (folder["tone_0.snaps"]);
    ASSERT_TRUE (stored != nullptr && snapshot != nullptr);

    // Both files have to hold the values as limited, not as the instrument wrote them. The
    // fallback of -1 lies outside each of the expected values, so a missing attribute fails too.
    for (int i = 0; i < channels.size(); ++i)
    {
        EXPECT_EQ (snapshot->getDoubleAttribute (channels[i], -1), kept[(size_t) i]) << channels[i];
        EXPECT_EQ (stored->getDoubleAttribute (channels[i], -1), kept[(size_t) i]) << channels[i];
    }
}

TEST_F (Program, RecordingTheGlassWhilePlayingNoKeyOffersNothingToSave)
{
    const JackServer jack;
    const auto glass = folder["Glass.csd"];
    ASSERT_TRUE (getSourceFolder().getChildFile ("Examples/Synths/Glass.csd").copyFileTo (glass));
    Application app (glass, "Glass");

    const auto recordButton = app.onPanel ({ 78, 100 }); // within the plant at 10, 10
    app.window.click (recordButton);
    // Leaves the recording running for a while, so that the second click ends one that has really
    // begun.
    juce::Thread::sleep (1200);
    app.window.takePicture ("glass-recording");
    app.window.click (recordButton);

    // Only the message, and no Save dialog after it.
    Application::answer ("Ok");
    // Gives a Save dialog time to appear; looking at once could miss one that opens late.
    juce::Thread::sleep (500);
    EXPECT_FALSE (Window ("Save").isOpen());
    EXPECT_FALSE (folder["OrvantaTemp.wav"].exists());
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
    // Saving must leave the keyboard with the editor, or the next typePitch would send its keys
    // elsewhere.
    EXPECT_TRUE (editor.isActive());

    typePitch (editor, "= nonsense");
    editor.press ("ctrl+s");
    // The broken text has to be reported and also silence the sound that was playing, rather than
    // leave the old instrument running.
    app.waitForConsoleText ("syntax error");
    jack.waitForPitch (0);
    editor.takePicture ("syntax-error");

    typePitch (editor, "330");
    editor.press ("ctrl+shift+s");
    app.chooseFile ("Save Orvanta file as...", folder["copy.txt"]);
    jack.waitForPitch (330);
    // The file was named copy.txt in the dialog, but the title shows that it is saved with the
    // extension .csd.
    Window ("copy.csd").waitUntilActive();
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, ABreakpointShowsTheVariablesAndF5GoesOn)
{
    // The variables are read from the editor's own console, which this preference shows.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showEditorConsole, 1);

    const JackServer jack;
    Application app;
    // The two lines behind the pitch count the k-cycles. The pitch stays the same throughout, so
    // kCount is what makes the variables differ from one stop to the next.
    app.open (write ({ .pitch = "440\nkCount init 0\nkCount += 1" }), "Tone");
    const auto editor = app.openSourceEditor();

    // Clicks near the lower right corner of the editor, 100 pixels in and 50 up, where the console
    // lies, and copies its text. This takes the keyboard away from the orchestra.
    const auto readVariables = [&]
    {
        const auto corner = editor.getBounds().withZeroOrigin().getBottomRight();
        return editor.click (corner.translated (-100, -50)).copyText();
    };

    // In the editor these keys set a breakpoint on the caret's line, while in the main window they
    // compile the file again.
    editor.press (toPitchLine + " ctrl+b");
    const auto stopped = readVariables();
    EXPECT_THAT (stopped.toStdString(), testing::ContainsRegex ("kPitch.*440"));
    jack.waitForPitch (0);
    editor.takePicture ("breakpoint");

    // The breakpoint is still set, so F5 runs on to the next stop. That the variables have changed
    // by then proves that Csound went on.
    editor.press ("F5");
    waitFor ("the next k-cycle's variables", [&] { return readVariables() != stopped; });

    // The click gives the keyboard back to the text after the console had it; then the breakpoint
    // is removed, and the sound returns for good.
    editor.click (editor.getBounds().getCentre()).press (toPitchLine + " ctrl+shift+b");
    jack.waitForPitch (440);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, CompilesOnceForEachStartAndEachOpen)
{
    const JackServer jack;

    // Written for 44.1 kHz, on a device at 48 kHz: once opened, the device has nothing to ask of the instrument.
    const auto expectCompilations = [&] (const Application& app, int expected, double pitch)
    {
        // Counts over the whole log of one run of the program, so the expected number goes up by
        // one with each step.
        const auto count = [&]
        {
            const auto lines = juce::StringArray::fromLines (app.getLog());
            return (int) std::count (lines.begin(), lines.end(), juce::String ("Csound compiled your file"));
        };

        // The order matters. Waiting for the count shows that the compilation came, and waiting
        // for the pitch lets the program finish starting. Only then would a needless second
        // compilation show in the exact count.
        waitFor ("a compilation", [&] { return count() >= expected; });
        jack.waitForPitch (pitch);
        EXPECT_EQ (count(), expected);
    };

    {
        // The block ends the player before the main window's program starts, as each has a log of
        // its own to count in.
        Application player (write ({}), "Tone");
        expectCompilations (player, 1, 440);
        EXPECT_EQ (player.quit(), 0);
    }

    Application app;
    app.open (write ({ .caption = "First" }, "first.csd"), "First");
    expectCompilations (app, 1, 440);

    // The other caption and pitch make sure that the second file is judged, not the first one
    // still playing.
    app.open (write ({ .caption = "Second", .pitch = "660" }, "second.csd"), "Second");
    expectCompilations (app, 2, 660);

    // Closing the dialog restarts the sound even though nothing was changed in it, and this too
    // may compile only once.
    app.chooseOption ({ "Audio Settings..." });
    Window ("Audio Settings").waitUntilActive().pressToClose ("Escape");
    expectCompilations (app, 3, 660);
    EXPECT_EQ (app.quit(), 0);
}

/** The window manager's ways, and every signal by which the system or a terminal asks a program to end. */
TEST_F (Program, EveryWayOutAsksAboutUnsavedTextAndKeepsTheSettings)
{
    const auto port = findFreePort();

    /** What Csound does as the program is asked to end. */
    enum class Csound
    {
        plays,
        neverReturns,
        waitsForACommand
    };

    // Each tone brings Csound into its state. The first plays on, the second plays until an OSC
    // message sends it a deadly frequency, and the third never gets past its init pass. There the
    // shell's "exec" turns it into the sleep itself, so that ending the listed child ends the
    // sleep as well.
    const struct
    {
        const char* name;
        Csound csound;
        Tone tone;
    } states[] = {
        { "playing", Csound::plays, {} },
        { "in a k-cycle that never returns",
          Csound::neverReturns,
          { .widgets = "oscserver channel(\"freq\"), socket(\"127.0.0.1\", " + port + ")",
            .pitch = "chnget:k(\"freq\") > 0 ? chnget:k(\"freq\") : 440" } },
        { "in a command that its init pass waits for",
          Csound::waitsForACommand,
          { .instruments = "iStatus system_i 1, \"exec sleep 600\"" } },
    };

    // A signal of 0 marks a way that goes through the window, and only then is "ask" set. The
    // entries with a signal leave it empty, so it must not be called for them.
    const struct
    {
        const char* name;
        int signal;
        std::function<void (const Window&)> ask = nullptr;
    } ways[] = {
        { "the close button", 0,
          [] (const Window& window) {
              // The close button is found from the window's right edge, 18 pixels in and 12 down,
              // so the window's width does not matter.
              window.click ({ window.getBounds().getWidth() - 18, 12 });
          } },
        { "Alt+F4", 0, [] (const Window& window) { window.press ("alt+F4"); } },
        { "SIGTERM", SIGTERM },
        { "SIGINT", SIGINT },
        { "SIGHUP", SIGHUP },
    };

    const auto settings = appProperties->getUserSettings();

    for (const auto& state : states)
    {
        for (const auto& way : ways)
        {
            // A second signal, while the program asks, ends it at once, even while Csound holds it up.
            for (const bool isAskedTwice : { false, true })
            {
                // Asking twice is tried with signals alone, and in the one state. The 3 states by
                // 5 ways make 15 runs, and the 3 signals sent twice add 3 more.
                if (isAskedTwice && (way.signal == 0 || state.csound != Csound::neverReturns))
                    continue;

                SCOPED_TRACE (juce::String (way.name) + (isAskedTwice ? " twice" : "") + ", with Csound " + state.name);
                const JackServer jack;
                const auto file = write (state.tone);
                // Both values are taken out beforehand, so that finding them afterwards shows that
                // this very run has written them.
                settings->removeValue (SettingKeys::windowX);
                settings->removeValue (SettingKeys::filterState);

                Application app;
                app.open (file, "Tone");

                // The waiting command holds up the init pass, so in that state no pitch would ever
                // come.
                if (state.csound != Csound::waitsForACommand)
                    jack.waitForPitch (440);

                // The value is close to the largest that a 32-bit float can hold. It is sent after
                // 440 Hz has been heard, when the instrument is running and reads the channel.
                if (state.csound == Csound::neverReturns)
                    run ({ "oscsend", "127.0.0.1", port, "/freq", "f", "3.4e38" });

                // The program must have noticed the standstill before it is asked to end, so that
                // the time taken below is that of the quitting alone.
                if (state.csound != Csound::plays)
                    app.waitForConsoleText ("Csound stopped responding");

                // Listed while the program still runs, as its children can no longer be found
                // through it once it has ended.
                const auto commands = listChildren (app);
                app.openSourceEditor().type ("; unsaved\n");
                const auto start = juce::Time::getMillisecondCounterHiRes();

                if (way.signal == 0)
                {
                    way.ask (app.window);
                    EXPECT_EQ (app.waitForExit ({ "Yes" }), 0);
                }
                else if (! isAskedTwice)
                {
                    EXPECT_EQ (app.terminate (way.signal, { "Yes" }), 0);
                }
                else
                {
                    ::kill (app.getPid(), way.signal);
                    // The second signal counts as one only while the question is open, so the test
                    // waits for the message to show.
                    Window ("Orvanta Message").waitUntilActive();
                    // 128 plus the signal is how a shell reports a program ended by one: 143 for
                    // SIGTERM, 130 for SIGINT and 129 for SIGHUP.
                    EXPECT_EQ (app.terminate (way.signal), 128 + way.signal);
                    EXPECT_THAT (app.getLog().toStdString(), testing::HasSubstr ("ends at once without saving"));
                }

                EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 10000);
                // Answering Yes writes the text to the file and leaves the window's place in the
                // settings. An end at once must do neither.
                EXPECT_EQ (file.loadFileAsString().startsWith ("; unsaved"), ! isAskedTwice);
                EXPECT_EQ (settings->containsKey (SettingKeys::windowX), ! isAskedTwice);

                // The state as it is played, kept by a quit that the system asks for.
                if (state.csound == Csound::plays && way.signal != 0)
                {
                    EXPECT_EQ (settings->containsKey (SettingKeys::filterState), ! isAskedTwice);
                }

                // Ends the commands that outlived the program. The check for a positive number is
                // needed, as an empty entry reads as 0, and kill with 0 would signal the test's
                // own process group.
                for (const auto& command : commands)
                    if (command.getIntValue() > 0)
                        ::kill (command.getIntValue(), SIGKILL);
            }
        }
    }

    // The player has no text to ask about, and takes the same road.
    for (const auto& way : ways)
    {
        if (way.signal == 0)
            continue;

        SCOPED_TRACE (juce::String ("the player, and ") + way.name);
        const JackServer jack;
        settings->removeValue (SettingKeys::windowX);
        settings->removeValue (SettingKeys::filterState);
        Application player (write ({}), "Tone");
        jack.waitForPitch (440);
        // No answer is passed, so any question from the player would keep it from ending here.
        EXPECT_EQ (player.terminate (way.signal), 0);
        EXPECT_TRUE (settings->containsKey (SettingKeys::windowX));
        EXPECT_TRUE (settings->containsKey (SettingKeys::filterState));
    }

    // Started to ignore one, it does: as nohup starts it, or a script starts a job in the background.
    const auto program = Application::getProgram().getFullPathName();

    // A signal that is ignored stays so across exec, and both commands rely on it. In the second,
    // the first word after the script becomes $0, so the shell replaces itself with the program
    // and keeps its process number.
    for (const auto& [command, signal] : { std::pair (juce::StringArray { "nohup", program }, SIGHUP),
                                           { { "sh", "-c", "trap '' INT; exec \"$0\"", program }, SIGINT } })
    {
        SCOPED_TRACE (command.joinIntoString (" "));
        Application app (command, "Orvanta", false);
        ::kill (app.getPid(), signal);
        // Leaves the program time to react to the signal. That it can then still be told to quit,
        // and returns 0, shows that it ignored it.
        juce::Thread::sleep (1000);
        EXPECT_EQ (app.quit(), 0);
    }
}

/** Once its perform call never returns, the audio thread holds its locks for good, and whatever waits for it too. */
TEST_F (Program, QuitsWithinSecondsWhenCsoundStopsResponding)
{
    const auto port = findFreePort();

    // Holds two ways to stall. A value in "freq" goes straight into the pitch, and one above zero
    // in "stall" sends instrument 2 into a loop whose counter only grows, so that its condition
    // stays true. The duration of -1 keeps that instrument running until the message comes.
    const Tone stalling {
        .widgets = "oscserver channel(\"freq\", \"stall\"), socket(\"127.0.0.1\", " + port + ")",
        .pitch = "chnget:k(\"freq\") > 0 ? chnget:k(\"freq\") : 440",
        .instruments = "instr 2\nif chnget:k(\"stall\") > 0 then\nkCount = 0\nwhile kCount >= 0 do\nkCount += 1\nod\n"
                       "endif\nendin\nschedule 2, 0, -1",
    };

    /** What the user does while Csound stops responding, before quitting. */
    enum class Meanwhile
    {
        nothing,
        sendsAgain,
        savesAtOnce,
        opensAudioSettings
    };

    // The message holds what oscsend takes after the address and port: the path, the type and the
    // value.
    struct Road
    {
        const char* name;
        juce::StringArray message;
        bool ownDevice;
        Meanwhile meanwhile = Meanwhile::nothing;
    };

    // A signal as Csound stops so is among the ways out of EveryWayOutAsksAboutUnsavedTextAndKeepsTheSettings.
    const Road roads[] = {
        { "a k-cycle that loops for good, and the close button", { "/stall", "f", "1" }, false },
        { "a pitch too high for poscil, and the close button", { "/freq", "f", "3.4e38" }, false },
        { "the loop on Csound's own device, and the close button", { "/stall", "f", "1" }, true },
        { "the pitch, another value, and the close button", { "/freq", "f", "3.4e38" }, false, Meanwhile::sendsAgain },
        { "the pitch, a save that recompiles at once, and the close button",
          { "/freq", "f", "3.4e38" },
          false,
          Meanwhile::savesAtOnce },
        { "the pitch, Audio Settings, and the close button",
          { "/freq", "f", "3.4e38" },
          false,
          Meanwhile::opensAudioSettings },
    };

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        // Set for both cases in each round, as the preference outlasts the program and would carry
        // over from the road before.
        OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, road.ownDevice ? 0 : 1);
        const JackServer jack;
        // With its own device Csound is a JACK client by itself, so its pitch is heard on another
        // port than the program's.
        const auto devicePort = road.ownDevice ? "csound6:output1" : JackServer::programPort;

        auto tone = stalling;
        tone.options = road.ownDevice ? "-d -odac -+rtaudio=jack -r48000 -b512 -B2048" : tone.options;
        const auto file = write (tone);

        Application app;
        app.open (file, "Tone");
        jack.waitForPitch (440, devicePort);

        const auto send = [&] (const juce::StringArray& message)
        {
            auto command = juce::StringArray { "oscsend", "127.0.0.1", port };
            command.addArray (message);
            run (command);
        };

        // The save comes while Csound has not yet been found to have stopped, so its recompile waits for it.
        const auto editor =
            road.meanwhile == Meanwhile::savesAtOnce ? std::optional (app.openSourceEditor()) : std::nullopt;

        if (editor)
            editor->type ("; kept\n");

        send (road.message);

        if (editor)
            editor->press ("ctrl+s");

        app.waitForConsoleText ("Csound stopped responding");
        Window ("Csound output console").takePicture ("stopped-responding");

        // The value could be played, but Csound is still inside the call that does not return, so
        // the program has to quit in spite of it.
        if (road.meanwhile == Meanwhile::sendsAgain)
            send ({ "/freq", "f", "500" });

        // A change of device there would wait for the audio thread, so the dialog is not shown.
        if (road.meanwhile == Meanwhile::opensAudioSettings)
        {
            app.chooseOption ({ "Audio Settings..." });
            const Window message ("Orvanta Message");
            message.waitUntilActive().takePicture ("no-audio-settings");
            Application::answer ("Ok");
        }

        // Taken after the standstill was reported, so the limit of ten seconds holds for quitting
        // and not for the time to notice.
        const auto start = juce::Time::getMillisecondCounterHiRes();

        // Here ctrl+s came before, so quitting is given no answer and still has to leave the text
        // in the file. On the other roads the text is typed only now, so the program must still
        // take input and save on Yes.
        if (editor)
        {
            EXPECT_EQ (app.quit(), 0);
            EXPECT_TRUE (file.loadFileAsString().startsWith ("; kept"));
        }
        else
        {
            app.openSourceEditor().type ("; kept\n");
            EXPECT_EQ (app.quit ({ "Yes" }), 0);
            EXPECT_TRUE (file.loadFileAsString().startsWith ("; kept"));
        }

        EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 10000);
        EXPECT_TRUE (app.getLog().contains ("Csound stopped responding"));
    }

    // The last road leaves this at 1 as well; setting it here keeps that true whatever order the
    // roads are in.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 1);
}

/** Csound runs an instrument's init pass and its first k-cycle as it starts it, while the window waits for it. */
TEST_F (Program, QuitsWithinSecondsWhenCsoundNeverFinishesStartingAnInstrument)
{
    // The count only grows, so the condition stays true and the init pass never ends. The lines
    // are also typed one by one further down, so they have to make sense anywhere in an
    // instrument.
    const juce::String initLoop = "iCount = 0\nwhile iCount >= 0 do\niCount += 1\nod";

    /** How the instrument that never starts comes to be started. */
    enum class How
    {
        opened,
        playerStarted,
        saved
    };

    // The loop goes to a different place each time: outside any instrument, into the first k-cycle
    // of a second one, or behind the pitch line of the tone's own. The last road starts with a
    // sound tone and gets the loop typed in.
    const struct
    {
        const char* name;
        Tone tone;
        How how;
    } roads[] = {
        { "the header's init pass, opened", { .instruments = initLoop }, How::opened },
        { "the first k-cycle, opened",
          { .instruments = "instr 2\nkCount = 0\nwhile kCount >= 0 do\nkCount += 1\nod\nendin\nschedule 2, 0, -1" },
          How::opened },
        { "an instrument's init pass, as the player starts", { .pitch = "440\n" + initLoop }, How::playerStarted },
        { "an instrument's init pass, saved with Ctrl+S", {}, How::saved },
    };

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        const JackServer jack;
        const auto file = write (road.tone);

        // The player is given the file as it starts, while the main window starts empty and opens
        // it afterwards.
        auto app = road.how == How::playerStarted ? std::make_unique<Application> (file, "Tone")
                                                  : std::make_unique<Application>();

        if (road.how != How::playerStarted)
            app->open (file, "Tone");

        if (road.how == How::saved)
        {
            // Hearing the pitch first shows that the save replaces an instrument that is already
            // playing.
            jack.waitForPitch (440);
            const auto editor = app->openSourceEditor();
            editor.press (toPitchLine);

            // A Return comes before each line, so the loop starts on a new line below the pitch
            // and leaves that one whole.
            for (const auto& line : juce::StringArray::fromLines (initLoop))
                editor.press ("Return").type (line);

            editor.press ("ctrl+s");
        }

        // Each road has to end in an orderly way, with exit code 0, and within ten seconds of
        // being asked.
        const auto quit = [&] (const juce::StringArray& answers)
        {
            const auto start = juce::Time::getMillisecondCounterHiRes();
            EXPECT_EQ (app->quit (answers), 0);
            EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 10000);
        };

        // The player shows no console and no text, but a message.
        if (road.how == How::playerStarted)
        {
            Window ("Orvanta Message").waitUntilActive().takePicture ("player-stopped-responding");
            Application::answer ("Ok");
            quit ({});
        }
        else
        {
            // The window answers: unsaved text is asked about, and kept.
            app->waitForConsoleText ("Csound stopped responding");
            Window ("Csound output console").takePicture ("stopped-responding-at-start");
            // On the road that typed the loop, the caret may still stand inside it. Going to the
            // top puts the text where the check for the file's start looks for it.
            app->openSourceEditor().press ("ctrl+Home").type ("; kept");
            quit ({ "Yes" });
            EXPECT_TRUE (file.loadFileAsString().startsWith ("; kept"));
        }

        // What Ctrl+S saved is there.
        EXPECT_TRUE (file.loadFileAsString().contains ("while"));
        EXPECT_TRUE (app->getLog().contains ("Csound stopped responding"));
    }
}

TEST_F (Program, CsoundCanDriveItsOwnDevice)
{
    // Turns off the program's own audio, so the options of the file decide about the device.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0);
    constexpr auto port = "csound6:output1";

    const JackServer jack;
    Application app (write ({ .options = "-d -odac -+rtaudio=jack -r48000 -b512 -B2048" }), "Tone");
    jack.waitForPitch (440, port);

    // Muting has to work here too, although the sound does not pass through the program's device.
    app.window.press ("ctrl+m");
    jack.waitForPitch (0, port);
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, KeepsItsSettingsAndStartsAfreshFromDamagedOnes)
{
    const auto settingsFile = appProperties->getUserSettings()->getFile();
    const juce::Point defaultPlace (100, 100), titleBar (200, 12);
    juce::Point<int> place;

    {
        Application app;
        app.open (write ({}), "Tone");
        app.chooseOption ({ "Preferences", "Use external editor" });
        // Moves the window by 240 to the right, from x = 100 to about 340, so waiting for more
        // than 300 tells that the move has arrived.
        app.window.drag (titleBar, titleBar.translated (240, 160));
        waitFor ("the window to move", [&] { return app.window.getBounds().getX() > 300; });
        place = app.window.getBounds().getPosition();
        EXPECT_EQ (app.quit(), 0);
    }
    {
        Application app;
        // Shows that the place was written by the first run and read by the second; the recent
        // file below checks the same for the list.
        EXPECT_EQ (app.window.getBounds().getPosition(), place);
        app.chooseOption ({ "Open recent file", "tone.csd" });
        Window ("Tone").waitUntilOpen();
        // No key is pressed after this. With the external editor chosen in the first run, the
        // program has to notice the change by itself, so this shows that the preference was kept
        // as well.
        write ({ .caption = "Changed outside" });
        // The window is looked up by its title, which follows the caption in the file.
        app.window.title = "Changed outside";
        // No JACK server runs in this test, so this message is what shows that the changed file
        // was taken up.
        app.waitForConsoleText ("no audio device is open");
        EXPECT_EQ (app.quit(), 0);
    }

    // One byte that is not UTF-8, in a snippet of a file that holds recent files and a place.
    auto latin1 = settingsFile.loadFileAsString().toStdString();
    // The settings must hold a recent file at this point, or the damage below would put nothing of
    // value at risk.
    ASSERT_NE (latin1.find ("recentlyOpenedFiles"), std::string::npos);
    // The byte e9 is an accented letter in Latin-1. In UTF-8 it opens a sequence of three bytes,
    // which the blank after it breaks off.
    latin1.insert (latin1.rfind ("</PROPERTIES>"),
                   "<VALUE name=\"CopeRepoXmlData\"><SNIPPETS><Cafe>Caf\xe9 au lait</Cafe></SNIPPETS></VALUE>");

    // The flag tells whether the whole file is to be kept aside. The first two cannot be read as a
    // file at all, one for its byte and one as it breaks off within a tag. The others are
    // well-formed files with a single value that makes no sense, and for them no copy is made.
    const std::pair<std::string, bool> damagedFiles[] = {
        { latin1, true },
        { "<PROPERTIES><VALUE name=\"windowX\" val=\"500\"/><VAL", true },
        { "<PROPERTIES><VALUE name=\"audioSetup\" val=\"&lt;DEVICESETUP\"/>"
          "<VALUE name=\"filterState\" val=\"-5.AAAA\"/></PROPERTIES>",
          false },
        { "<PROPERTIES><VALUE name=\"audioSetup\" val=\"DEVICESETUP\"/></PROPERTIES>", false },
    };
    const auto keptFile = settingsFile.getSiblingFile ("Orvanta.settings.damaged");

    for (const auto& [damaged, isKeptAside] : damagedFiles)
    {
        SCOPED_TRACE (damaged.substr (0, 60));
        ASSERT_TRUE (settingsFile.replaceWithData (damaged.data(), damaged.size()));

        {
            Application app;
            const Window message ("Orvanta Message");
            message.waitUntilActive().takePicture (isKeptAside ? "damaged-settings" : "damaged-setting");
            Application::answer ("Ok");
            // The second file holds a windowX of 500, and even so the window has to open at its
            // default place.
            EXPECT_EQ (app.window.getBounds().getPosition(), defaultPlace);
            EXPECT_THAT (app.getLog().toStdString(), testing::HasSubstr ("could not be read"));
            EXPECT_EQ (app.quit(), 0);
        }

        // Read back after the program has written its settings.
        juce::MemoryBlock kept;
        // Loading fails if there is no copy, so the one comparison serves both cases: either the
        // copy matches byte for byte or none is there.
        EXPECT_EQ (keptFile.loadFileAsData (kept) && kept.matches (damaged.data(), damaged.size()), isKeptAside);
        EXPECT_FALSE (settingsFile.loadFileAsString().contains ("Caf"));
        // Otherwise the next round could find this one's copy and take it for its own.
        keptFile.deleteFile();
    }
}

TEST_F (Program, DeeplyNestedStateAndSnapshotsAreRefusedWithoutACrash)
{
    // With 2 levels and the root "tone" it gives "<tone><a><a></a></a></tone>".
    const auto nest = [] (const juce::String& root, int levels)
    {
        return "<" + root + ">" + juce::String::repeatedString ("<a>", levels)
               + juce::String::repeatedString ("</a>", levels) + "</" + root + ">";
    };

    // The state that the window gives the empty instrument that it starts with, as JUCE lays it out. That instrument
    // has no console to show why it is refused.
    const auto document = nest ("ORVANTA_PLUGIN_SETTINGS", 30000);
    // The layout is a marker, the length of the text in bytes, the text itself and a closing zero,
    // which the length does not count.
    juce::MemoryOutputStream stored;
    stored.writeInt (0x21324356);
    stored.writeInt ((int) document.getNumBytesAsUTF8());
    stored << document;
    stored.writeByte (0);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::filterState,
                                 stored.getMemoryBlock().toBase64Encoding());

    // The list names the first snapshot, and loads it with the panel.
    folder.write ("tone_0.snaps", nest ("tone", 1000000));

    // Both nested documents have to be in place before this, as the state is read while the
    // program starts.
    Application app;
    app.open (write ({ .widgets = "combobox bounds(10, 10, 120, 24), channel(\"preset\"), populate(\"*.snaps\")" }),
              "Tone");
    // The message names the file and the reason, so the user can tell which snapshot was left out.
    // That it comes at all, and that quitting returns 0, shows that the program survived both
    // documents.
    app.waitForConsoleText ("tone_0.snaps was not loaded: Could not read");
    app.waitForConsoleText ("it is nested deeper than 256 levels");
    EXPECT_EQ (app.quit(), 0);
}

TEST_F (Program, ThePanelHasTheKeyboardAfterDialogsAndClosingAsksAboutUnsavedText)
{
    Application app;
    const auto file = write ({});
    int numReloads = 0;

    // The panel gets no click before the keys are pressed. If a dialog had left the keyboard
    // elsewhere, the file would not be loaded again and the title would never change. A new number
    // for each round keeps an old title from passing for the new one.
    const auto expectKeysToReachThePanel = [&]
    {
        const auto caption = "Reloaded " + juce::String (++numReloads);
        write ({ .caption = caption });
        app.window.waitUntilActive().press ("ctrl+b");
        app.window.title = caption;
        app.window.waitUntilActive();
    };

    app.open (file, "Tone");
    expectKeysToReachThePanel();

    app.chooseOption ({ "About" });
    Window ("Orvanta Message").waitUntilActive().takePicture ("about");
    app.answer ("Ok");
    expectKeysToReachThePanel();

    app.chooseOption ({ "Audio Settings..." });
    Window ("Audio Settings").waitUntilActive().pressToClose ("Escape");
    expectKeysToReachThePanel();

    // Switching this on replaces the window by a new one with the same title. Only the window's id
    // tells them apart, and keys sent too early would go to the one about to close.
    const auto id = app.window.getId();
    app.chooseOption ({ "Preferences", "Always on Top" });
    waitFor ("the window that replaces it", [&] { return app.window.getId() != id; });
    expectKeysToReachThePanel();

    app.openSourceEditor().type ("; unsaved\n");
    app.window.close();
    // Cancel has to leave the program running with its text, which the quit that follows then
    // saves.
    app.answer ("Cancel");
    EXPECT_EQ (app.quit ({ "Yes" }), 0);
    EXPECT_TRUE (file.loadFileAsString().startsWith ("; unsaved"));
}

TEST_F (Program, UnderAnotherNameItPlaysItsNamesakeOrOffersWhatLiesBesideIt)
{
    // The program goes by the name it is started under and looks in its own folder, so a copy with
    // another name is put beside the test's files.
    const juce::StringArray command { install ("orvanta").getFullPathName() };
    write ({ .caption = "First" }, "a.csd");
    write ({ .caption = "Second" }, "b.csd");

    {
        Application app (command, "Orvanta", true);
        const Window selector ("File selector");
        selector.activate().takePicture ("file-selector");
        selector.click ({ 100, 36 });
        // The title that is expected next shows that this picks the entry for b.csd.
        app.chooseFromMenu ({ -1 });
        app.window.title = "Second";
        selector.waitUntilClosed();
        EXPECT_EQ (app.quit(), 0);
    }

    // Now a file bears the program's own name, so it has to be played at once, without the file
    // selector, although the other two still lie there.
    write ({ .caption = "Namesake" }, "orvanta.csd");
    EXPECT_EQ (Application (command, "Namesake", true).quit(), 0);
}

TEST_F (Program, ACsoundBesideItIsLoadedUntilThePreferenceIsSwitchedOff)
{
    const juce::StringArray command { install ("Orvanta").getFullPathName() };
    // A line of ldd reads "name => /path/to/library (address)". Cutting it after the arrow and
    // before the bracket leaves the path of the installed library.
    const auto installed =
        run ({ "ldd", command[0] })
            .fromFirstOccurrenceOf (platform::csoundLibraryName + juce::String (" => "), false, false)
            .upToFirstOccurrenceOf (" (", false, false);
    const auto bundled = folder[platform::csoundLibraryName];
    ASSERT_TRUE (juce::File (installed).copyFileTo (bundled));

    // The order matters: the preference is changed at the end of the first round and takes effect
    // as the program starts in the second.
    for (const bool isBundled : { true, false })
    {
        Application app (command, "Orvanta", false);
        // The maps file lists what is loaded into the process, with full paths, so the library
        // beside the program is told apart from the installed one of the same name.
        EXPECT_EQ (readProcessFile (app, "maps").contains (bundled.getFullPathName()), isBundled);

        // It has no opcode folder to rename, and says so.
        app.chooseOption ({ "Preferences", "Using Orvanta-Csound" });
        app.answer ("Ok");
        EXPECT_EQ (app.quit(), 0);
    }

    // Only the preference decides what is loaded; the library itself is left in place.
    EXPECT_TRUE (bundled.exists());
}

/** Every road of the source editor to a manual in the web browser, with a PATH on which none can be started. */
TEST_F (Program, HelpWithNoWebBrowserSaysSoAndLeavesNoChildBehind)
{
    const auto manual = folder["manual"];
    folder.write ("manual/index.html", "<h1>Csound</h1>");
    // The manual does exist, so the missing browser is the only reason left for a message.
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::csoundHelpDir, manual.getFullPathName());

    // The real xdg-open and the tools that it calls, but no browser; and a PATH that does not even hold xdg-open.
    const auto tools = folder["tools"];
    ASSERT_TRUE (tools.createDirectory());

    // Links each tool from the first folder on the PATH that has it, as the shell would find it. A
    // tool that this system lacks is passed over, and only xdg-open is insisted on below.
    for (const auto* tool : { "xdg-open", "xdg-mime", "basename", "cat", "cut", "dirname", "grep", "head", "readlink",
                              "sed", "tr", "uname", "which" })
        for (const auto& place : juce::StringArray::fromTokens (platform::getEnvironmentVariable ("PATH"), ":", {}))
            if (const auto found = juce::File (place).getChildFile (tool); found.existsAsFile())
            {
                found.createSymbolicLink (tools.getChildFile (tool), false);
                break;
            }

    ASSERT_TRUE (tools.getChildFile ("xdg-open").exists());
    const auto helpMenu = [] (const Window& editor) { editor.click ({ 268, 33 }); };

    // The caret's place decides which help F1 asks for, so one road goes near the end of the text
    // and the other near its top.
    const struct
    {
        const char* name;
        std::function<void (const Window&)> ask;
    } roads[] = {
        { "F1 in the orchestra", [] (const Window& editor) { editor.press ("ctrl+End Up F1"); } },
        { "F1 in the widgets' section", [] (const Window& editor) { editor.press ("ctrl+Home Down F1"); } },
        { "Help > View Csound Manual",
          [&] (const Window& editor)
          {
              helpMenu (editor);
              Application::chooseFromMenu ({ 0 });
          } },
        { "Help > View Orvanta Manual",
          [&] (const Window& editor)
          {
              helpMenu (editor);
              Application::chooseFromMenu ({ 1 });
          } },
        { "Opcode Help of the text's own menu",
          [] (const Window& editor)
          {
              // Picked by the pointer: the menu opens wherever the pointer is by the time that the editor hears of
              // the click. It takes a press only once it has been open a while, and sees one only as its timer looks.
              editor.click ({ 300, 400 }, 3);
              const Window menu ("menu");
              constexpr juce::Point opcodeHelp (60, 107); // below four items and a line
              menu.waitUntilOpen().pointAt (opcodeHelp);
              // Pressed again until the menu is gone, as a press that comes too early has no
              // effect.
              waitFor ("Opcode Help to be picked",
                       [&]
                       {
                           xdotool ("sleep 0.3 mousedown 1 sleep 0.2 mouseup 1");
                           return ! menu.isOpen();
                       });
          } },
    };

    // The second folder is never created, so with it as PATH not even xdg-open can be started.
    for (const auto& path : { tools, folder["nowhere"] })
    {
        SCOPED_TRACE (path.getFullPathName());
        // The program is given by its full path, since env would not find it through the PATH that
        // it sets.
        Application app ({ "env", "PATH=" + path.getFullPathName(), Application::getProgram().getFullPathName() },
                         "Orvanta", false);
        app.open (write ({}), "Tone");
        const auto editor = app.openSourceEditor();

        for (const auto& road : roads)
        {
            SCOPED_TRACE (road.name);
            road.ask (editor);
            Window ("Orvanta Message").waitUntilActive().takePicture ("no-web-browser");
            Application::answer ("Ok");
            // A child that has ended but was never waited for is still listed, so an empty list
            // also shows that none was left as a zombie.
            EXPECT_EQ (listChildren (app), juce::StringArray());
        }

        EXPECT_EQ (app.quit(), 0);
    }
}

TEST_F (Program, EachInfoButtonShowsItsOwnPageAndClosingEndsTheBrowser)
{
    // The blank in the name checks that the path reaches the browser whole, and the plain colours
    // let a single pixel tell the pages apart.
    folder.write ("red page.html", "<body style='background: #ff0000'><h1>Red</h1></body>");
    folder.write ("blue.html", "<body style='background: #0000ff'><h1>Blue</h1></body>");
    const auto file = write ({ .widgets = "infobutton bounds(10, 10, 80, 30), text(\"Red\"), file(\"red page.html\")\n"
                                          "infobutton bounds(110, 10, 80, 30), text(\"Blue\"), file(\"blue.html\")" });

    // The browser is the program started again, which has to be found even after a start through PATH.
    const auto path = Application::getProgram ({}).getFullPathName() + ":" + platform::getEnvironmentVariable ("PATH");
    // The bare name is looked up through the PATH, which begins with the program's own folder, so
    // the program is not told its full path.
    Application app ({ "env", "PATH=" + path, "OrvantaPlayer", file.getFullPathName() }, "Tone", true);
    const Window info ("Information");

    // The point at 300, 300 lies below the heading, on the plain background. Taking pictures until
    // it has the exact colour also waits for the browser to start and load.
    const auto showPage = [&] (int buttonX, juce::Colour colour)
    {
        app.window.click (app.onPanel ({ buttonX, 25 }));
        waitFor ("a page in " + colour.toString(),
                 [&] { return info.takePicture ("info-window").getPixelAt (300, 300) == colour; });
    };

    // Unlike the function of the same name, this reads the main thread's children alone, and as
    // one text.
    const auto listChildren = [&]
    { return readProcessFile (app, "task/" + juce::String (app.getPid()) + "/children"); };

    showPage (50, juce::Colours::red);
    showPage (150, juce::Colours::blue);
    EXPECT_NE (listChildren(), "");

    info.close();
    waitFor ("the browser to end", [&] { return listChildren().isEmpty(); });

    // A browser that does not answer is ended by a signal, which must not hang the program.
    showPage (50, juce::Colours::red);
    // The browser from before has ended by now, so the text holds the number of the new one.
    const auto browser = listChildren().trim();
    // A stopped process stays alive but answers nothing, which stands in for a browser that hangs.
    run ({ "sh", "-c", "kill -STOP " + browser });
    info.close();
    // ShdPnd is the mask of signals waiting for the whole process, and it is no longer zero once
    // the program has sent one that the stopped browser cannot take yet. If the process is already
    // gone, cat gives nothing, and the wait ends as well.
    waitFor ("the signal",
             [&] {
                 return ! run ({ "cat", "/proc/" + browser + "/status" }).contains ("ShdPnd:\t0000000000000000");
             });
    // Lets the browser run again, so that it takes the waiting signal and ends.
    run ({ "sh", "-c", "kill -CONT " + browser });

    // After a browser was ended by force, the next button still has to start a new one.
    showPage (150, juce::Colours::blue);
    EXPECT_EQ (app.quit(), 0);
}

} // namespace orvanta::test
