/*
 * Checks OSC packets byte by byte, and the link that carries channels to and from a peer over real
 * UDP sockets on this machine. The link is tried against the tools oscsend and oscdump and against
 * hand-made packets. Datagrams arrive at a time of their own, so a test that expects something to
 * be ignored sends a "/marker" after it: once the marker's value has arrived, the other channels
 * can be checked.
 */
#include "Rig.h"

#include "Host/Osc/OscPackets.h"
#include "Platform/UDPSocket.h"

namespace orvanta::test
{
namespace
{

using namespace std::string_literals;
using testing::ElementsAre;

OSC::Message floatMessage (const std::string& address, float value)
{
    OSC::Message message;
    message.setAddress (address);
    message.addFloat32 (value);
    return message;
}

// Binding to port 0 lets the system choose. The socket closes on return, so the port is free for
// the caller but not reserved.
int findFreePort()
{
    juce::DatagramSocket socket;
    socket.bindToPort (0);
    return socket.getBoundPort();
}

// "late" stands on a second line that names no socket. The tests expect its changes to be sent,
// but an incoming value for it to be ignored.
Instrument linkedTo (const juce::String& host, int port)
{
    return { .gui = "oscserver channel(\"gain\", \"marker\"), socket(\"" + host + "\", " + juce::String (port)
                    + ")\noscserver channel(\"late\")" };
}

/** Sends from 127.0.0.1. */
void sendPacket (int port, const std::string& packet)
{
    platform::UDPSocket().sendData (packet, juce::IPAddress::local(), (juce::uint16) port);
}

// Each try does an exchange before it reads the channel. The comparison is exact, so the values
// must be ones that a float holds exactly.
bool waitForChannel (const Rig& rig, const char* name, double value)
{
    return waitUntil ([&] { return rig.exchange(), rig->getChannel (name) == value; });
}

bool waitForConsole (const Rig& rig, const juce::String& text)
{
    return waitUntil ([&] { return rig->getCsoundOutput().contains (text); });
}

TEST (OscPackets, AreWrittenByteForByte)
{
    OSC::Bundle bundle;
    bundle.messages.push_back (floatMessage ("/gain", 0.5f));
    // After the name come eight bytes of time tag, where 1 means at once, and the message's size:
    // 8 for the address, 4 for the tags and 4 for the float make 0x10. The suffix s keeps the
    // zeros inside the text.
    EXPECT_EQ (bundle.getData(), "#bundle\0\0\0\0\0\0\0\0\1\0\0\0\x10/gain\0\0\0,f\0\0\x3f\0\0\0"s);

    OSC::Message message;
    message.setAddress ("/ab");
    EXPECT_EQ (message.getData(), "/ab\0,\0\0\0"s);
    message.addOscString ("four");
    message.addInt32 (-2);
    // Texts end with a zero and are filled up to a multiple of four, so "four" takes eight bytes.
    // Numbers are big-endian.
    EXPECT_EQ (message.getData(), "/ab\0,si\0four\0\0\0\0\xff\xff\xff\xfe"s);
}

TEST (OscPackets, AreReadUpToTheFirstThingThatIsWrong)
{
    // In turn: a complete message, a tag that is not read, a float cut off after two bytes, and a
    // text without its closing zero. What stood before the fault is kept.
    const std::pair<std::string, const char*> cases[] = {
        { "/a\0\0,sf\0four\0\0\0\0\x3f\0\0\0"s, ",sf" },
        { "/a\0\0,fTf\0\0\0\0\x3f\0\0\0\x3f\0\0\0"s, ",f" },
        { "/a\0\0,ff\0\x3f\0\0\0\x3f\0"s, ",f" },
        { "/a\0\0,fs\0\x3f\0\0\0open"s, ",f" },
    };

    for (const auto& [packet, tags] : cases)
    {
        const OSC::Message message (packet);
        EXPECT_EQ (message.getTypeTags(), tags);
        EXPECT_THAT (message.getFloats(), ElementsAre (0.5f));
    }

    OSC::Bundle outer;
    outer.timeTag = { 5, 6 };
    outer.messages.push_back (floatMessage ("/a", 1));
    outer.bundles.emplace_back().messages.push_back (floatMessage ("/b", 2));
    // Behind the good data come an element that is neither message nor bundle, and a size far
    // beyond what is left. Neither may add anything, so writing the result again gives the
    // original bytes, time tag included.
    EXPECT_EQ (OSC::Bundle (outer.getData() + "\0\0\0\4junk\xff\xff\xff\xf0/c\0\0,\0\0\0"s).getData(), outer.getData());
}

TEST (OscLinkThreads, ReceivesSharedChannelsFromOscsend)
{
    const auto port = findFreePort();
    const Rig rig (linkedTo ("localhost", port));
    const auto oscsend = [&] (juce::StringArray arguments)
    {
        juce::StringArray command { "oscsend", "127.0.0.1", juce::String (port) };
        command.addArray (arguments);
        run (command);
    };

    // The first float, 0.5, is the value: the integer and the text before it and the 9 after it do
    // not count. The next message has no float and must leave the channel alone.
    oscsend ({ "/gain", "isff", "1", "text", "0.5", "9" });
    oscsend ({ "/gain", "i", "7" });
    oscsend ({ "/late", "f", "1" });
    oscsend ({ "/other", "f", "1" });
    oscsend ({ "/marker", "f", "1" });
    ASSERT_TRUE (waitForChannel (rig, "marker", 1));
    EXPECT_EQ (rig->getChannel ("gain"), 0.5);
    EXPECT_EQ (rig->getChannel ("late") + rig->getChannel ("other"), 0);

    // The peer is this machine, so what is sent comes back. It must not undo a later change.
    rig->setChannel ("gain", 2);
    rig.render (22 * Rig::ksmps);
    rig->setChannel ("gain", 3);
    pumpMessages (50);

    OSC::Bundle bundle;
    // Must end at 3: an address with a space at its end still counts as "/marker" and follows the
    // 2, and the 4 in the inner bundle does not override it.
    bundle.messages = { floatMessage ("/marker", 2), floatMessage ("/marker ", 3) };
    bundle.bundles.emplace_back().messages.push_back (floatMessage ("/marker", 4));
    sendPacket (port, bundle.getData());
    ASSERT_TRUE (waitForChannel (rig, "marker", 3));
    EXPECT_EQ (rig->getChannel ("gain"), 3);
}

TEST (OscLinkThreads, SendsEachChangeOnceToOscdump)
{
    const auto port = findFreePort();
    const TempFolder folder;
    // With -L each line is written to the file at once, so that getDump can see it while the tool
    // still runs.
    const Subprocess oscdump ({ "oscdump", "-L", juce::String (port) }, folder["dump"]);

    const auto getDump = [&]
    {
        juce::StringArray messages;

        // Cuts off the time at the start of a line, and leaves out the "/ready" messages, whose
        // number varies.
        for (const auto& line : juce::StringArray::fromLines (folder["dump"].loadFileAsString().trim()))
            if (! line.contains ("/ready"))
                messages.add (line.fromFirstOccurrenceOf (" ", false, false));

        return messages;
    };

    // A datagram sent before oscdump listens would be lost, so one is sent again and again until
    // the file shows something.
    ASSERT_TRUE (waitUntil (
        [&] { return sendPacket (port, floatMessage ("/ready", 0).getData()), folder["dump"].getSize() > 0; }));

    const auto instrument = linkedTo ("127.0.0.1", port);
    const Rig rig (instrument);
    // Builds the same link a second time, which must not make changes go out twice. The port
    // belongs to oscdump, so the link cannot listen, yet it must still send.
    rig->createGUI (instrument.toText(), true);
    EXPECT_TRUE (waitForConsole (rig, "cannot listen on port " + juce::String (port)));

    rig->setChannel ("unshared", 1);
    rig->setChannel ("gain", 0.5);
    rig.exchange();
    rig->setChannel ("late", -2);
    rig.exchange();

    EXPECT_TRUE (waitUntil ([&] { return getDump().contains ("/late f -2.000000"); }));
    EXPECT_EQ (getDump(), juce::StringArray ("/gain f 0.500000", "/late f -2.000000"));
}

TEST (OscLink, HearsOnlyTheNamedHostUnlessThatIsABroadcastAddress)
{
    const auto port = findFreePort();
    const Rig rig (linkedTo ("127.0.0.2", port));
    sendPacket (port, floatMessage ("/gain", 1).getData());

    juce::DatagramSocket peer;
    const auto marker = floatMessage ("/marker", 1).getData();
    ASSERT_TRUE (peer.bindToPort (0, "127.0.0.2"));
    peer.write ("127.0.0.1", port, marker.data(), (int) marker.size());
    ASSERT_TRUE (waitForChannel (rig, "marker", 1));
    EXPECT_EQ (rig->getChannel ("gain"), 0);

    rig->createGUI (linkedTo ("127.255.255.255", port).toText(), true);
    sendPacket (port, floatMessage ("/gain", 1).getData());
    EXPECT_TRUE (waitForChannel (rig, "gain", 1));
}

TEST (OscLink, ReportsAPeerThatCannotBe)
{
    // An empty label is refused without asking a name server.
    EXPECT_TRUE (waitForConsole (Rig (linkedTo ("no..host", findFreePort())), "cannot find the host \"no..host\""));
    // Ports end at 65535.
    EXPECT_TRUE (waitForConsole (Rig (linkedTo ("127.0.0.1", 70000)), "70000 is not a port number"));
}

} // namespace
} // namespace orvanta::test
