/*
 * Writes an instrument to a file, loads it into a processor and plays blocks through it in place
 * of a host. The constructor does the steps in order, text to file, processor, GUI, then
 * prepareToPlay(), after which play() and render() may be called. The free functions turn the
 * results, be they buffers, sound files or console text, into plain values to compare.
 */
#include "Rig.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanta::test
{

juce::String Instrument::toText() const
{
    return "<Orvanta>\n" + gui + "\n</Orvanta>\n<CsoundSynthesizer>\n<CsOptions>\n" + options
           + "\n</CsOptions>\n<CsInstruments>\n" + header + "\n" + orchestra + "\n</CsInstruments>\n<CsScore>\n" + score
           + "\n</CsScore>\n</CsoundSynthesizer>\n";
}

// The file is written into the folder, and the processor loads the file, so the members have to
// stay declared in that order.
Rig::Rig (const Instrument& instrument, double sampleRate, Role role, StartWait startWait)
    : file (write (instrument)),
      processor (std::make_unique<OrvantaPluginAudioProcessor> (file, role, 0, startWait))
{
    processor->createGUI (instrument.toText(), true);
    processor->prepareToPlay (sampleRate, 512);
}

Rig::~Rig()
{
    // The working folder is about to be deleted.
    getBuildFolder().setAsCurrentWorkingDirectory();
}

juce::File Rig::write (const Instrument& instrument) const
{
    return folder.write ("Test.csd", instrument.toText());
}

juce::MidiBuffer Rig::play (juce::AudioBuffer<float>& audio, int blockSize, juce::MidiBuffer midi) const
{
    juce::MidiBuffer output;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        // Refers to the caller's samples without copying, so the output replaces the input. The
        // last block may be shorter: 1000 frames in blocks of 512 give 512 and 488.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        processor->processBlock (block, midi);
        // Event times count from the block's start; an event at 9 in the second block of 512
        // becomes 521.
        output.addEvents (midi, 0, -1, start);
        // Without this, the output of one block would be the input of the next.
        midi.clear();
    }

    return output;
}

juce::AudioBuffer<float> Rig::render (int numFrames, int blockSize) const
{
    juce::AudioBuffer<float> audio (2, numFrames);
    audio.clear();
    play (audio, blockSize);
    return audio;
}

std::vector<float> samplesOf (const juce::AudioBuffer<float>& audio, int channel)
{
    return { audio.getReadPointer (channel), audio.getReadPointer (channel) + audio.getNumSamples() };
}

juce::AudioBuffer<float> readSound (const juce::File& file)
{
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (new juce::FileInputStream (file), true));

    if (reader == nullptr)
        throw std::runtime_error ("Cannot read " + file.getFullPathName().toStdString());

    juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

std::vector<double> findPrinted (const Rig& rig, const juce::String& word)
{
    std::vector<double> figures;

    // The space after the word keeps "notes 5" from counting as "note".
    for (const auto& line : juce::StringArray::fromLines (rig->getCsoundOutput()))
        if (line.startsWith (word + " "))
            figures.push_back (line.substring (word.length()).getDoubleValue());

    return figures;
}

} // namespace orvanta::test
