#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"
#include "Support/Testing.h"

namespace orvanta::test
{

/** The parts of an instrument file. */
struct Instrument
{
    juce::String gui = {};
    juce::String orchestra = {};
    juce::String score = "f0 z";
    juce::String options = "-n -d -m0 -M0";
    juce::String header = "sr = 44100\nksmps = 32\nnchnls = 2\n0dbfs = 1";

    juce::String toText() const;
};

/** An instrument in a folder of its own, loaded as the application loads it, and a host to play it. */
class Rig
{
public:
    using Role = OrvantaPluginAudioProcessor::Role;

    static constexpr int ksmps = 32;

    explicit Rig (const Instrument& instrument, double sampleRate = 44100, Role role = Role::application,
                  StartWait startWait = StartWait::untilDone);
    ~Rig();

    OrvantaPluginAudioProcessor* operator->() const { return processor.get(); }

    /** Replaces the file's text, and returns the file. */
    juce::File write (const Instrument& instrument) const;

    /** Plays the buffer's length, with its content as the input. The MIDI goes into the first block; the result is
        all that came out.
    */
    juce::MidiBuffer play (juce::AudioBuffer<float>& audio, int blockSize, juce::MidiBuffer midi = {}) const;

    juce::AudioBuffer<float> render (int numFrames, int blockSize = 512) const;

    /** Plays on until there has been a channel exchange at any guirefresh up to the default. */
    void exchange() const { render (103 * ksmps); }

    TempFolder folder;
    const juce::File file;
    std::unique_ptr<OrvantaPluginAudioProcessor> processor;
};

/** The samples of one channel. */
std::vector<float> samplesOf (const juce::AudioBuffer<float>& audio, int channel = 0);

/** Reads a whole sound file. */
juce::AudioBuffer<float> readSound (const juce::File& file);

/** The figure of each time that a word stands at the start of a console line, as "note 60" gives 60. */
std::vector<double> findPrinted (const Rig& rig, const juce::String& word);

} // namespace orvanta::test
