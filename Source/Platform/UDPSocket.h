#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::platform
{

/** The IPv4 addresses of a host name or a dotted address. It may wait for the network; empty if there are none. */
juce::Array<juce::IPAddress> resolveHost (const juce::String& name);

/** Whether the address reaches everyone, on any network or on one of this machine's. */
bool isBroadcastAddress (const juce::IPAddress& address);

/** An IPv4 datagram socket that may broadcast. One thread at a time. */
class UDPSocket
{
public:
    struct Datagram
    {
        /** Valid until the next one is received. */
        std::string_view data;
        juce::IPAddress sender;

        /** Whether this socket sent it, as happens when the peer is this machine or a broadcast address. */
        bool isOwn;
    };

    UDPSocket();
    ~UDPSocket();

    /** Listens on all interfaces. Fails if another program has the port; sending works all the same. */
    [[nodiscard]] juce::Result bindSocket (juce::uint16 port);

    bool sendData (std::string_view data, const juce::IPAddress& address, juce::uint16 port);

    /** Waits up to that long for a datagram. One that is empty, or too long for the buffer, is dropped. */
    std::optional<Datagram> getData (std::chrono::microseconds timeout);

private:
    const int handle;
    juce::uint16 boundPort = 0;
    juce::Array<juce::IPAddress> ownAddresses;
    std::array<char, 16384> buffer {};

    JUCE_DECLARE_NON_COPYABLE (UDPSocket)
};

} // namespace orvanta::platform
