#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace orvanta
{

/** The picture of a sound. It keeps only peaks, so its memory is bounded however long the sound is. */
class Waveform
{
public:
    void setSamples (const juce::AudioBuffer<float>& samples);

    /** False, and nothing changes, for what is no sound file or is too large to read while the user waits. */
    bool loadFile (const juce::File& file);

    /** In samples. */
    int getLength() const { return length; }

    /** Draws that range of samples in the current colour, the channels one below the other. */
    void draw (juce::Graphics&, juce::Rectangle<int> area, juce::Range<double> samples);

private:
    struct Cache : juce::AudioThumbnailCache
    {
        Cache() : AudioThumbnailCache (1) {}
    };

    /** Starts an empty picture, and returns the number of samples that each of its peaks stands for. */
    int reset (int numChannels, int numSamples);

    juce::AudioFormatManager formatManager;

    // A thumbnail must have a cache, and each cache runs a thread.
    juce::SharedResourcePointer<Cache> cache;

    std::unique_ptr<juce::AudioThumbnail> thumbnail;
    int length = 0;
};

} // namespace orvanta
