#include "Platform/WindowStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace orvanta::platform
{
namespace
{

/** A connection of our own, as JUCE keeps its own to itself: opened at the first request, and never closed, as
    closing it after the server has gone would make Xlib end the process. Null without a display.
*/
Display* getDisplay()
{
    static Display* const display = XOpenDisplay (nullptr);
    return display;
}

/** Whether the window manager has taken the window on, and so owns its state. */
bool isManaged (Display* display, ::Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long numItems = 0, bytesLeft = 0;
    unsigned char* data = nullptr;

    const auto found = XGetWindowProperty (display, window, XInternAtom (display, "WM_STATE", False), 0, 1, False,
                                           AnyPropertyType, &type, &format, &numItems, &bytesLeft, &data)
                       == Success;

    if (data != nullptr)
        XFree (data);

    return found && type != None;
}

/** A window that is not yet managed states its own wishes, which the window manager reads as it takes it on. */
void writeState (Display* display, ::Window window, Atom state, const std::vector<Atom>& changed, bool isAdded)
{
    Atom type = None;
    int format = 0;
    unsigned long numItems = 0, bytesLeft = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;

    if (XGetWindowProperty (display, window, state, 0, 64, False, XA_ATOM, &type, &format, &numItems, &bytesLeft, &data)
            == Success
        && type == XA_ATOM && format == 32)
        atoms.assign ((const Atom*) data, (const Atom*) data + numItems);

    if (data != nullptr)
        XFree (data);

    std::erase_if (atoms, [&] (Atom atom) { return std::ranges::find (changed, atom) != changed.end(); });

    if (isAdded)
        atoms.insert (atoms.end(), changed.begin(), changed.end());

    XChangeProperty (display, window, state, XA_ATOM, 32, PropModeReplace, (const unsigned char*) atoms.data(),
                     (int) atoms.size());
}

//==============================================================================
/** The property of a window that is hidden from JUCE alone: the window manager keeps it as it is. */
const juce::Identifier outOfSight ("minimisedOutOfSight");

class WindowManagerFollower final : private juce::ComponentListener, private juce::FocusChangeListener
{
public:
    WindowManagerFollower()
    {
        juce::Desktop::getInstance().addFocusChangeListener (this);
        countWindowsInSight (nullptr);
    }

private:
    /** Watches every window on the desktop, and takes those that are minimised out of JUCE's count. */
    void countWindowsInSight (juce::Component* windowInFront)
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = desktop.getNumComponents(); --i >= 0;)
        {
            auto* window = desktop.getComponent (i);
            window->addComponentListener (this);

            if (window != windowInFront && window->isVisible() && window->getPeer() != nullptr
                && window->getPeer()->isMinimised())
            {
                // Hidden from JUCE alone: X ignores a request to unmap what the window manager has unmapped already.
                window->getProperties().set (outOfSight, true);
                window->setVisible (false);
            }
        }
    }

    /** JUCE calls this when the window manager shows a window again, and before it places a click. */
    void componentBroughtToFront (juce::Component& window) override
    {
        const juce::Component::SafePointer safeWindow (&window);

        if (window.getProperties().contains (outOfSight))
        {
            window.setVisible (true);

            // The window manager may have handed it the keyboard while JUCE thought it hidden.
            if (safeWindow != nullptr && window.getPeer() != nullptr && window.getPeer()->isFocused()
                && ! window.hasKeyboardFocus (true))
                window.getPeer()->handleFocusGain();
        }

        if (safeWindow != nullptr)
            countWindowsInSight (safeWindow.getComponent());

        readModifierKeys();
    }

    /** The window manager may expose the new part of a window before JUCE has its new size, and JUCE then paints
        only what it knew of.
    */
    void componentMovedOrResized (juce::Component& window, bool, bool wasResized) override
    {
        if (wasResized)
            window.repaint();
    }

    void componentVisibilityChanged (juce::Component& window) override
    {
        if (window.isVisible())
            window.getProperties().remove (outOfSight);
    }

    void globalFocusChanged (juce::Component* focused) override
    {
        if (focused != nullptr)
            readModifierKeys();

        countWindowsInSight (focused != nullptr ? focused->getTopLevelComponent() : nullptr);
    }
};

} // namespace

void followWindowManager()
{
    // Never deleted: JUCE's desktop, which calls it, goes at the end in its own time.
    static const auto* follower = new WindowManagerFollower();
    juce::ignoreUnused (follower);
}

juce::ModifierKeys readModifierKeys()
{
    using Keys = juce::ModifierKeys;
    auto* display = getDisplay();

    if (display == nullptr)
        return Keys::currentModifiers;

    ::Window root = None, child = None;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;

    if (XQueryPointer (display, DefaultRootWindow (display), &root, &child, &rootX, &rootY, &x, &y, &mask) == False)
        return Keys::currentModifiers;

    // Alt is whichever modifier the Alt keys are mapped to.
    static const unsigned int altMask = [display]
    {
        unsigned int found = Mod1Mask;

        if (auto* map = XGetModifierMapping (display))
        {
            const auto altKey = XKeysymToKeycode (display, XStringToKeysym ("Alt_L"));

            for (int modifier = 0; modifier < 8; ++modifier)
                for (int k = 0; k < map->max_keypermod; ++k)
                    if (altKey != 0 && map->modifiermap[modifier * map->max_keypermod + k] == altKey)
                        found = 1u << modifier;

            XFreeModifiermap (map);
        }

        return found;
    }();

    int flags = 0;

    if ((mask & ShiftMask) != 0)
        flags |= Keys::shiftModifier;

    if ((mask & ControlMask) != 0)
        flags |= Keys::ctrlModifier;

    if ((mask & altMask) != 0)
        flags |= Keys::altModifier;

    Keys::currentModifiers = Keys::currentModifiers.withOnlyMouseButtons().withFlags (flags);
    return Keys::currentModifiers;
}

void setMaximised (juce::Component& window, bool isMaximised)
{
    auto* peer = window.getPeer();
    auto* display = getDisplay();

    if (peer == nullptr || display == nullptr)
        return;

    const auto id = (::Window) peer->getNativeHandle();
    const Atom state = XInternAtom (display, "_NET_WM_STATE", False);
    const std::vector maximised { XInternAtom (display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                                  XInternAtom (display, "_NET_WM_STATE_MAXIMIZED_HORZ", False) };

    // A managed window's state is the window manager's, to be asked for; JUCE may map a window that is not managed
    // yet after this, through its own connection, and then the window manager reads what it finds written.
    if (! isManaged (display, id))
        writeState (display, id, state, maximised, isMaximised);

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = isMaximised ? 1 : 0; // add or remove
    event.xclient.data.l[1] = (long) maximised[0];
    event.xclient.data.l[2] = (long) maximised[1];
    event.xclient.data.l[3] = 1; // from an application

    XSendEvent (display, DefaultRootWindow (display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync (display, False);
}

} // namespace orvanta::platform
