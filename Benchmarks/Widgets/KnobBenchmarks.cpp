/*
 * Times the painting of a panel of 100 sliders, which is built once, outside the timed loop. Each
 * pass gives every slider a new value and paints the panel into one image in memory, so no window
 * takes part. It is run with and without a text on the sliders.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "LookAndFeel/Palette.h"
#include "Widgets/OrvantaSlider.h"

#include <benchmark/benchmark.h>

namespace orvanta
{
namespace
{

/** A frame in which every one of 100 knobs has moved. It should fit in 16 ms. */
void repaintHundredKnobs (benchmark::State& state)
{
    constexpr int knobsPerSide = 10, size = 60;

    OrvantaLookAndFeel look;
    juce::Component panel;
    juce::OwnedArray<OrvantaSlider> knobs;
    // The fixed seed gives every run the same values, so that figures can be compared.
    juce::Random random (1);

    panel.setLookAndFeel (&look);
    panel.setSize (knobsPerSide * size, knobsPerSide * size);

    for (int i = 0; i < knobsPerSide * knobsPerSide; ++i)
    {
        const auto name = state.range (0) != 0 ? "Gain " + juce::String (i) : juce::String();
        const OrvantaGUIClass descriptor ("rslider text(\"" + name + "\"), colour(" + juce::String (i) + ", 90, 200)");

        panel.addAndMakeVisible (knobs.add (std::make_unique<OrvantaSlider> (descriptor)));
        // Row by row: knob 37 goes to column 7 of row 3, at 420, 180.
        knobs.getLast()->setBounds (i % knobsPerSide * size, i / knobsPerSide * size, size, size);
    }

    juce::Image frame (juce::Image::RGB, panel.getWidth(), panel.getHeight(), false);

    for (auto _ : state)
    {
        for (auto* knob : knobs)
            knob->setValue (100 * random.nextDouble(), juce::dontSendNotification);

        juce::Graphics g (frame);
        g.fillAll (palette::panel);
        panel.paintEntireComponent (g, false);
    }
}

BENCHMARK (repaintHundredKnobs)->ArgName ("named")->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);

} // namespace
} // namespace orvanta
