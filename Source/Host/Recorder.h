#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanta
{

/** Records blocks of audio to a 16-bit stereo WAV file, which a thread of its own writes.

    write() is for the audio thread and the rest for the message thread. A failure's text is fit to show the user.
*/
class Recorder
{
public:
    ~Recorder();

    /** Ends a running recording, and replaces the file. */
    juce::Result start (const juce::File& file, double sampleRate);

    /** A single channel goes to both sides. */
    void write (const juce::AudioBuffer<float>& block);

    /** Completes the file. Fails if the disk has not taken all of the sound, or if there was none, or nothing but
        silence: then no file is left.
    */
    juce::Result stop();

    bool isRecording() const { return recording; }

    /** The file of the running or the last recording. */
    juce::File getFile() const { return file; }

    /** Moves the finished recording. After a failure both files are as they were. */
    juce::Result moveTo (const juce::File& destination);

private:
    juce::TimeSliceThread recorderThread { "Audio Recorder Thread" };
    juce::File file;

    juce::CriticalSection writerLock;
    std::unique_ptr<juce::AudioFormatWriter::ThreadedWriter> threadedWriter;
    juce::int64 numFramesOffered = 0;
    bool hasHeardSound = false;
    std::atomic<bool> recording { false };
};

} // namespace orvanta
