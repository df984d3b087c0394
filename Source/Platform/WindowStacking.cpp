#include "Platform/WindowStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvanta::platform
{
namespace
{

/** A connection of our own, as JUCE keeps its own to itself. It is opened for each request: one kept open would be
    closed at exit, perhaps after the server has gone, and Xlib then ends the process. Null without a display.
*/
std::unique_ptr<Display, int (*) (Display*)> connect()
{
    return { XOpenDisplay (nullptr), XCloseDisplay };
}

/** The property of a window that is hidden from JUCE alone: the window manager keeps it as it is. */
const juce::Identifier outOfSight ("minimisedOutOfSight");

} // namespace

void countWindowsInSight (juce::Component& windowInFront)
{
    if (windowInFront.getProperties().contains (outOfSight))
    {
        windowInFront.getProperties().remove (outOfSight);
        windowInFront.setVisible (true);
    }

    auto& desktop = juce::Desktop::getInstance();

    for (int i = desktop.getNumComponents(); --i >= 0;)
        if (auto* window = desktop.getComponent (i); window != &windowInFront && window->isVisible()
                                                     && window->getPeer() != nullptr
                                                     && window->getPeer()->isMinimised())
        {
            // Hidden from JUCE alone: X ignores a request to unmap what the window manager has unmapped already.
            window->getProperties().set (outOfSight, true);
            window->setVisible (false);
        }
}

void setMaximised (juce::Component& window, bool isMaximised)
{
    auto* peer = window.getPeer();
    const auto connection = connect();
    auto* display = connection.get();

    if (peer == nullptr || display == nullptr)
        return;

    const auto id = (::Window) peer->getNativeHandle();
    const auto root = DefaultRootWindow (display);
    const Atom state = XInternAtom (display, "_NET_WM_STATE", False);
    const Atom maximised[] { XInternAtom (display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                             XInternAtom (display, "_NET_WM_STATE_MAXIMIZED_HORZ", False) };

    // The window manager reads the property of a window when it takes that on, and changes it only when asked once
    // it has. Which of the two this is cannot be told from here, as JUCE's own requests may still be on their way.
    if (isMaximised)
        XChangeProperty (display, id, state, XA_ATOM, 32, PropModeAppend, (const unsigned char*) maximised, 2);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = isMaximised ? 1 : 0; // add or remove
    event.xclient.data.l[1] = (long) maximised[0];
    event.xclient.data.l[2] = (long) maximised[1];
    event.xclient.data.l[3] = 1; // from an application

    XSendEvent (display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace orvanta::platform
