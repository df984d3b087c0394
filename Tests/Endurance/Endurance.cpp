/*
 * Two long tests put the running program under stress. The first feeds it random mouse, key and
 * OSC input by the minute while an instrument prints on every cycle, then checks that it still
 * answers, still sounds 440 Hz and has not grown. The second kills it in the middle of a save and
 * reads what is left on disk. Both drive a separate process through Application, so memory and
 * signals go by its pid.
 */
#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Support/Testing.h"

#include <csignal>

namespace orvanta::test
{
namespace
{

constexpr const char* oscPort = "39517";

/** It prints on every k-cycle. */
const Tone chatterbox {
    .widgets = juce::String (R"(hslider bounds(10, 5, 180, 30), channel("a"), range(0, 1, 0)
rslider bounds(10, 40, 60, 60), channel("b")
button bounds(80, 50, 60, 30), channel("c")
xypad bounds(200, 5, 95, 130), channel("x", "y")
csoundoutput bounds(300, 5, 95, 130)
label bounds(80, 100, 100, 14), identchannel("count")
keyboard bounds(10, 140, 380, 55)
oscserver channel("a", "b"), socket("127.0.0.1", )")
               + oscPort + ")",
    .options = "-n -d -M0",
    .instruments =
        "massign 0, 2\ninstr 2\nprints \"note %d\\n\", notnum()\nendin\n"
        "instr 3\nprintks \"cycle %d\\n\", 0, timek()\nchnset sprintfk(\"text(%d)\", timek()), \"count\"\nendin\n"
        "schedule 3, 0, -1"
};

/** The memory that is the program's own, in megabytes. */
double measureMemory (const Application& app)
{
    // The kernel gives the figure in kB, so "RssAnon: 204800 kB" yields 200. Pages mapped from
    // files, such as libraries, are not in it. Without that line the result is 0.
    const auto status = run ({ "cat", "/proc/" + juce::String (app.getPid()) + "/status" });
    return status.fromFirstOccurrenceOf ("RssAnon:", false, false).getDoubleValue() / 1024;
}

/** These keys act through a message, which the next mouse event could overtake. A person is not that quick. */
void pressAndPause (const Application& app, const juce::StringArray& keys)
{
    // The pause follows the last key too, so whatever act() does next cannot overtake it.
    for (const auto& key : keys)
    {
        app.window.press (key);
        juce::Thread::sleep (800);
    }
}

/** One step of a restless user. */
void act (Application& app, juce::Random& random)
{
    const auto somewhere = [&] (juce::Rectangle<int> area)
    { return Application::onPanel (area.getRelativePoint (random.nextDouble(), random.nextDouble())); };

    // In panel coordinates: controls spans both sliders, the button and most of the xypad; keys
    // lies just inside the keyboard.
    const juce::Rectangle controls (10, 5, 280, 95), keys (30, 145, 340, 45);
    const auto choice = random.nextInt (20);

    // The source editor fills the screen while it is active.
    app.window.activate();

    // Of 20 equally likely values, 7 drag on controls, 4 play keys, 5 send OSC, 1 presses ctrl+e
    // twice, 1 presses ctrl+b and 2 edit and save the source.
    if (choice < 7)
        app.window.drag (somewhere (controls), somewhere (controls));
    else if (choice < 11)
        app.window.drag (somewhere (keys), somewhere (keys));
    else if (choice < 16)
        run ({ "oscsend", "127.0.0.1", oscPort, "/a", "f", juce::String (random.nextFloat()) });
    else if (choice == 16)
        pressAndPause (app, { "ctrl+e", "ctrl+e" });
    else if (choice == 17)
        pressAndPause (app, { "ctrl+b" });
    else
        app.openSourceEditor().press ("ctrl+End").type (" ").press ("ctrl+s");
}

TEST (Endurance, KeepsPlayingAndAnsweringInFlatMemory)
{
    // An unset or non-numeric variable counts as 0 and is raised to 1, so there is at least one
    // reading for memory.back().
    const auto minutes = std::max (1, platform::getEnvironmentVariable ("ORVANTA_ENDURANCE_MINUTES").getIntValue());
    const TempFolder folder;
    const JackServer jack;
    Application app;
    app.open (folder.write ("tone.csd", chatterbox.toText()), "Tone");

    // The fixed seed repeats the same sequence of choices; how far a run gets in it depends on its
    // speed.
    juce::Random random (1);
    // One reading per minute. The one at size / 3 is the baseline, the eleventh of 30, and the
    // last must stay below 1.15 times it. A single reading is its own baseline, so growth shows
    // only in longer runs.
    std::vector<double> memory;

    for (int minute = 1; minute <= minutes; ++minute)
    {
        int steps = 0;

        for (const auto end = juce::Time::getMillisecondCounterHiRes() + 60000;
             juce::Time::getMillisecondCounterHiRes() < end; ++steps)
            act (app, random);

        // A menu, a dialog and the pitch prove that the program still reacts and plays after the
        // minute's input.
        app.window.activate();
        app.chooseOption ({ "About" });
        Application::answer ("Ok");
        jack.waitForPitch (440);

        memory.push_back (measureMemory (app));
        std::cout << "minute " << minute << ": " << steps << " steps, " << memory.back() << " MB" << std::endl;
    }

    // The first minutes fill the consoles and the caches.
    EXPECT_LT (memory.back(), memory[memory.size() / 3] * 1.15);
    EXPECT_EQ (app.quit(), 0);
}

TEST (Endurance, AKillDuringASaveLeavesTheOldFileOrTheNew)
{
    // The ballast is 27 bytes times 100000, about 2.7 MB, which stretches the write enough for a
    // kill to land inside it.
    const auto oldText = Tone().toText() + juce::String::repeatedString ("; ballast for a slow write\n", 100000);

    for (int round = 0; round < 10; ++round)
    {
        const TempFolder folder;
        const auto file = folder.write ("tone.csd", oldText);
        Application app;
        app.open (file, "Tone");
        const auto editor = app.openSourceEditor().press ("ctrl+Home").type (";");

        // The temporary file shows that the write has begun; each round lets it get a little further.
        const std::jthread killer (
            [&] (const std::stop_token& stop)
            {
                // The folder holds one entry until the save adds another; a changed size catches a
                // write whose extra entry came and went unseen. A stop request ends the wait as
                // well, and the kill still follows.
                while (! stop.stop_requested() && platform::listFolder (folder.get()).size() == 1
                       && file.getSize() == (juce::int64) oldText.getNumBytesAsUTF8())
                    std::this_thread::yield();

                // In whole milliseconds the delays are 0, 0, 1, 2, 4, 6, 9, 12, 16 and 20.
                juce::Thread::sleep (round * round / 4);
                ::kill (app.getPid(), SIGKILL);
            });

        editor.press ("ctrl+s").waitUntilClosed();

        const auto text = file.loadFileAsString();
        // The whole text is compared, so a truncated or mixed file matches neither side.
        EXPECT_TRUE (text == oldText || text == ";" + oldText);
        std::cout << "round " << round << ": the " << (text == oldText ? "old" : "new") << " file" << std::endl;
    }
}

} // namespace
} // namespace orvanta::test
