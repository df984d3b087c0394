/*
 * Checks that a slow or failing look-up of an OSC peer's name neither blocks the processor nor
 * loses values. Each test first calls runInPrivateNetwork, which must come before the NameServer,
 * and returns if that is false: the test has then already run in a copy of the program. In the
 * copy, look-ups go to the NameServer, which answers as the test asks.
 */
#include "PrivateNetwork.h"
#include "Rig.h"

#include "Host/Osc/OscPackets.h"

namespace orvanta::test
{
namespace
{

using Answer = NameServer::Answer;
using Clock = std::chrono::steady_clock;

Instrument linkedTo (const juce::String& host, int port = 9000)
{
    return { .gui = "oscserver channel(\"gain\", \"marker\", \"late\"), socket(\"" + host + "\", " + juce::String (port)
                    + ")" };
}

TEST (OscLookupThreads, EndingOrReplacingALinkWaitsForNoLookUp)
{
    if (! runInPrivateNetwork ("timeout:30 attempts:1"))
        return;

    // No answer comes, so a look-up ends at the resolver's timeout of 30 seconds. The second
    // question below can arrive in time just if the new link does not wait for the old one.
    const NameServer server (Answer::none);
    Rig rig (linkedTo ("slow.peer"));
    ASSERT_TRUE (waitUntil ([&] { return server.getNumQuestions() == 1; }));

    const auto start = Clock::now();
    rig->createGUI (linkedTo ("other.peer").toText(), true);
    ASSERT_TRUE (waitUntil ([&] { return server.getNumQuestions() == 2; }));
    // Destroys the processor while a look-up is still pending.
    rig.processor.reset();

    // Either look-up would take half a minute.
    EXPECT_LT (std::chrono::duration<double> (Clock::now() - start).count(), 10);
}

TEST (OscLookupThreads, APeerFoundLateGetsTheLastValueOfEachChannelThatChanged)
{
    if (! runInPrivateNetwork ("timeout:1 attempts:1"))
        return;

    juce::DatagramSocket peer;
    ASSERT_TRUE (peer.bindToPort (0, "127.0.0.1"));
    NameServer server (Answer::notFound);
    const Rig rig (linkedTo ("late.peer", peer.getBoundPort()));
    // The first look-up must have failed before the channels change, so that the values below are
    // set while the peer is unknown.
    ASSERT_TRUE (waitUntil ([&] { return rig->getCsoundOutput().contains ("cannot find the host \"late.peer\""); }));

    rig->setChannel ("gain", 0.5);
    rig.exchange();
    rig->setChannel ("gain", 0.25);
    rig->setChannel ("late", 3);
    rig.exchange();
    server.setAnswer (Answer::loopback);

    // Of "gain" just the last value, 0.25, may arrive, and "marker" was not changed, so it must
    // not be sent.
    juce::StringArray received;
    std::array<char, 512> datagram {};

    // Stops at the last message expected, or after ten seconds without a datagram.
    while (! received.contains ("/late 3") && peer.waitUntilReady (true, 10000) == 1)
    {
        const auto size = (size_t) peer.read (datagram.data(), (int) datagram.size(), false);

        for (const auto& message : OSC::Bundle ({ datagram.data(), size }).messages)
            received.add (juce::String (message.getAddress()) + " " + juce::String (message.getFloats().at (0)));
    }

    EXPECT_EQ (received, juce::StringArray ("/gain 0.25", "/late 3"));
    EXPECT_TRUE (rig->getCsoundOutput().contains ("found the host \"late.peer\""));
}

} // namespace
} // namespace orvanta::test
