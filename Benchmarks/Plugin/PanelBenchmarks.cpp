/*
 * Times two costs of a panel with many widgets: building it anew from text, and an update pass
 * that finds nothing to change. Both work on a PanelRig shown in a window, and the second also
 * counts the repaints asked for.
 */
#include "Plugin/PanelRig.h"

#include <benchmark/benchmark.h>

namespace
{

using orvanta::test::PanelRig;

juce::String makeWidgets (int64_t count)
{
    const juce::StringArray kinds { "rslider", "hslider", "button", "checkbox", "combobox", "numberbox" };
    juce::String gui;

    for (int i = 0; i < count; ++i)
        gui << kinds[i % kinds.size()] << " bounds(" << i % 25 * 60 << ", " << i / 25 * 50 << ", 58, 48), channel(\"c"
            << i << "\"), text(\"Name\")\n";

    return gui;
}

/** Aim: 500 widgets in 250 ms, and 2,000 in at most five times that. */
void rebuildPanel (benchmark::State& state)
{
    PanelRig rig;
    rig.open ({});
    rig.showInWindow();
    const auto text = PanelRig::makeText (makeWidgets (state.range (0)));

    for ([[maybe_unused]] auto round : state)
        rig.instrument->createGUI (text, true);
}

struct RepaintCounter : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // Returning true lets the request go on to the window as usual, so counting does not suppress
    // it.
    bool invalidateAll() override { return ++count > 0; }
    bool invalidate (const juce::Rectangle<int>&) override { return ++count > 0; }
    void releaseResources() override {}

    int count = 0;
};

/** Aim: 1 ms, and no repaint, for a pass in which all 500 widgets are listed and none has changed. */
void updatePassWithoutChanges (benchmark::State& state)
{
    PanelRig rig;
    rig.open (makeWidgets (500));
    rig.showInWindow();
    // The panel takes ownership, so the pointer is good only while the panel keeps this image.
    // Setting it asks for a repaint itself, hence the reset of the count.
    auto* repaints = new RepaintCounter();
    rig.panel->setCachedComponentImage (repaints);
    repaints->count = 0;

    for ([[maybe_unused]] auto round : state)
    {
        state.PauseTiming();

        // Lists each widget again without changing its value, outside the timed part.
        for (int i = 0; i < 500; ++i)
            rig.instrument->setParameter (i, rig.instrument->getParameter (i));

        state.ResumeTiming();
        rig.panel->updateGUIControls();
    }

    state.counters["repaints"] = repaints->count;
}

BENCHMARK (rebuildPanel)->Arg (500)->Arg (2000)->Unit (benchmark::kMillisecond);
BENCHMARK (updatePassWithoutChanges)->Unit (benchmark::kMillisecond);

} // namespace
