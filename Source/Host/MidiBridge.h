#pragma once

#include "Host/WidgetChanges.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace orvanta
{

/** Carries MIDI between the host's blocks and Csound's k-cycles, without allocating.

    takeMovedControllers() is for any thread. The rest is for whoever runs Csound, one thread at a time.
*/
class MidiBridge
{
public:
    MidiBridge();

    /** Forgets what is waiting, for a new performance. */
    void reset();

    /** Keeps the notes, controllers, program changes and pitch bends of a block until Csound reads them. What earlier
        blocks left is due at once; the block's own events become due as the block's k-cycles reach them.
    */
    void addInput (const juce::MidiBuffer& midi);

    /** For a block in which Csound stands still: keeps only what releases notes, so that none hangs afterwards. */
    void addReleases (const juce::MidiBuffer& midi);

    /** Makes the events of the current block that lie before a frame of it due, for the k-cycle that ends there. */
    void reachFrame (int frame);

    /** Gives Csound as many whole messages of those that are due as fit, and returns the number of bytes. */
    int read (std::span<unsigned char> destination);

    void openOutput() { outputIsOpen = true; }
    void write (std::span<const unsigned char> message);

    /** Replaces a block's events by what Csound has written, if it has opened its output. */
    void deliverOutput (juce::MidiBuffer& midi);

    std::vector<ControllerMove> takeMovedControllers();

private:
    struct Event
    {
        std::array<unsigned char, 3> bytes;
        unsigned char size;

        /** Where it stands in its block. */
        int frame = 0;
    };

    static constexpr size_t inputCapacity = 8192, numChannels = 16, numControllers = 128;
    static constexpr int outputCapacity = 1 << 16;

    static std::optional<Event> encode (const juce::MidiMessageMetadata& message);
    void startBlock();
    void push (const Event& event);

    /** A ring in time order: read, then due, then waiting for their k-cycle. */
    std::array<Event, inputCapacity> input {};
    size_t numAdded = 0, numDue = 0, numRead = 0;

    juce::MidiBuffer output;
    bool outputIsOpen = false;

    /** One more than each controller's value, or 0 if it has not moved. */
    std::array<std::atomic<juce::uint8>, numChannels * numControllers> controllers {};
    std::atomic<bool> anyControllerMoved { false };
};

} // namespace orvanta
