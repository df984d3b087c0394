/*
 * Loads a VST2 library and plays the host's part towards it. Calls to the plugin go through the
 * AEffect that its entry point returns; calls from the plugin arrive in the static answer(), which
 * finds its host through the effect's user field and stores what it hears in atomics. start() has
 * to come before play(), which cuts its buffer by the block size set there.
 */
#include "Export/HostedPlugin.h"

namespace orvanta::test
{

HostedPlugin::HostedPlugin (const juce::String& libraryPath) : library (libraryPath)
{
    if (const auto entry = reinterpret_cast<AEffect* (*) (audioMasterCallback)> (library.getFunction ("VSTPluginMain")))
        effect = entry (answer);

    // Throwing here skips the destructor, so nothing is dispatched to a null effect, while the
    // library member is still released.
    if (effect == nullptr)
        throw std::runtime_error ("Cannot load " + libraryPath.toStdString());

    // Set before effOpen, so that calls the plugin makes while opening already reach this object.
    effect->user = this;
    dispatch (effOpen);
}

HostedPlugin::~HostedPlugin()
{
    // Processing is switched off before the effect is closed. The library is a member and is
    // unloaded only after this body, so the plugin's code is still there for both calls.
    dispatch (effMainsChanged, 0, 0);
    dispatch (effClose);
}

t_fstPtrInt HostedPlugin::dispatch (int opcode, int index, t_fstPtrInt value, void* data, float option) const
{
    return effect->dispatcher (effect, opcode, index, value, data, option);
}

void HostedPlugin::start (double sampleRate, int newBlockSize)
{
    blockSize = newBlockSize;
    dispatch (effSetSampleRate, 0, 0, nullptr, (float) sampleRate);
    dispatch (effSetBlockSize, 0, blockSize);
    // Rate and block size are set while the plugin is still switched off.
    dispatch (effMainsChanged, 0, 1);
}

void HostedPlugin::play (juce::AudioBuffer<float>& audio) const
{
    // Processes in place, in two channels. 10000 samples at a block size of 4096 become 4096, 4096
    // and 1808.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        float* channels[] = { audio.getWritePointer (0, start), audio.getWritePointer (1, start) };
        effect->processReplacing (effect, channels, channels, std::min (blockSize, audio.getNumSamples() - start));
    }
}

void HostedPlugin::sendMidi (const juce::MidiMessage& message) const
{
    VstMidiEvent event {};
    event.type = kVstMidiType;
    event.byteSize = sizeof (event);
    // midiData has room for a short message only, so system exclusive does not fit.
    std::memcpy (event.midiData, message.getRawData(), (size_t) message.getRawDataSize());

    // VstEvents ends in an array of pointers, for which extra room is added. The event and this
    // memory last only for the call.
    const juce::HeapBlock<char> memory (sizeof (VstEvents) + sizeof (VstEvent*), true);
    auto* events = reinterpret_cast<VstEvents*> (memory.get());
    events->numEvents = 1;
    events->events[0] = reinterpret_cast<VstEvent*> (&event);
    dispatch (effProcessEvents, 0, 0, events);
}

juce::MemoryBlock HostedPlugin::getState() const
{
    void* data = nullptr;
    const auto size = dispatch (effGetChunk, 0, 0, &data);
    // The plugin owns the data it points to, so it is copied at once.
    return { data, (size_t) size };
}

void HostedPlugin::setState (juce::MemoryBlock state) const
{
    dispatch (effSetChunk, 0, (t_fstPtrInt) state.getSize(), state.getData());
}

t_fstPtrInt HostedPlugin::answer (AEffect* sender, int opcode, int index, t_fstPtrInt, void* data, float option)
{
    auto* host = sender != nullptr ? static_cast<HostedPlugin*> (sender->user) : nullptr;

    // The plugin may call while its entry point is still running, before user is set. It then gets
    // the version, 2400 for VST 2.4, and 0 for other questions.
    if (host == nullptr)
        return opcode == audioMasterVersion ? 2400 : 0;

    // Only as many parameters as reported has places are recorded; later ones are ignored.
    if (opcode == audioMasterAutomate && index < (int) host->reported.size())
        host->reported[(size_t) index] = option;
    else if (opcode == audioMasterBeginEdit)
        ++host->gesturesBegun;
    else if (opcode == audioMasterProcessEvents)
        host->noteReceived = reinterpret_cast<VstMidiEvent*> (static_cast<VstEvents*> (data)->events[0])->midiData[1];

    return 0;
}

} // namespace orvanta::test
