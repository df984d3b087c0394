#include "Platform/Questions.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvanta::platform
{
namespace
{

/** Our own connection, as JUCE keeps its own to itself, and the group's leader: a window that is never shown. It is
    never closed, since Xlib ends the process when a connection that it closes has lost its server.
*/
struct Group
{
    Display* display = XOpenDisplay (nullptr);
    ::Window leader =
        display != nullptr ? XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0) : 0;
};

Group& getGroup()
{
    static Group group;
    return group;
}

void join (Display* display, ::Window window, ::Window leader)
{
    XWMHints hints {};

    if (auto* present = XGetWMHints (display, window))
    {
        hints = *present;
        XFree (present);
    }

    hints.flags |= WindowGroupHint;
    hints.window_group = leader;
    XSetWMHints (display, window, &hints);
}

} // namespace

void keepInFrontOfTheProgram (juce::Component& box)
{
    auto& group = getGroup();
    auto* boxPeer = box.getPeer();

    if (group.display == nullptr || boxPeer == nullptr)
        return;

    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* peer = desktop.getComponent (i)->getPeer())
            join (group.display, (::Window) peer->getNativeHandle(), group.leader);

    // A transient for the root window is one for its whole group.
    XSetTransientForHint (group.display, (::Window) boxPeer->getNativeHandle(), DefaultRootWindow (group.display));

    // Before JUCE, on its own connection, asks for the box to be shown.
    XSync (group.display, False);
}

} // namespace orvanta::platform
