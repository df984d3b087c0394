/*
 * Times edits in the designer on a crowded panel, up to the painting of the changed area. Each
 * benchmark fills a rig through openLargePanel, acts on a widget found by its line in the text and
 * ends a round in paintNow. dragStep keeps one gesture going across its rounds, while operation
 * goes back to the saved text before each.
 */
#include "Designer/DesignerRig.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace orvanta;
using test::DesignerRig;

constexpr int plantLine = 2, knobLine = 30;

/** A plant, and 500 widgets, in a window. */
void openLargePanel (DesignerRig& rig)
{
    const juce::StringArray kinds { "rslider", "hslider", "button", "checkbox", "combobox", "numberbox" };
    juce::String gui = "form size(1000, 700)\n";

    for (int i = 0; i < 500; ++i)
        gui << kinds[i % kinds.size()] << " bounds(" << i % 25 * 40 << ", " << i / 25 * 35 << ", 38, 33), channel(\"c"
            << i << "\"), text(\"Name\")\n";

    rig.edit ("image bounds(0, 0, 80, 80), plant(\"p\"){\nbutton bounds(0, 0, 40, 20)\n}\n" + gui);
    rig.showInWindow();
}

/** Into an image, because the window would skip a repaint for which the X server is not ready. */
void paintNow (DesignerRig& rig, juce::Rectangle<int> area)
{
    benchmark::DoNotOptimize (rig.panel->createComponentSnapshot (area));
}

/** Aim: 16 ms, with the repaint. */
void dragStep (benchmark::State& state)
{
    DesignerRig rig;
    openLargePanel (rig);
    test::MouseGesture gesture (rig.alias (knobLine), {});
    int step = 0;

    for ([[maybe_unused]] auto round : state)
    {
        ++step;
        const auto before = rig.alias (knobLine).getBounds();
        // Leftwards, as the knob starts in the last column. The offsets run from (-4, 4) to (-396,
        // 396), then jump back to (0, 0) at step 100.
        gesture.dragTo ({ -4 * (step % 100), 4 * (step % 100) });
        paintNow (rig, before.getUnion (rig.alias (knobLine).getBounds()));
    }
}

/** Aim: 300 ms, with the rebuild and the repaint. */
void operation (benchmark::State& state, int line, void (*run) (DesignerRig&))
{
    DesignerRig rig;
    openLargePanel (rig);
    const auto original = rig.text;

    for ([[maybe_unused]] auto round : state)
    {
        // Untimed: each round needs the original panel again, and the click must follow the
        // rebuild to select what commands such as deleteComponents act on.
        state.PauseTiming();
        rig.instrument->createGUI (rig.text = original, true);
        rig.click (line);
        test::pumpMessages (50);
        state.ResumeTiming();

        run (rig);
        paintNow (rig, rig.panel->getLocalBounds());
    }
}

// The initialiser runs before main, so the names are registered by the time benchmarks are run.
// The lambdas must stay without captures to convert to function pointers.
[[maybe_unused]] const bool registered = []
{
    const std::tuple<const char*, int, void (*) (DesignerRig&)> operations[] = {
        { "move", knobLine,
          [] (auto& rig) {
              rig.drag (knobLine, { 20, 20 });
          } },
        { "insert", knobLine, [] (auto& rig) { rig.designer().insertComponentsFromOrvantaText ("label", {}); } },
        { "delete", knobLine, [] (auto& rig) { rig.designer().deleteComponents(); } },
        { "duplicate", knobLine, [] (auto& rig) { rig.designer().duplicateComponents(); } },
        { "createPlant", knobLine, [] (auto& rig) { rig.designer().convertIntoPlant(); } },
        { "breakUpPlant", plantLine, [] (auto& rig) { rig.designer().breakUpPlant(); } },
        { "editProperty", knobLine,
          [] (auto& rig) {
              rig.designer().commitProperties ({ { "max", "5" } });
          } },
    };

    for (const auto& [name, line, run] : operations)
        benchmark::RegisterBenchmark (name, operation, line, run)
            ->Unit (benchmark::kMillisecond)
            ->Iterations (test::iterations (5));

    return true;
}();

BENCHMARK (dragStep)->Unit (benchmark::kMillisecond);

} // namespace
