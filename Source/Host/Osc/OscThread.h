#pragma once

#include "Host/CsoundEngine.h"
#include "Host/GuiSection.h"
#include "Host/Osc/OscInbox.h"
#include "Platform/UDPSocket.h"

namespace orvanta
{

/** Shares control channels with one OSC peer, on the same port in both directions.

    All work on the network is done by its own thread, which looks the peer's name up again every few seconds until
    it is found, and is never kept waiting for a look-up. The other members are for whoever holds the engine's lock,
    and neither wait nor allocate.
*/
class OscThread : private juce::Thread
{
public:
    /** Listens at once. A port that is taken and a peer that cannot be found yet are reported in the console. */
    OscThread (OscSetup setup, ConsoleLog& console);
    ~OscThread() override;

    const OscSetup& getSetup() const { return setup; }

    /** Takes every channel to have been sent as 0, so that any other value is sent again. */
    void forgetSentValues();

    /** Sends each channel whose value has changed. */
    void sendChanges (CsoundEngine& engine);

    /** Writes the values that have arrived into their channels, each as the function gives it, if it gives one. */
    template <typename Limit>
    void deliverReceived (CsoundEngine& engine, Limit&& limit)
    {
        inbox.deliver (
            [&] (const juce::String& channel, double value)
            {
                if (const auto limited = limit (channel, value))
                    engine.setChannel (channel, *limited);
            });
    }

private:
    struct Outgoing
    {
        int channel;
        float value;
    };

    static constexpr int outgoingCapacity = 4096;

    void run() override;

    /** Empty only if the thread is to end. What is to be sent meanwhile goes into unsent. */
    juce::Array<juce::IPAddress> findPeer();

    void sendOSC (const Outgoing& change, const juce::IPAddress& peer);
    void report (const juce::String& problem);

    const OscSetup setup;
    ConsoleLog& console;
    platform::UDPSocket socket;

    OscInbox inbox;
    std::vector<float> lastSent;

    /** For the thread: the newest value of each channel that changed before the peer was found. */
    std::vector<std::optional<float>> unsent;

    juce::AbstractFifo outgoingFifo { outgoingCapacity };
    std::array<Outgoing, outgoingCapacity> outgoing {};
};

} // namespace orvanta
