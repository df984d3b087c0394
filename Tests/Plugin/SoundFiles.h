#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanta::test
{

/** Writes a 16-bit WAV file of a tone that is struck once a second. */
inline void writeTone (const juce::File& file, int numChannels, int seconds)
{
    constexpr int rate = 44100;
    juce::AudioBuffer<float> second (numChannels, rate);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < rate; ++i)
            second.setSample (channel, i, std::sin ((float) i * 0.05f) * std::exp (-4.0f * (float) i / rate));

    const std::unique_ptr<juce::AudioFormatWriter> writer (juce::WavAudioFormat().createWriterFor (
        file.createOutputStream().release(), rate, (unsigned int) numChannels, 16, {}, 0));

    for (int i = 0; i < seconds; ++i)
        writer->writeFromAudioSampleBuffer (second, 0, rate);
}

} // namespace orvanta::test
