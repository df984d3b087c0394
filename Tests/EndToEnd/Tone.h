#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::test
{

/** An instrument that plays a sine for ever. It is written for 44.1 kHz, so a device at another rate tests its pitch.
 */
struct Tone
{
    juce::String caption = "Tone";
    juce::String widgets = {};
    juce::String options = "-n -d";
    juce::String pitch = "440";
    juce::String instruments = {};

    /** The line that sets kPitch, counted from 0, if there is at most one line of widgets. */
    static constexpr int pitchLine = 12;

    juce::String toText() const
    {
        // clang-format off
        return juce::StringArray {
            "<Orvanta>",
            "form size(400, 200), caption(" + caption.quoted() + ")",
            widgets,
            "</Orvanta>",
            "<CsoundSynthesizer>",
            "<CsOptions>", options, "</CsOptions>",
            "<CsInstruments>",
            "ksmps = 32",
            "nchnls = 2",
            "instr 1",
            "kPitch = " + pitch,
            "aTone poscil 0dbfs / 2 * (kPitch > 0 ? 1 : 0), kPitch",
            "outs aTone, aTone",
            "endin",
            instruments,
            "</CsInstruments>",
            "<CsScore>", "i1 0 3600", "</CsScore>",
            "</CsoundSynthesizer>\n"
        }.joinIntoString ("\n");
        // clang-format on
    }
};

} // namespace orvanta::test
