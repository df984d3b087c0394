// JUCE's own table of the Xlib functions that it calls, through which its events reach us before it handles them.
// This file is built without the shared precompiled header, so that the switch comes before JUCE's header.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Platform/SidewaysWheel.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace orvanta::platform
{
namespace
{

constexpr int leftButton = 6, rightButton = 7;

/** As far as JUCE turns the wheel for each of buttons 4 and 5. */
constexpr float amountPerTurn = 50.0f / 256.0f;

/** The window that the window manager frames, or the window itself if nothing does. */
::Window getTopLevelOf (Display* display, ::Window window)
{
    for (;;)
    {
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int numChildren = 0;

        if (XQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
            return 0;

        if (children != nullptr)
            XFree (children);

        if (parent == root || parent == 0)
            return window;

        window = parent;
    }
}

/** Ours, if one of our windows is the one that X finds under the pointer, which may stand in front of ours. */
juce::ComponentPeer* findPeerUnderPointer (Display* display)
{
    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int keys = 0;

    if (! XQueryPointer (display, DefaultRootWindow (display), &root, &child, &rootX, &rootY, &x, &y, &keys)
        || child == 0)
        return nullptr;

    for (int i = 0; i < juce::ComponentPeer::getNumPeers(); ++i)
        if (auto* peer = juce::ComponentPeer::getPeer (i);
            getTopLevelOf (display, (::Window) peer->getNativeHandle()) == child)
            return peer;

    return nullptr;
}

/** What JUCE read its events with before. */
juce::X11Symbols::XNextEvent readEventForJuce = nullptr;

} // namespace

struct SidewaysWheel::Connection
{
    Display* const display;
    const int inputExtension;

    void readEvents() const
    {
        while (XPending (display) > 0)
        {
            XEvent event;
            XNextEvent (display, &event);
            auto& cookie = event.xcookie;

            if (cookie.type != GenericEvent || cookie.extension != inputExtension || ! XGetEventData (display, &cookie))
                continue;

            const auto button = cookie.evtype == XI_RawButtonPress ? static_cast<XIRawEvent*> (cookie.data)->detail : 0;
            XFreeEventData (display, &cookie);

            if (button == leftButton || button == rightButton)
                turn (button == leftButton ? amountPerTurn : -amountPerTurn);
        }
    }

    void turn (float amount) const
    {
        auto* peer = findPeerUnderPointer (display);

        if (peer == nullptr)
            return;

        juce::MouseWheelDetails wheel {};
        wheel.deltaX = amount;
        peer->handleMouseWheel (
            juce::MouseInputSource::InputSourceType::mouse,
            peer->globalToLocal (juce::Desktop::getInstance().getMainMouseSource().getScreenPosition()),
            juce::Time::currentTimeMillis(), wheel);
    }
};

SidewaysWheel::SidewaysWheel()
{
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    int opcode = 0, firstEvent = 0, firstError = 0, major = 2, minor = 0;

    if (! XQueryExtension (display, "XInputExtension", &opcode, &firstEvent, &firstError)
        || XIQueryVersion (display, &major, &minor) != Success)
    {
        XCloseDisplay (display);
        return;
    }

    // Raw events reach the root window's listeners whatever else takes the pointer's events, JUCE's own windows too.
    unsigned char bits[XIMaskLen (XI_RawButtonPress)] {};
    XISetMask (bits, XI_RawButtonPress);
    XIEventMask mask { XIAllMasterDevices, (int) sizeof (bits), bits };
    XISelectEvents (display, DefaultRootWindow (display), &mask, 1);
    XFlush (display);

    connection.reset (new Connection { display, opcode });
    juce::LinuxEventLoop::registerFdCallback (ConnectionNumber (display),
                                              [events = connection.get()] (int) { events->readEvents(); });
    takeTurnsBeforeJuceEvents();
    openConnection = connection.get();
}

void SidewaysWheel::takeTurnsBeforeJuceEvents()
{
    // The turns come over a connection of their own, which may be read after JUCE's: a click sent just after a turn
    // would then select in the view as it was. The turns that came before a press, a release or a move of the pointer
    // are taken before JUCE handles it. Once put in, JUCE's reader stays ours, as another may have wrapped it since.
    if (readEventForJuce != nullptr || juce::XWindowSystem::getInstance()->getDisplay() == nullptr)
        return;

    auto& xlib = *juce::X11Symbols::getInstance();
    readEventForJuce = std::exchange (
        xlib.xNextEvent,
        [] (::Display* display, XEvent* event)
        {
            const auto result = readEventForJuce (display, event);

            if (openConnection != nullptr
                && (event->type == ButtonPress || event->type == ButtonRelease || event->type == MotionNotify))
                openConnection->readEvents();

            return result;
        });
}

SidewaysWheel::~SidewaysWheel()
{
    if (connection == nullptr)
        return;

    openConnection = nullptr;
    juce::LinuxEventLoop::unregisterFdCallback (ConnectionNumber (connection->display));
    XCloseDisplay (connection->display);
}

} // namespace orvanta::platform
