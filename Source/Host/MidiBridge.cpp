/*
 * Queues the host's MIDI events in a fixed ring and hands them to Csound as their k-cycles come
 * up, while Csound's own output gathers in a buffer until the block is delivered. Three counters
 * divide the ring, with numRead <= numDue <= numAdded. They keep growing, and the remainder by the
 * capacity gives the slot. Controller moves are also noted in an atomic table, which another
 * thread can empty without touching the ring.
 */
#include "Host/MidiBridge.h"

namespace orvanta
{
namespace
{

enum Kind : unsigned char
{
    noteOff = 0x80,
    noteOn = 0x90,
    controller = 0xb0,
    programChange = 0xc0,
    pitchWheel = 0xe0
};

constexpr int kindMask = 0xf0, channelMask = 0x0f, dataMask = 0x7f;
constexpr int sustainPedal = 64, allSoundOff = 120, allNotesOff = 123;

} // namespace

MidiBridge::MidiBridge()
{
    output.ensureSize (outputCapacity);
}

void MidiBridge::reset()
{
    // Controller moves that nobody has taken yet survive this.
    numAdded = numDue = numRead = 0;
    output.clear();
    outputIsOpen = false;
}

// Gives nothing for messages of another kind, such as aftertouch or system exclusive, and for
// those that are cut short.
std::optional<MidiBridge::Event> MidiBridge::encode (const juce::MidiMessageMetadata& message)
{
    const auto kind = message.data[0] & kindMask;
    const bool hasTwoDataBytes = kind == noteOff || kind == noteOn || kind == controller || kind == pitchWheel;
    Event event { { message.data[0] }, (unsigned char) (hasTwoDataBytes ? 3 : 2), message.samplePosition };

    if (! (hasTwoDataBytes || kind == programChange) || message.numBytes < event.size)
        return {};

    for (size_t i = 1; i < event.size; ++i)
        event.bytes[i] = message.data[i] & dataMask;

    // A note-on with velocity 0 means a note-off: 0x92 becomes 0x82. Rewriting it here lets
    // addReleases() recognise it by its kind alone.
    if (kind == noteOn && event.bytes[2] == 0)
        event.bytes[0] = noteOff | (event.bytes[0] & channelMask);

    return event;
}

void MidiBridge::push (const Event& event)
{
    // Only an instrument without a MIDI input lets this fill up.
    if (numAdded - numRead < inputCapacity)
        input[numAdded++ % inputCapacity] = event;
}

void MidiBridge::startBlock()
{
    // No k-cycle began in time for them, so the next one takes them.
    numDue = numAdded;
}

void MidiBridge::addInput (const juce::MidiBuffer& midi)
{
    startBlock();

    for (const auto message : midi)
    {
        const auto event = encode (message);

        if (! event)
            continue;

        push (*event);

        if (const auto [status, number, value] = event->bytes; (status & kindMask) == controller)
        {
            // The added 1 tells a move to value 0 from no move. Controller 7 on channel 3 at value
            // 0 stores 1 at index 2 * 128 + 7 = 263.
            controllers[(status & channelMask) * numControllers + number] = (juce::uint8) (value + 1);
            anyControllerMoved = true;
        }
    }
}

// Pedal events are kept whatever their value. Unlike addInput(), this records no controller moves.
void MidiBridge::addReleases (const juce::MidiBuffer& midi)
{
    startBlock();

    for (const auto message : midi)
    {
        if (const auto event = encode (message))
        {
            const auto kind = event->bytes[0] & kindMask;
            const auto number = event->bytes[1];

            if (kind == noteOff
                || (kind == controller && (number == sustainPedal || number == allSoundOff || number == allNotesOff)))
                push (*event);
        }
    }
}

void MidiBridge::reachFrame (int frame)
{
    // An event at the frame itself waits: with k-cycles of 64 frames, reaching 64 releases frames
    // 0 to 63. Stopping at the first later event relies on the buffer's time order.
    while (numDue != numAdded && input[numDue % inputCapacity].frame < frame)
        ++numDue;
}

int MidiBridge::read (std::span<unsigned char> destination)
{
    // With room for the longest message, at least one that is due always fits, so the reader
    // cannot get stuck.
    if (destination.size() < sizeof (Event::bytes))
        return 0;

    size_t size = 0;

    for (; numRead != numDue; ++numRead)
    {
        const auto& event = input[numRead % inputCapacity];

        if (size + event.size > destination.size())
            break;

        std::copy_n (event.bytes.begin(), event.size, &destination[size]);
        size += event.size;
    }

    return (int) size;
}

void MidiBridge::write (std::span<const unsigned char> message)
{
    constexpr int eventHeaderSize = sizeof (juce::int32) + sizeof (juce::uint16);

    // The header's size is counted too, so a three-byte message takes nine bytes. Staying within
    // the capacity reserved in the constructor avoids an allocation; what does not fit is dropped.
    if (! message.empty() && output.data.size() + eventHeaderSize + (int) message.size() <= outputCapacity)
        output.addEvent (message.data(), (int) message.size(), 0);
}

void MidiBridge::deliverOutput (juce::MidiBuffer& midi)
{
    if (! outputIsOpen)
        return;

    midi.clear();
    // Copying, not swapping, leaves the reserved storage with the output.
    midi.data.addArray (output.data);
    output.clear();
}

std::vector<ControllerMove> MidiBridge::takeMovedControllers()
{
    std::vector<ControllerMove> moves;

    // The flag is cleared before the scan. A move that arrives during the scan sets it again, so
    // the next call finds what this one missed.
    if (anyControllerMoved.exchange (false))
        for (size_t i = 0; i < controllers.size(); ++i)
            if (controllers[i] != 0)
                moves.push_back (
                    { (int) (i / numControllers) + 1, (int) (i % numControllers), controllers[i].exchange (0) - 1 });

    return moves;
}

} // namespace orvanta
