#include "Host/Osc/OscInbox.h"
#include "Host/Osc/OscPackets.h"

#include <cstdlib>

namespace
{

/** Whatever the reader makes of a packet must be written in a form that reads back the same. */
template <typename Packet>
void checkRoundTrip (std::string_view data)
{
    const auto written = Packet (data).getData();

    if (Packet (written).getData() != written)
        std::abort();
}

/** No value that is not finite may reach a channel, whatever the packet. */
void checkReceived (std::string_view data)
{
    static orvanta::OscInbox inbox ({ "gain", "pad", "slider", "table" }, 3);
    inbox.receive (data);
    inbox.deliver (
        [] (const juce::String&, double value)
        {
            if (! std::isfinite (value))
                std::abort();
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* bytes, size_t size)
{
    using namespace orvanta::OSC;
    const std::string_view data (reinterpret_cast<const char*> (bytes), size);

    if (Message::isMessage (data))
        checkRoundTrip<Message> (data);

    if (Bundle::isBundle (data))
        checkRoundTrip<Bundle> (data);

    checkReceived (data);
    return 0;
}
