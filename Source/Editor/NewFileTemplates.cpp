/*
 * Builds the starting text of a new file from a fixed frame and the few parts that differ between
 * the types. The type is looked up in a small table, whose row fills the gaps in the frame.
 */
#include "Editor/NewFileTemplates.h"

namespace orvanta
{
namespace
{

// A new type needs only another row in the table below.
struct Template
{
    const char* type;
    const char* widgets;
    const char* options;
    // In the "instrument" row p4 and p5 match the MIDI options: the key's frequency arrives in p4
    // and the velocity's amplitude in p5.
    const char* instrument;
    // Either score keeps Csound running for 3600 seconds, by a note of instr 1 or by an f0
    // statement.
    const char* score;
};

constexpr Template templates[] = {
    { .type = "effect",
      .widgets = "",
      .options = "-n -d",
      .instrument = "a1 inch 1\na2 inch 2\n\n\n;outs a1, a2",
      .score = "i1 0 3600" },
    { .type = "instrument",
      .widgets = "keyboard bounds(10, 155, 380, 100)\n",
      .options = "-n -d -+rtmidi=NULL -M0 --midi-key-cps=4 --midi-velocity-amp=5",
      .instrument = "a1 oscili p5, p4, 1\nouts a1, a1",
      .score = "f0 3600" },
};

} // namespace

juce::String getNewFileTemplate (const juce::String& type)
{
    // The comparison is exact, including upper and lower case.
    const auto found = std::ranges::find_if (templates, [&] (const Template& row) { return type == row.type; });

    if (found == std::end (templates))
        return {};

    // clang-format off
    return juce::StringArray {
        "<Orvanta>",
        R"(form size(400, 300), caption("Untitled"), pluginID("plu1"))",
        found->widgets,
        "</Orvanta>",
        "<CsoundSynthesizer>",
        "<CsOptions>",
        found->options,
        "</CsOptions>",
        "<CsInstruments>",
        "sr = 44100",
        "ksmps = 64",
        "nchnls = 2",
        "0dbfs=1",
        "",
        "instr 1",
        found->instrument,
        "endin",
        "",
        "</CsInstruments>  ",
        "<CsScore>",
        "f1 0 1024 10 1",
        found->score,
        "</CsScore>",
        "</CsoundSynthesizer>"
    }.joinIntoString ("\n");
    // clang-format on
}

} // namespace orvanta
