#include "Host/Osc/OscThread.h"

#include "Host/ConsoleLog.h"
#include "Host/Osc/OscPackets.h"
#include "Host/Utf8.h"
#include "Platform/HostLookup.h"

namespace orvanta
{
namespace
{

/** Bounds the delay of a value that is sent, and the time that stopping takes. */
constexpr std::chrono::microseconds pollInterval { 2500 };

/** How long a peer that was not found waits before its name is looked up again. */
constexpr std::chrono::seconds lookupInterval { 3 };

/** How often the fifo is looked at while the peer is not found. */
constexpr int idleMilliseconds = 2;

constexpr int highestPort = 65535;

} // namespace

OscThread::OscThread (OscSetup setupToUse, ConsoleLog& consoleToUse)
    : Thread ("OSCThread"),
      setup (std::move (setupToUse)),
      console (consoleToUse),
      inbox (setup.channels, setup.numReceived),
      lastSent ((size_t) setup.channels.size()),
      unsent (lastSent.size())
{
    if (setup.port < 1 || setup.port > highestPort)
    {
        report (juce::String (setup.port) + " is not a port number");
        return;
    }

    if (const auto result = socket.bindSocket ((juce::uint16) setup.port); result.failed())
        report ("cannot listen on port " + juce::String (setup.port) + ": " + result.getErrorMessage());

    startThread();
}

OscThread::~OscThread()
{
    stopThread (-1);
}

void OscThread::report (const juce::String& problem)
{
    console.print (bytesOf ("OSC: " + problem + "\n"));
}

void OscThread::forgetSentValues()
{
    std::ranges::fill (lastSent, 0.0f);
}

void OscThread::sendChanges (CsoundEngine& engine)
{
    // What finds no room is still a change at the next exchange.
    for (int i = 0; i < setup.channels.size() && outgoingFifo.getFreeSpace() > 0; ++i)
    {
        const auto value = (float) engine.getChannel (setup.channels[i]);

        if (auto& last = lastSent[(size_t) i]; value != last && isPlayable (value))
        {
            last = value;
            outgoingFifo.write (1).forEach ([&] (int slot) { outgoing[(size_t) slot] = { i, value }; });
        }
    }
}

void OscThread::run()
{
    const auto peers = findPeer();

    if (peers.isEmpty())
        return;

    const bool acceptsAnyone = platform::isBroadcastAddress (peers.getFirst());

    for (size_t i = 0; i < unsent.size(); ++i)
        if (const auto value = std::exchange (unsent[i], std::nullopt))
            sendOSC ({ (int) i, *value }, peers.getFirst());

    while (! threadShouldExit())
    {
        outgoingFifo.read (outgoingFifo.getNumReady())
            .forEach ([&] (int slot) { sendOSC (outgoing[(size_t) slot], peers.getFirst()); });

        // Our own datagrams would set a channel back to a value that it has left.
        if (const auto datagram = socket.getData (pollInterval))
            if (! datagram->isOwn && (acceptsAnyone || peers.contains (datagram->sender)))
                inbox.receive (datagram->data);
    }
}

juce::Array<juce::IPAddress> OscThread::findPeer()
{
    using Clock = std::chrono::steady_clock;

    std::optional<platform::HostLookup> lookup;
    auto nextLookup = Clock::now();
    bool hasReported = false;

    while (! threadShouldExit())
    {
        if (! lookup && Clock::now() >= nextLookup)
            lookup.emplace (setup.address);

        if (const auto found = lookup ? lookup->takeResult() : std::nullopt)
        {
            lookup.reset();

            if (! found->isEmpty())
            {
                if (hasReported)
                    report ("found the host " + setup.address.quoted());

                return *found;
            }

            if (! std::exchange (hasReported, true))
                report ("cannot find the host " + setup.address.quoted() + ", looking again every few seconds");

            nextLookup = Clock::now() + lookupInterval;
        }

        // Datagrams wait in the socket until it is known who may send them.
        outgoingFifo.read (outgoingFifo.getNumReady())
            .forEach (
                [&] (int slot)
                {
                    const auto& [channel, value] = outgoing[(size_t) slot];
                    unsent[(size_t) channel] = value;
                });

        wait (idleMilliseconds);
    }

    return {};
}

void OscThread::sendOSC (const Outgoing& change, const juce::IPAddress& peer)
{
    OSC::Bundle bundle;
    auto& message = bundle.messages.emplace_back();
    message.setAddress ("/" + setup.channels[change.channel].toStdString());
    message.addFloat32 (change.value);
    socket.sendData (bundle.getData(), peer, (juce::uint16) setup.port);
}

} // namespace orvanta
