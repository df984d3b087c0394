#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Something to tell Csound at the next channel exchange. */
struct OrvantaChannelMessage
{
    /** The type whose scoreStatement is sent as a score line. OrvantaIDs::stringchannel sends stringValue to a
        string channel, and every other type sends numericValue to a control channel.
    */
    static constexpr const char* updateTable = "updateTable";

    juce::String channelName {};
    double numericValue = 0;
    juce::String messageType {};
    juce::String scoreStatement {};
    int tableNumber = 0;
    juce::String stringValue {};
};

/** The messages that wait for the next channel exchange, in order. Any thread.

    They also wait while nothing performs. A long wait drops only values that a later one for the channel replaces.
*/
class OrvantaMessageQueue
{
public:
    OrvantaMessageQueue();

    void add (OrvantaChannelMessage message);

    /** Queues a value for a control channel. */
    void addOutgoingChannelMessageToQueue (const juce::String& channel, double value, const juce::String& type = {});

    /** Queues a text; with the type OrvantaIDs::stringchannel it goes to a string channel. */
    void addOutgoingChannelMessageToQueue (const juce::String& channel, const juce::String& text,
                                           const juce::String& type);

    /** Queues a score line that makes or replaces a function table. */
    void addTableStatement (const juce::String& statement, int tableNumber);

    /** The newest text that still waits for a string channel. */
    std::optional<juce::String> findWaitingText (const juce::String& channel) const;

    /** Hands over each waiting message, once. Frees nothing, so the audio thread may call it. */
    template <typename Receiver>
    void drain (Receiver&& receive)
    {
        const juce::ScopedLock sl (lock);

        for (; numSent < outgoingChannelMessages.size(); ++numSent)
            receive (std::as_const (outgoingChannelMessages[numSent]));
    }

private:
    void dropReplacedValues();

    juce::CriticalSection lock;
    std::vector<OrvantaChannelMessage> outgoingChannelMessages;
    size_t numSent = 0;
};

} // namespace orvanta
