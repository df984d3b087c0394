/*
 * Measures what the plugin processor adds to Csound's own work, and whether repeated work makes
 * the heap grow. Synth writes an instrument to a temporary file, loads it into a processor and
 * plays it block by block. Two helpers do the measuring: timeBlocks compares the processor with a
 * bare Csound instance on the same file, and measureGrowth compares the heap before and after many
 * rounds.
 */
#include "Host/CsoundInstance.h"
#include "Host/OrvantaPluginAudioProcessor.h"
#include "Support/Folders.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <malloc.h>

namespace orvanta
{
namespace
{

// ksmps must equal the value written in the instrument's header: the bare instance performs 512 /
// 32 = 16 k-cycles for each block of the host, and another ratio would compare different lengths
// of sound.
constexpr int ksmps = 32, blockSize = 512;
// Each is pasted after "aVoice" in the instrument, so it has to read the names aSaw and kCutoff
// that are set there.
constexpr auto ladderFilter = "moogladder aSaw, kCutoff, 0.4", cheapFilter = "butterlp aSaw, kCutoff";

/** An instrument of filtered saws behind a panel of knobs, a tenth of them with an identifier channel. */
struct Synth
{
    Synth (int numVoices, int numWidgets, int guiRefresh = 10, const juce::String& filter = ladderFilter)
    {
        text << "<Orvanta>\nform guirefresh(" << guiRefresh << ")\n";

        for (int i = 0; i < numWidgets; ++i)
            text << "rslider channel(\"knob" << i << "\"), range(0, 1, 0.5)"
                 << (i % 10 == 0 ? ", identchannel(\"look" + juce::String (i) + "\")\n" : "\n");

        // "f0 z" keeps the score running even with no voices, which exchange and generateTable
        // rely on.
        text << R"(</Orvanta>
            <CsoundSynthesizer>
            <CsOptions>
            -n -d -m0
            </CsOptions>
            <CsInstruments>
            sr = 44100
            ksmps = 32
            nchnls = 2
            0dbfs = 1
            instr 1
              aSaw vco2 0.1, p4
              kCutoff = 500 + 2000 * chnget:k("knob0")
              aVoice )"
             << filter << R"(
              outs aVoice, aVoice
            endin
            </CsInstruments>
            <CsScore>
            f0 z
            )";

        // p4 is the pitch: eight voices sound at 110, 220 and so on up to 880 Hz, each held by the
        // duration z.
        for (int i = 0; i < numVoices; ++i)
            text << "i1 0 z " << 110 * (i + 1) << "\n";

        file = folder.write ("Synth.csd", text + "</CsScore>\n</CsoundSynthesizer>\n");
        processor.emplace (file, OrvantaPluginAudioProcessor::Role::guest);
        processor->createGUI (text, true);
        processor->prepareToPlay (44100, blockSize);
    }

    void playBlock()
    {
        // The buffer still holds the last block's output, which would otherwise go in as input.
        audio.clear();
        processor->processBlock (audio, midi);
    }

    // Members are destroyed in reverse order, so the processor goes before the folder that its
    // file lies in. It is optional because the file must be written before it can be constructed.
    test::TempFolder folder;
    juce::String text;
    juce::File file;
    std::optional<OrvantaPluginAudioProcessor> processor;
    juce::AudioBuffer<float> audio { 2, blockSize };
    juce::MidiBuffer midi;
};

/** This thread's processor time for a run of blocks, in microseconds a block. */
template <typename PlayBlock>
double timeBlocks (PlayBlock playBlock)
{
    constexpr int numBlocks = 12; // a whole number of exchanges

    // Counts only the time that the calling thread spends on a processor, so neither waiting nor
    // work on other threads is included.
    const auto now = []
    {
        timespec time {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &time);
        return (double) time.tv_sec * 1e6 + (double) time.tv_nsec / 1e3;
    };

    const auto start = now();

    for (int i = 0; i < numBlocks; ++i)
        playBlock();

    return (now() - start) / numBlocks;
}

/** The two take turns, so that the machine's load weighs on both alike. */
void processBlockAgainstBareCsound (benchmark::State& state, const char* filter)
{
    Synth synth (8, 200, 10, filter);
    const auto bare = createCsoundInstance (nullptr, [] (CSOUND*, int, const char*, va_list) {});
    const char* arguments[] = { "csound", synth.file.getFullPathName().toRawUTF8() };
    csoundCompile (bare.get(), 2, arguments);
    // No panel sets this channel here. The value matches the 0.5 in the knob's range, so that both
    // sides filter at 500 + 2000 * 0.5 = 1500 Hz.
    csoundSetControlChannel (bare.get(), "knob0", 0.5);

    double hostTime = 0, bareTime = 0;

    for ([[maybe_unused]] auto iteration : state)
    {
        hostTime += timeBlocks ([&] { synth.playBlock(); });
        bareTime += timeBlocks (
            [&]
            {
                for (int i = 0; i < blockSize / ksmps; ++i)
                    csoundPerformKsmps (bare.get());
            });
    }

    // The sums are divided by the number of iterations; the ratio needs no such division, as both
    // sums cover the same rounds. Sums of 300 and 240 over 3 iterations give 100, 80 and 1.25.
    state.counters["host_us"] = { hostTime, benchmark::Counter::kAvgIterations };
    state.counters["bare_us"] = { bareTime, benchmark::Counter::kAvgIterations };
    state.counters["ratio"] = hostTime / bareTime;
}

/** A silent block with four exchanges. */
void exchange (benchmark::State& state)
{
    Synth synth (0, (int) state.range (0), 2);

    for ([[maybe_unused]] auto iteration : state)
        synth.playBlock();
}

/** Repeats the work, and reports how much more of the heap is in use than after a warm-up. */
template <typename Work>
void measureGrowth (benchmark::State& state, Work work)
{
    // Large allocations are mapped outside the arenas and counted in hblkhd alone, so both fields
    // are needed.
    const auto getKilobytesInUse = []
    {
        const auto heap = mallinfo2();
        return (double) (heap.uordblks + heap.hblkhd) / 1024;
    };

    for (int i = 0; i < 10; ++i)
        work();

    const auto before = getKilobytesInUse();

    for ([[maybe_unused]] auto iteration : state)
        work();

    // The total for the run, not a figure per iteration, and negative if the heap has shrunk.
    state.counters["growth_KiB"] = getKilobytesInUse() - before;
}

/** At another rate than its own, an instrument is compiled twice. */
void recompile (benchmark::State& state)
{
    Synth synth (8, 200);
    synth.processor->prepareToPlay ((double) state.range (0), blockSize);

    measureGrowth (state,
                   [&]
                   {
                       synth.processor->reloadInstrument (synth.file);
                       synth.playBlock();
                   });
}

void generateTable (benchmark::State& state)
{
    Synth synth (0, 0);
    // The segments of 1000 and 3096 points add up to the table's 4096.
    measureGrowth (state, [&] { synth.processor->generateTable ("f 1 0 4096 -7 0 1000 1 3096 0"); });
}

// The same overhead shows more clearly beside a cheaper filter: 20 us on top of 200 is a ratio of
// 1.1, on top of 100 it is 1.2.
BENCHMARK_CAPTURE (processBlockAgainstBareCsound, ladder, ladderFilter)->Unit (benchmark::kMillisecond);
BENCHMARK_CAPTURE (processBlockAgainstBareCsound, butterworth, cheapFilter)->Unit (benchmark::kMillisecond);
// The run with 0 widgets gives the base cost, from which the cost per widget can be read.
BENCHMARK (exchange)->DenseRange (0, 2000, 500)->Unit (benchmark::kMicrosecond);
BENCHMARK (recompile)->Arg (44100)->Arg (48000)->Iterations (test::iterations (500))->Unit (benchmark::kMillisecond);
BENCHMARK (generateTable)->Iterations (test::iterations (10000))->Unit (benchmark::kMicrosecond);

} // namespace
} // namespace orvanta
