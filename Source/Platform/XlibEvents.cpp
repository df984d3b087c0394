#include "Platform/XlibEvents.h"

#include <array>
#include <cstdint>
#include <unistd.h>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace orvanta::platform
{
namespace
{

using Converter = Bool (*) (Display*, XEvent*, xEvent*);

/** Codes 0 and 1 are errors and replies; the rest are events. */
constexpr int firstEvent = 2, numCodes = 128;

std::array<Converter, numCodes> originals {};
int signalled = -1;

Bool convertAndSignal (Display* display, XEvent* event, xEvent* wire)
{
    const auto isEvent = originals[(size_t) (wire->u.u.type & 0x7f)](display, event, wire);

    if (isEvent)
    {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = write (signalled, &one, sizeof (one));
    }

    return isEvent;
}

} // namespace

void signalEveryEventRead (_XDisplay* display, int file)
{
    signalled = file;

    for (int code = firstEvent; code < numCodes; ++code)
        originals[(size_t) code] = XESetWireToEvent (display, code, convertAndSignal);
}

} // namespace orvanta::platform
