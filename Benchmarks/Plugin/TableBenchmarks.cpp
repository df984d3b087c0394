#include "Plugin/TableRig.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{

using orvanta::test::iterations;
using orvanta::test::TableRig;

/** Aim: 16 ms for 2^20 values. Noise is the worst case, as each of its columns is as high as the view. */
void repaintTable (benchmark::State& state)
{
    TableRig rig;
    rig.openTable ("size(1000, 400), tablenumber(1)", "f1 0 " + juce::String (state.range (0)) + " 21 3");
    juce::Image canvas (juce::Image::RGB, 1000, 400, true);

    for ([[maybe_unused]] auto round : state)
    {
        juce::Graphics g (canvas);
        rig.manager().paintEntireComponent (g, false);
    }
}

/** Aim: the heap does not grow. Each step is a drag, a release, and Csound's making of the table. */
void dragTableHandle (benchmark::State& state)
{
    TableRig rig;
    rig.openTable ("tablenumber(1)", "f1 0 4096 10 1");
    rig.view().createHandlesFromTable (8);
    int direction = 1;

    const auto drag = [&]
    {
        direction = -direction;
        orvanta::test::MouseGesture (*rig.view().getHandles()[3], {}).dragTo ({ 0, 20 * direction }).release();
        orvanta::test::pumpMessages (1);
        rig.playBlock();
    };

    const auto getHeapBytes = []
    {
        const auto heap = mallinfo2();
        return (double) (heap.uordblks + heap.hblkhd);
    };

    drag();
    const auto before = getHeapBytes();

    for ([[maybe_unused]] auto round : state)
        drag();

    state.counters["heapGrowthKB"] = (getHeapBytes() - before) / 1024;
}

BENCHMARK (repaintTable)->Arg (512)->Arg (4096)->Arg (1 << 20)->Unit (benchmark::kMillisecond);
BENCHMARK (dragTableHandle)->Iterations (iterations (10000))->Unit (benchmark::kMillisecond);

} // namespace
