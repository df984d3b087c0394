// The built program on JACK's dummy driver, measured from outside. The times include starting xdotool, and up to two
// periods of 10.7 ms.

#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Language/OrvantaUtils.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>
#include <jack/jack.h>

namespace orvanta::test
{
namespace
{

double getSeconds()
{
    return juce::Time::getMillisecondCounterHiRes() / 1000;
}

/** A JACK client that connects to the program as soon as that is there, and notes when its sound sets in. */
class Listener : private juce::Thread
{
public:
    Listener() : Thread ("Listener")
    {
        jack_set_process_callback (client, process, this);
        jack_activate (client);
        startThread();
    }

    ~Listener() override
    {
        stopThread (patienceMs);
        jack_client_close (client);
    }

    /** Waits for silence; the sound that follows is the one that counts. */
    void waitForSilence() const
    {
        waitFor ("silence", [this] { return soundStart == 0; });
    }

    double waitForSound() const
    {
        waitFor ("sound", [this] { return soundStart != 0; });
        return soundStart;
    }

private:
    static int process (jack_nframes_t size, void* self)
    {
        auto& listener = *static_cast<Listener*> (self);
        const auto* samples = static_cast<const float*> (jack_port_get_buffer (listener.port, size));

        if (std::all_of (samples, samples + size, [] (float sample) { return sample == 0; }))
            listener.soundStart = 0;
        else if (listener.soundStart == 0)
            listener.soundStart = getSeconds();

        return 0;
    }

    void run() override
    {
        // The program's own connection shows that its port is ready for another.
        for (; ! threadShouldExit(); wait (2))
            if (auto* source = jack_port_by_name (client, JackServer::programPort))
                if (jack_port_connected (source) > 0 && jack_port_connected (port) == 0)
                    jack_connect (client, JackServer::programPort, jack_port_name (port));
    }

    jack_client_t* const client = jack_client_open ("Listener", JackNoStartServer, nullptr);
    jack_port_t* const port = jack_port_register (client, "in", JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0);
    std::atomic<double> soundStart { 0 };
};

/** A sine behind a panel of 16 knobs and a keyboard, at 44.1 kHz on JACK's 48 kHz. */
juce::File writeInstrument (const TempFolder& folder, const juce::String& pitch, const juce::String& header = {})
{
    juce::String widgets = "keyboard bounds(10, 120, 380, 70)";

    for (int i = 0; i < 16; ++i)
        widgets << "\nrslider bounds(" << i % 8 * 50 << ", " << i / 8 * 55 << ", 50, 50), channel(\"knob" << i << "\")";

    auto text = Tone { .widgets = widgets, .pitch = pitch }.toText();
    return folder.write ("tone.csd", text.replace ("<CsInstruments>\n", "<CsInstruments>\n" + header + "\n"));
}

/** The number of the file's first line that starts so, counted from 0: the editor is led there by what the line holds,
    which stays put whatever is written above it.
*/
int findLine (const juce::File& file, const juce::String& start)
{
    const auto lines = juce::StringArray::fromLines (file.loadFileAsString());

    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith (start))
            return i;

    throw std::runtime_error ("No line starts with " + start.toStdString());
}

juce::File getProcessFolder (int pid)
{
    return juce::File ("/proc").getChildFile (juce::String (pid));
}

double getCpuSeconds (int pid)
{
    double nanoseconds = 0;

    for (const auto& thread :
         getProcessFolder (pid).getChildFile ("task").findChildFiles (juce::File::findDirectories, false))
        nanoseconds += run ({ "cat", thread.getChildFile ("schedstat").getFullPathName() }).getDoubleValue();

    return nanoseconds / 1e9;
}

/** How often JUCE's timer thread has been woken. */
double countTimerWakes (int pid)
{
    for (const auto& thread :
         getProcessFolder (pid).getChildFile ("task").findChildFiles (juce::File::findDirectories, false))
        if (run ({ "cat", thread.getChildFile ("comm").getFullPathName() }).trim() == "JUCE Timer")
            return run ({ "cat", thread.getChildFile ("status").getFullPathName() })
                .fromFirstOccurrenceOf ("voluntary_ctxt_switches:", false, false)
                .trim()
                .getDoubleValue();

    return 0;
}

/** Every client of a JACK server maps its 100 MB of port buffers, which count as shared memory. */
void countMemory (benchmark::State& state, const Application& app)
{
    const auto status = run ({ "cat", getProcessFolder (app.getPid()).getChildFile ("status").getFullPathName() });

    const auto getMegabytes = [&] (const char* field)
    { return status.fromFirstOccurrenceOf (field, false, false).trim().getDoubleValue() / 1024; };

    state.counters["resident_MB"] = getMegabytes ("RssAnon:") + getMegabytes ("RssFile:");
    state.counters["shared_with_JACK_and_X_MB"] = getMegabytes ("RssShmem:");
}

/** With a light header (0), and with one whose init fills a table of 2^22 points (1). The aim is 500 ms, and for
    the heavy one 500 ms more than its init takes in the csound command.
*/
void StartToFirstSound (benchmark::State& state)
{
    const JackServer jack;
    const Listener listener;
    const TempFolder folder;
    const auto file = writeInstrument (folder, "440", state.range (0) == 0 ? "" : "giLarge ftgen 0, 0, 2^22, 10, 1");

    for (auto _ : state)
    {
        listener.waitForSilence();
        const auto start = getSeconds();
        Application app (file, "Tone");
        state.SetIterationTime (listener.waitForSound() - start);
        app.quit();
    }
}

/** From Ctrl+S on a text that turns silence into a tone. The aim is 100 ms. */
void SaveToSound (benchmark::State& state)
{
    const JackServer jack;
    const Listener listener;
    const TempFolder folder;
    const auto file = writeInstrument (folder, "440 *0");

    Application app;
    app.open (file, "Tone");
    const auto editor = app.openSourceEditor();
    editor.press ("ctrl+Home " + juce::String::repeatedString ("Down ", findLine (file, "kPitch = ")) + "End");

    for (auto _ : state)
    {
        editor.press ("BackSpace 1");
        const auto start = getSeconds();
        xdotool ("key --delay 0 ctrl+s");
        state.SetIterationTime (listener.waitForSound() - start);

        editor.press ("BackSpace 0 ctrl+s");
        listener.waitForSilence();
    }

    countMemory (state, app);
}

/** Measures programs that have just opened, over the same iterations of a second each: the share of a core that each
    takes, as percent_of_a_core for the first, and how often the first one's timer thread wakes.
*/
std::vector<double> measureIdleCost (benchmark::State& state, const std::vector<int>& pids)
{
    // What opening left to do is done.
    juce::Thread::sleep (1000);
    const auto start = getSeconds();
    const auto wakesAtStart = countTimerWakes (pids.front());
    std::vector<double> cpuAtStart, percents;

    for (const auto pid : pids)
        cpuAtStart.push_back (getCpuSeconds (pid));

    for (auto _ : state)
        juce::Thread::sleep (1000);

    const auto seconds = getSeconds() - start;

    for (size_t i = 0; i < pids.size(); ++i)
        percents.push_back (100 * (getCpuSeconds (pids[i]) - cpuAtStart[i]) / seconds);

    state.counters["percent_of_a_core"] = percents.front();
    state.counters["timer_wakes_per_second"] = (countTimerWakes (pids.front()) - wakesAtStart) / seconds;
    return percents;
}

/** The csound command on the same instrument and JACK server, at the server's rate as the program plays it, in
    periods of the server's length.
*/
class CsoundCommand
{
public:
    explicit CsoundCommand (const juce::File& instrument)
        : process ({ "csound", "-odac", "-+rtaudio=jack", "-b", "512", "-B", "1024",
                     "--sample-rate=" + juce::String (JackServer::sampleRate), instrument.getFullPathName() },
                   instrument.getSiblingFile ("csound.log"))
    {
    }

    int getPid() const { return process.getPid(); }

    static constexpr const char* port = "csound6:output1";

private:
    Subprocess process;
};

/** The aims are 3 % of a core and 100 MB. The figure includes Csound's own work on one sine, which the csound command
    does alongside, on the same server over the same seconds. With the argument 1 the source editor is open too, with
    both its consoles and the message console.
*/
void IdleWindow (benchmark::State& state)
{
    const bool withEditor = state.range (0) == 1;
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showEditorConsole, withEditor ? 1 : 0);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::showConsoleWithEditor, withEditor ? 1 : 0);

    const JackServer jack;
    const TempFolder folder;
    const auto file = writeInstrument (folder, "440");
    const CsoundCommand command (file);
    const auto app = withEditor ? std::make_unique<Application>() : std::make_unique<Application> (file, "Tone");

    if (withEditor)
    {
        app->open (file, "Tone");
        app->openSourceEditor();
        Window ("Csound output console").waitUntilOpen();
    }

    jack.waitForPitch (440);
    jack.waitForPitch (440, CsoundCommand::port);
    const auto percents = measureIdleCost (state, { app->getPid(), command.getPid() });
    state.counters["csound_command_percent_of_a_core"] = percents[1];
    state.counters["times_the_csound_command"] = percents[0] / percents[1];
    countMemory (state, *app);
}

/** A JUCE program with that many empty windows and nothing else: what JUCE's refresh of its windows costs, which is
    part of the idle figure above.
*/
void IdleEmptyWindows (benchmark::State& state)
{
    const auto numWindows = (int) state.range (0);
    const Subprocess program (juce::StringArray {
        getBuildFolder().getChildFile ("benchmarks/EmptyWindows").getFullPathName(), juce::String (numWindows) });
    Window ("Empty " + juce::String (numWindows - 1)).waitUntilOpen();
    measureIdleCost (state, { program.getPid() });
}

/** From a click on Options to its menu on the screen, with the examples beside the program (0) or the whole disk (1),
    from the moment that the window is there. The aim is 100 ms.
*/
void OptionsMenu (benchmark::State& state)
{
    const auto examples = state.range (0) == 0 ? juce::String() : juce::String ("/");
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::examplesDir, examples);
    const Application app;
    const Window menu ("menu");
    const auto button = app.window.getBounds().getPosition() + juce::Point (38, 12);

    xdotool ("mousemove " + juce::String (button.x) + " " + juce::String (button.y));

    // The button acts as it is pressed.
    for (auto _ : state)
    {
        const auto start = getSeconds();
        xdotool ("mousedown 1");
        waitFor ("the menu", [&] { return menu.isOpen(); });
        state.SetIterationTime (getSeconds() - start);

        xdotool ("mouseup 1 key Escape");
        menu.waitUntilClosed();
    }
}

BENCHMARK (StartToFirstSound)
    ->Arg (0)
    ->Arg (1)
    ->UseManualTime()
    ->Iterations (iterations (5))
    ->Unit (benchmark::kMillisecond);
BENCHMARK (SaveToSound)->UseManualTime()->Iterations (iterations (10))->Unit (benchmark::kMillisecond);
BENCHMARK (IdleWindow)->Arg (0)->Arg (1)->Iterations (iterations (4))->Unit (benchmark::kSecond);
BENCHMARK (IdleEmptyWindows)->Arg (1)->Arg (3)->Iterations (iterations (4))->Unit (benchmark::kSecond);
BENCHMARK (OptionsMenu)
    ->Arg (0)
    ->Arg (1)
    ->UseManualTime()
    ->Iterations (iterations (10))
    ->Unit (benchmark::kMillisecond);

} // namespace
} // namespace orvanta::test
