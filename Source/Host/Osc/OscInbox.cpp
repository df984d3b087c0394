/*
 * Files the first float of each message in the slot that has its channel's index, overwriting what
 * waits there, so a burst costs deliver() one write per channel.
 */
#include "Host/Osc/OscInbox.h"

#include "Host/Osc/OscPackets.h"
#include "Host/Utf8.h"

namespace orvanta
{

OscInbox::OscInbox (juce::StringArray channelsToReceive, int numReceived)
    : channels (std::move (channelsToReceive)),
      slots ((size_t) std::clamp (numReceived, 0, channels.size()))
{
}

void OscInbox::receive (std::string_view packet)
{
    const auto take = [this] (const OSC::Message& message)
    {
        if (! message.getFloats().empty())
            receive (decodeLeniently (message.getAddress()), message.getFloats().front());
    };

    if (OSC::Message::isMessage (packet))
        take (OSC::Message (packet));
    else if (OSC::Bundle::isBundle (packet))
        for (const auto& message : OSC::Bundle (packet).messages)
            take (message);
}

void OscInbox::receive (const juce::String& address, float value)
{
    const auto index = channels.indexOf (address.trim().substring (1));

    // The index is -1 for an unknown address, and past the slots for a channel that is not
    // received.
    if (! isPlayable (value) || ! juce::isPositiveAndBelow (index, slots.size()))
        return;

    // deliver() reads these three in the opposite order, so a value that lands meanwhile is taken
    // at once or still flagged for its next call.
    auto& slot = slots[(size_t) index];
    slot.value = value;
    slot.isWaiting = true;
    hasReceived = true;
}

} // namespace orvanta
