/*
 * Collects messages from any thread under one lock until a drain passes them on in order. Drained
 * messages stay in the list, counted by numSent, and the next addition clears them, so that their
 * memory is freed by the adding thread. When the list is full, values that a later one replaces
 * are dropped before it grows.
 */
#include "Host/OrvantaMessageQueue.h"

#include "Language/OrvantaIDs.h"

#include <set>

namespace orvanta
{

OrvantaMessageQueue::OrvantaMessageQueue()
{
    constexpr size_t initialCapacity = 4096;
    outgoingChannelMessages.reserve (initialCapacity);
}

void OrvantaMessageQueue::add (OrvantaChannelMessage message)
{
    const juce::ScopedLock sl (lock);

    // A drain sends everything, so those that were sent are the whole list.
    if (std::exchange (numSent, 0) > 0)
        outgoingChannelMessages.clear();

    if (outgoingChannelMessages.size() == outgoingChannelMessages.capacity())
        dropReplacedValues();

    outgoingChannelMessages.push_back (std::move (message));
}

void OrvantaMessageQueue::addOutgoingChannelMessageToQueue (const juce::String& channel, double value,
                                                            const juce::String& type)
{
    add ({ .channelName = channel, .numericValue = value, .messageType = type });
}

void OrvantaMessageQueue::addOutgoingChannelMessageToQueue (const juce::String& channel, const juce::String& text,
                                                            const juce::String& type)
{
    add ({ .channelName = channel, .messageType = type, .stringValue = text });
}

void OrvantaMessageQueue::addTableStatement (const juce::String& statement, int tableNumber)
{
    add (
        { .messageType = OrvantaChannelMessage::updateTable, .scoreStatement = statement, .tableNumber = tableNumber });
}

std::optional<juce::String> OrvantaMessageQueue::findWaitingText (const juce::String& channel) const
{
    const juce::ScopedLock sl (lock);

    // Goes from the newest back to numSent, because what lies before that has been sent already.
    for (auto i = outgoingChannelMessages.size(); i > numSent; --i)
    {
        const auto& message = outgoingChannelMessages[i - 1];

        if (message.messageType == OrvantaIDs::stringchannel && message.channelName == channel)
            return message.stringValue;
    }

    return {};
}

void OrvantaMessageQueue::dropReplacedValues()
{
    auto& messages = outgoingChannelMessages;
    // The flag keeps a text and a number apart when they go to channels of the same name.
    std::set<std::pair<juce::String, bool>> laterChannels;

    const auto isReplaced = [&] (const OrvantaChannelMessage& message)
    {
        return message.messageType != OrvantaChannelMessage::updateTable
               && ! laterChannels.emplace (message.channelName, message.messageType == OrvantaIDs::stringchannel)
                        .second;
    };

    // Searching backwards meets the newest value of a channel first and keeps it. The survivors
    // gather at the end in their old order, and the front is erased: A=1, a table, A=2 leaves the
    // table and A=2. Table statements are never dropped.
    messages.erase (messages.begin(), std::remove_if (messages.rbegin(), messages.rend(), isReplaced).base());

    // Leaves room, so that a queue of distinct messages is not searched again at every addition.
    messages.reserve (2 * messages.size());
}

} // namespace orvanta
