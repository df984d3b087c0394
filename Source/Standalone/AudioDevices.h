#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace orvanta
{

/** The audio device and the MIDI inputs, set up as "audioSetup" says, and their way into one processor.
    Message thread only.
*/
class AudioDevices
{
public:
    AudioDevices();
    ~AudioDevices();

    /** Opens the stored device, or the default one if none is stored. A failure's text says why there is none. */
    juce::Result open (int numInputs, int numOutputs);

    /** Opens the device, unless that was tried since close(), for a processor that is yet to be made; 0 if none
        opens.
    */
    double openForRate (int numInputs, int numOutputs);

    /** Opens the device for the processor as openForRate() does, and plays the processor on it and on any that is
        chosen later, until close().
    */
    [[nodiscard]] juce::Result play (juce::AudioProcessor& processor);

    /** Waits for the block in progress; the processor may be deleted afterwards. */
    void close();

    /** Keeps what the user has chosen for the next open(). */
    void storeSetup() const;

    juce::AudioDeviceManager manager;
    juce::AudioProcessorPlayer player;

private:
    bool openDefaultDevices (int numInputs, int numOutputs);

    bool hasReadSetup = false;
    std::optional<juce::Result> lastOpening;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioDevices)
};

} // namespace orvanta
