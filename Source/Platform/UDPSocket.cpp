/*
 * Resolves host names, recognises broadcast addresses, and sends and receives IPv4 datagrams. The
 * helpers at the top convert between JUCE's addresses and the system's, which are in network byte
 * order. bindSocket() records the port and this machine's addresses, by which getData() tells the
 * socket's own datagrams from others.
 */
#include "Platform/UDPSocket.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvanta::platform
{
namespace
{

in_addr_t numberOf (const sockaddr* address)
{
    sockaddr_in internet;
    // Copied out, as reading it through a pointer to another struct type would break the aliasing
    // rules.
    std::memcpy (&internet, address, sizeof (internet));
    return internet.sin_addr.s_addr;
}

juce::IPAddress toAddress (in_addr_t number)
{
    return juce::IPAddress ((juce::uint32) ntohl (number));
}

sockaddr_in toSocketAddress (const juce::IPAddress& address, juce::uint16 port)
{
    sockaddr_in result {};
    result.sin_family = AF_INET;
    result.sin_port = htons (port);
    // JUCE keeps the four bytes in network order already, so unlike the port they need no swap.
    std::memcpy (&result.sin_addr, address.address, sizeof (result.sin_addr));
    return result;
}

} // namespace

juce::Array<juce::IPAddress> resolveHost (const juce::String& name)
{
    addrinfo hints {}, *entries = nullptr;
    hints.ai_family = AF_INET;
    // Without one socket type, an address could be listed once for each type.
    hints.ai_socktype = SOCK_DGRAM;

    if (getaddrinfo (name.toRawUTF8(), nullptr, &hints, &entries) != 0)
        return {};

    juce::Array<juce::IPAddress> addresses;

    for (const auto* entry = entries; entry != nullptr; entry = entry->ai_next)
        addresses.add (toAddress (numberOf (entry->ai_addr)));

    freeaddrinfo (entries);
    return addresses;
}

bool isBroadcastAddress (const juce::IPAddress& address)
{
    bool found = address == juce::IPAddress::broadcast();
    ifaddrs* interfaces = nullptr;

    if (found || getifaddrs (&interfaces) != 0)
        return found;

    for (const auto* entry = interfaces; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;

        // In a network of one or two addresses, the highest is a host's.
        const auto hostBits = ~numberOf (entry->ifa_netmask);
        // A 24-bit mask leaves host bits of 255, so the interface's address with its last byte set
        // to 255 matches. Masks of 31 and 32 bits leave 1 and 0, and are passed over.
        found = found || (ntohl (hostBits) > 1 && address == toAddress (numberOf (entry->ifa_addr) | hostBits));
    }

    freeifaddrs (interfaces);
    return found;
}

//==============================================================================
UDPSocket::UDPSocket() : handle (socket (AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
{
    const int on = 1;
    // Without this option the system refuses to send to a broadcast address.
    setsockopt (handle, SOL_SOCKET, SO_BROADCAST, &on, sizeof (on));
}

UDPSocket::~UDPSocket()
{
    if (handle >= 0)
        close (handle);
}

juce::Result UDPSocket::bindSocket (juce::uint16 port)
{
    const auto address = toSocketAddress (juce::IPAddress::any(), port);

    if (bind (handle, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) != 0)
        return juce::Result::fail (std::generic_category().message (errno));

    // Recorded only once the port is bound. Until then boundPort is 0 and the address list is
    // empty, so no datagram counts as own.
    boundPort = port;
    ownAddresses = juce::IPAddress::getAllAddresses();
    return juce::Result::ok();
}

bool UDPSocket::sendData (std::string_view data, const juce::IPAddress& address, juce::uint16 port)
{
    const auto peer = toSocketAddress (address, port);
    // The socket does not block, so a full send buffer gives false rather than a wait.
    return sendto (handle, data.data(), data.size(), 0, reinterpret_cast<const sockaddr*> (&peer), sizeof (peer)) >= 0;
}

std::optional<UDPSocket::Datagram> UDPSocket::getData (std::chrono::microseconds timeout)
{
    // Split for timespec: 1500000 microseconds become 1 second and 500000000 nanoseconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds> (timeout);
    const timespec wait { seconds.count(), std::chrono::nanoseconds (timeout - seconds).count() };
    pollfd request { handle, POLLIN, 0 };

    // A timeout, a signal and an error all end as no datagram.
    if (ppoll (&request, 1, &wait, nullptr) <= 0)
        return {};

    sockaddr_in origin {};
    socklen_t originSize = sizeof (origin);
    const auto size =
        recvfrom (handle, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*> (&origin), &originSize);

    // recvfrom() cuts a longer datagram to the buffer's size, so a full buffer may mean a cut one.
    // The longest that is accepted is 16383 bytes.
    if (size <= 0 || (size_t) size == buffer.size())
        return {};

    const auto sender = toAddress (origin.sin_addr.s_addr);
    return Datagram { { buffer.data(), (size_t) size },
                      sender,
                      ntohs (origin.sin_port) == boundPort && ownAddresses.contains (sender) };
}

} // namespace orvanta::platform
