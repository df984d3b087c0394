#pragma once

#include "Host/ChannelValue.h"

namespace orvanta
{

/** The newest value that has arrived for each received channel, until it is delivered. Any thread, but only one
    receives and only one delivers; neither waits nor allocates.
*/
class OscInbox
{
public:
    /** The first numReceived channels are received. */
    OscInbox (juce::StringArray channels, int numReceived);

    /** Takes the first float of each message, in the packet or in its bundle, that is addressed to a received channel.
        One that is not finite is ignored, as it would stop the instrument or crash Csound.
    */
    void receive (std::string_view packet);

    /** Calls the function with each channel's name and newest value that has arrived since the last delivery. */
    template <typename Write>
    void deliver (Write&& write)
    {
        if (! hasReceived.exchange (false))
            return;

        for (size_t i = 0; i < slots.size(); ++i)
            if (auto& slot = slots[i]; slot.isWaiting.exchange (false))
                write (channels[(int) i], (double) slot.value.load());
    }

private:
    struct Slot
    {
        std::atomic<float> value { 0 };
        std::atomic<bool> isWaiting { false };
    };

    void receive (const juce::String& address, float value);

    const juce::StringArray channels;
    std::vector<Slot> slots;
    std::atomic<bool> hasReceived { false };
};

} // namespace orvanta
