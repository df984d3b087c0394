#include "Plugin/PanelRig.h"
#include "Plugin/SoundFiles.h"
#include "Support/Runs.h"
#include "Widgets/GenTable/OrvantaGenTable.h"
#include "Widgets/Soundfiler/Soundfiler.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{

using namespace orvanta;

GenTable& openView (test::PanelRig& rig, const juce::String& statement)
{
    rig.open ("gentable bounds(0, 0, 800, 300), tablenumber(1), amprange(-1, 1, 1)", {}, statement);
    return *rig.layout<OrvantaGenTable> (1).tableManager.getTables()[0];
}

/** Aim: 16 ms for 22,050 values. They are noise, the dearest picture; the argument is how many are in view. */
void repaintGenTable (benchmark::State& state)
{
    test::PanelRig rig;
    auto& view = openView (rig, "f1 0 -22050 21 3");
    view.setSampleRange (0, (double) state.range (0));
    juce::Image canvas (juce::Image::ARGB, view.getWidth(), view.getHeight(), true);

    for ([[maybe_unused]] auto round : state)
    {
        juce::Graphics g (canvas);
        view.paintEntireComponent (g, false);
    }
}

/** Aim: a heap that does not grow. Each step goes from the mouse to the playing instrument. */
void dragGenTableHandle (benchmark::State& state)
{
    test::PanelRig rig;
    auto& view = openView (rig, "f1 0 4096 -7 0 2048 1 2048 0");
    test::MouseGesture drag (view.handleViewer, view.handleViewer.getCentreOf (1).roundToInt());
    int count = 0;

    const auto step = [&]
    {
        ++count;
        drag.dragTo ({ 100 + count % 600, count % 250 });
        rig.playBlock();
    };

    // Until the console has filled to its limit.
    while (count < 10000)
        step();

    const auto heapInUse = [] { return (double) (mallinfo2().uordblks + mallinfo2().hblkhd); };
    const auto before = heapInUse();

    for ([[maybe_unused]] auto round : state)
        step();

    state.counters["heapGrowthBytes"] = heapInUse() - before;
}

/** Aim: 2 s, with the first paint. */
void loadTenMinutesOfStereo (benchmark::State& state)
{
    const test::TempFolder folder;
    test::writeTone (folder["long.wav"], 2, 600);
    Soundfiler view (juce::Colours::white);
    view.setSize (800, 300);

    for ([[maybe_unused]] auto round : state)
    {
        view.setFile (folder["long.wav"]);
        view.createComponentSnapshot (view.getLocalBounds());
    }
}

BENCHMARK (repaintGenTable)->Arg (22050)->Arg (2205)->Arg (790)->Arg (390)->Unit (benchmark::kMillisecond);
BENCHMARK (dragGenTableHandle)->Iterations (test::iterations (10000))->Unit (benchmark::kMicrosecond);
BENCHMARK (loadTenMinutesOfStereo)->Unit (benchmark::kMillisecond);

} // namespace
