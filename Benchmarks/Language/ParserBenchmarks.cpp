/*
 * Times the construction of OrvantaGUIClass objects from lines of widget text, cycling through
 * four samples.
 */
#include "Language/OrvantaGUIClass.h"

#include <benchmark/benchmark.h>

namespace
{

/** Aim: 1,000 lines in 20 ms, and a cost that grows linearly. */
void parseLines (benchmark::State& state)
{
    const juce::StringArray lines {
        R"(rslider bounds(10, 10, 60, 60), channel("gain"), range(0, 1, 0.5), text("Gain"), colour(40, 90, 200))",
        R"(button bounds(80, 10, 80, 30), channel("go"), text("Start", "Stop"), identchannel("goLook"))",
        R"(combobox bounds(10, 80, 100, 20), channel("wave"), items("Sine", "Saw", "Square"), value(2))",
        R"(groupbox bounds(0, 0, 300, 200), text("Filter"), plant("filter"), fontcolour("white") {)",
    };

    for ([[maybe_unused]] auto round : state)
        for (int i = 0; i < state.range (0); ++i)
            benchmark::DoNotOptimize (orvanta::OrvantaGUIClass (lines[i % lines.size()], i));
}

// Both counts are multiples of 4, so each sample is parsed equally often, 250 times in 1000 lines.
// At a linear cost, the second run takes ten times as long.
BENCHMARK (parseLines)->Arg (1000)->Arg (10000)->Unit (benchmark::kMillisecond);

} // namespace
