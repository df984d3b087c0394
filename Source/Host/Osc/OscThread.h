#pragma once

#include "Host/CsoundEngine.h"
#include "Host/GuiSection.h"
#include "Host/Osc/OscPackets.h"
#include "Platform/UDPSocket.h"

namespace orvanta
{

/** Shares control channels with one OSC peer, on the same port in both directions.

    All work on the network is done by its own thread. The other members are for whoever holds the engine's lock,
    and neither wait nor allocate.
*/
class OscThread : private juce::Thread
{
public:
    /** Listens at once. A port that is taken and a peer that cannot be found are reported in the console. */
    OscThread (OscSetup setup, ConsoleLog& console);
    ~OscThread() override;

    const OscSetup& getSetup() const { return setup; }

    /** Takes every channel to have been sent as 0, so that any other value is sent again. */
    void forgetSentValues();

    /** Sends each channel whose value has changed. */
    void sendChanges (CsoundEngine& engine);

    /** Writes the values that have arrived into their channels. */
    void deliverReceived (CsoundEngine& engine)
    {
        if (hasReceived)
            deliver (engine);
    }

private:
    struct Channel
    {
        float lastSent = 0;
        std::atomic<float> received { 0 };
        std::atomic<bool> isWaiting { false };
    };

    struct Outgoing
    {
        int channel;
        float value;
    };

    static constexpr int outgoingCapacity = 4096;

    void run() override;
    void deliver (CsoundEngine& engine);
    void sendOSC (const Outgoing& change, const juce::IPAddress& peer);
    void receive (std::string_view packet);
    void receive (const OSC::Message& message);
    void report (const juce::String& problem);

    const OscSetup setup;
    ConsoleLog& console;
    platform::UDPSocket socket;

    std::vector<Channel> channels;
    std::atomic<bool> hasReceived { false };

    juce::AbstractFifo outgoingFifo { outgoingCapacity };
    std::array<Outgoing, outgoingCapacity> outgoing {};
};

} // namespace orvanta
