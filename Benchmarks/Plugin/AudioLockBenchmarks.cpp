#include "Plugin/PanelRig.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace
{

using orvanta::test::iterations;
using orvanta::test::PanelRig;
using Clock = std::chrono::steady_clock;

/** Small blocks, of two k-cycles, so that the audio thread often meets whatever holds the lock. */
constexpr int blockSize = 64;
constexpr double sampleRate = 44100;

/** Plays blocks at a device's pace, as the audio processor player does, and keeps the longest time that a block took,
    which is mostly its wait for the instrument's lock: two k-cycles take a few microseconds.
*/
class PacedAudioThread
{
public:
    explicit PacedAudioThread (orvanta::OrvantaPluginAudioProcessor& processor)
        : thread (
            [&processor, this]
            {
                const auto period = std::chrono::duration_cast<Clock::duration> (
                    std::chrono::duration<double> (blockSize / sampleRate));
                juce::AudioBuffer<float> audio (2, blockSize);
                juce::MidiBuffer midi;

                for (auto due = Clock::now(); ! shouldStop; due += period)
                {
                    std::this_thread::sleep_until (due);
                    const auto start = Clock::now();
                    const juce::ScopedLock sl (processor.getCallbackLock());
                    audio.clear();
                    processor.processBlock (audio, midi);
                    longestWait = std::max (longestWait.load(), Clock::now() - start);
                    midi.clear();
                }
            })
    {
    }

    ~PacedAudioThread()
    {
        shouldStop = true;
        thread.join();
    }

    double getLongestWaitInMicroseconds() const
    {
        return std::chrono::duration<double, std::micro> (longestWait.load()).count();
    }

private:
    std::atomic<bool> shouldStop { false };
    std::atomic<Clock::duration> longestWait { Clock::duration::zero() };
    std::thread thread;
};

/** Aim: no block waits 1 ms, while a panel is built around a gentable of 16,777,216 points, which it reads. */
void audioWaitWhileThePanelReadsALargeTable (benchmark::State& state)
{
    PanelRig rig;
    rig.open ("gentable bounds(0, 0, 400, 200), tablenumber(1)", {}, "f1 0 16777216 -7 0 16777216 1");
    const PacedAudioThread audio (*rig.instrument);

    for ([[maybe_unused]] auto round : state)
        rig.openPanel();

    state.counters["longestWait_us"] = audio.getLongestWaitInMicroseconds();
}

/** Aim: no block waits 1 ms, while a panel of 500 widgets is built. */
void audioWaitWhileAPanelOf500WidgetsIsBuilt (benchmark::State& state)
{
    juce::String gui;

    for (int i = 0; i < 500; ++i)
        gui << "rslider bounds(" << i % 25 * 60 << ", " << i / 25 * 50 << ", 58, 48), channel(\"c" << i << "\")\n";

    PanelRig rig;
    rig.open ({});
    rig.showInWindow();
    const auto text = PanelRig::makeText (gui);
    const PacedAudioThread audio (*rig.instrument);

    for ([[maybe_unused]] auto round : state)
        rig.instrument->createGUI (text, true);

    state.counters["longestWait_us"] = audio.getLongestWaitInMicroseconds();
}

BENCHMARK (audioWaitWhileThePanelReadsALargeTable)->Iterations (iterations (10))->Unit (benchmark::kMillisecond);
BENCHMARK (audioWaitWhileAPanelOf500WidgetsIsBuilt)->Iterations (iterations (50))->Unit (benchmark::kMillisecond);

} // namespace
