#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#define FST_DONT_DEPRECATE_UNKNOWN
#include <pluginterfaces/fst/aeffectx.h>

namespace orvanta::test
{

/** A small plugin host: one instance of a library, loaded and unloaded with this object. JUCE's own hosting cannot
    be used with these headers.
*/
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::String& libraryPath);
    ~HostedPlugin();

    AEffect* operator->() const { return effect; }

    t_fstPtrInt dispatch (int opcode, int index = 0, t_fstPtrInt value = 0, void* data = nullptr,
                          float option = 0) const;

    void start (double sampleRate, int blockSize);

    /** Plays the buffer's length, with its content as the input. */
    void play (juce::AudioBuffer<float>& audio) const;

    /** For the next block. */
    void sendMidi (const juce::MidiMessage& message) const;

    float getParameter (int index) const { return effect->getParameter (effect, index); }
    void setParameter (int index, float value) const { effect->setParameter (effect, index, value); }
    juce::MemoryBlock getState() const;
    void setState (juce::MemoryBlock state) const;

    /** What the plugin has told its host, from any thread: the latest value of the first parameters, or -1. */
    std::array<std::atomic<float>, 2> reported { -1.0f, -1.0f };
    std::atomic<int> gesturesBegun { 0 }, noteReceived { -1 };

private:
    static t_fstPtrInt answer (AEffect*, int opcode, int index, t_fstPtrInt, void* data, float option);

    juce::DynamicLibrary library;
    AEffect* effect = nullptr;
    int blockSize = 0;
};

} // namespace orvanta::test
