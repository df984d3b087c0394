#include "Host/Osc/OscThread.h"

#include "Host/ConsoleLog.h"
#include "Host/Utf8.h"

namespace orvanta
{
namespace
{

/** Bounds the delay of a value that is sent, and the time that stopping takes. */
constexpr std::chrono::microseconds pollInterval { 2500 };

constexpr int highestPort = 65535;

} // namespace

OscThread::OscThread (OscSetup setupToUse, ConsoleLog& consoleToUse)
    : Thread ("OSCThread"),
      setup (std::move (setupToUse)),
      console (consoleToUse),
      channels ((size_t) setup.channels.size())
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
    for (auto& channel : channels)
        channel.lastSent = 0;
}

void OscThread::sendChanges (CsoundEngine& engine)
{
    // What finds no room is still a change at the next exchange.
    for (int i = 0; i < setup.channels.size() && outgoingFifo.getFreeSpace() > 0; ++i)
    {
        const auto value = (float) engine.getChannel (setup.channels[i]);

        if (auto& lastSent = channels[(size_t) i].lastSent; value != lastSent && isPlayable (value))
        {
            lastSent = value;
            outgoingFifo.write (1).forEach ([&] (int slot) { outgoing[(size_t) slot] = { i, value }; });
        }
    }
}

void OscThread::deliver (CsoundEngine& engine)
{
    hasReceived = false;

    for (int i = 0; i < setup.numReceived; ++i)
        if (auto& channel = channels[(size_t) i]; channel.isWaiting.exchange (false))
            engine.setChannel (setup.channels[i], (double) channel.received);
}

void OscThread::run()
{
    const auto peers = platform::resolveHost (setup.address);

    if (peers.isEmpty())
    {
        report ("cannot find the host " + setup.address.quoted());
        return;
    }

    const bool acceptsAnyone = platform::isBroadcastAddress (peers.getFirst());

    while (! threadShouldExit())
    {
        outgoingFifo.read (outgoingFifo.getNumReady())
            .forEach ([&] (int slot) { sendOSC (outgoing[(size_t) slot], peers.getFirst()); });

        // Our own datagrams would set a channel back to a value that it has left.
        if (const auto datagram = socket.getData (pollInterval))
            if (! datagram->isOwn && (acceptsAnyone || peers.contains (datagram->sender)))
                receive (datagram->data);
    }
}

void OscThread::sendOSC (const Outgoing& change, const juce::IPAddress& peer)
{
    OSC::Bundle bundle;
    auto& message = bundle.messages.emplace_back();
    message.setAddress ("/" + setup.channels[change.channel].toStdString());
    message.addFloat32 (change.value);
    socket.sendData (bundle.getData(), peer, (juce::uint16) setup.port);
}

void OscThread::receive (std::string_view packet)
{
    if (OSC::Message::isMessage (packet))
        receive (OSC::Message (packet));
    else if (OSC::Bundle::isBundle (packet))
        for (const auto& message : OSC::Bundle (packet).messages)
            receive (message);
}

void OscThread::receive (const OSC::Message& message)
{
    const auto index = setup.channels.indexOf (decodeLeniently (message.getAddress()).trim().substring (1));

    // A value that is not finite would stop the instrument, or crash Csound.
    if (message.getFloats().empty() || ! isPlayable (message.getFloats().front())
        || ! juce::isPositiveAndBelow (index, setup.numReceived))
        return;

    auto& channel = channels[(size_t) index];
    channel.received = message.getFloats().front();
    channel.isWaiting = true;
    hasReceived = true;
}

} // namespace orvanta
