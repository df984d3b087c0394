// JUCE's own table of the Xlib functions that it calls, through which its events reach us before it handles them.
// This file is built without the shared precompiled header, so that the switch comes before JUCE's header.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "Platform/WindowStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <map>
#include <optional>

namespace orvanta::platform
{
namespace
{

/** Xlib's name for the event, KeyPress, is JUCE's class. */
constexpr int keyPressEvent = 2;

/** A connection of our own, as JUCE keeps its own to itself: opened at the first request, and never closed, as
    closing it after the server has gone would make Xlib end the process. Null without a display.
*/
Display* getDisplay()
{
    static Display* const display = XOpenDisplay (nullptr);
    return display;
}

/** The state that the window manager gives the window (NormalState, IconicState), or nothing while it has not taken
    the window on.
*/
std::optional<long> readWindowState (Display* display, ::Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long numItems = 0, bytesLeft = 0;
    unsigned char* data = nullptr;
    std::optional<long> state;

    if (XGetWindowProperty (display, window, XInternAtom (display, "WM_STATE", False), 0, 1, False, AnyPropertyType,
                            &type, &format, &numItems, &bytesLeft, &data)
            == Success
        && type != None)
        state = format == 32 && numItems > 0 ? *(const long*) data : WithdrawnState;

    if (data != nullptr)
        XFree (data);

    return state;
}

/** Whether the window manager has taken the window on, and so owns its state. */
bool isManaged (Display* display, ::Window window)
{
    return readWindowState (display, window).has_value();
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
/** The peer of that X window of ours, or null. */
juce::ComponentPeer* findPeer (::Window window)
{
    for (int i = juce::ComponentPeer::getNumPeers(); --i >= 0;)
        if (auto* peer = juce::ComponentPeer::getPeer (i); (::Window) peer->getNativeHandle() == window)
            return peer;

    return nullptr;
}

/** The part of each window that last had the keyboard, as far as JUCE has told. */
std::vector<juce::Component::SafePointer<juce::Component>> lastFocusedParts;

void rememberFocus (juce::Component& part)
{
    std::erase_if (lastFocusedParts, [&part] (const auto& other)
                   { return other == nullptr || other->getTopLevelComponent() == part.getTopLevelComponent(); });
    lastFocusedParts.emplace_back (&part);
}

juce::Component* findLastFocusedPart (juce::Component& window)
{
    for (const auto& part : lastFocusedParts)
        if (part != nullptr && part->getTopLevelComponent() == &window && part->isShowing()
            && part->getWantsKeyboardFocus())
            return part.getComponent();

    return nullptr;
}

/** Moves JUCE's keyboard focus into the window that the display gives the keys to, as JUCE would have done on its
    FocusIn. JUCE takes a FocusIn or FocusOut in only if its own flag for the window says otherwise; when the keyboard
    moves on and back before it handles the first of them, the flags go stale, later changes are ignored, and the
    keys go to the window that had them before.
*/
void giveKeyboardTo (juce::ComponentPeer& peer)
{
    auto& window = peer.getComponent();
    const auto isInWindow = [&window] (juce::Component* component)
    { return component != nullptr && (component == &window || window.isParentOf (component)); };

    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    // A window that waits for a modal one passes its keys on to that one anyway.
    if (isInWindow (focused) || window.isCurrentlyBlockedByAnotherModalComponent())
        return;

    // Taken from the other window as JUCE does, so that it gives the same part the keyboard when it has it again.
    if (focused != nullptr)
        if (auto* previous = focused->getPeer(); previous != nullptr && previous != &peer)
            previous->handleFocusLoss();

    // A key that the display sent before the keyboard moved on again goes to the window itself: taking a part's focus
    // would take the keyboard back from the window manager.
    if (! peer.isFocused())
        return;

    if (auto* part = findLastFocusedPart (window))
        part->grabKeyboardFocus();
    else
        peer.handleFocusGain();

    // A window of which no part takes the keyboard gets the keys itself, never another window's part.
    if (! isInWindow (juce::Component::getCurrentlyFocusedComponent()))
        juce::Component::unfocusAllComponents();
}

/** The window of ours that last lost the keyboard. */
::Window lastToLoseKeyboard = None;

/** Brings the modal windows to the front, if one of them is minimised and they block this window. Returns whether it
    did.
*/
bool bringBackMinimisedModalWindows (juce::ComponentPeer& blocked)
{
    auto* display = getDisplay();

    if (display == nullptr || ! blocked.getComponent().isCurrentlyBlockedByAnotherModalComponent())
        return false;

    for (int i = 0; i < juce::Component::getNumCurrentlyModalComponents(); ++i)
        if (auto* modal = juce::Component::getCurrentlyModalComponent (i)->getPeer();
            modal != nullptr && readWindowState (display, (::Window) modal->getNativeHandle()) == IconicState)
        {
            juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();
            return true;
        }

    return false;
}

/** A minimised modal window comes back when a window that it blocks is given the keyboard (Alt+Tab, a task entry):
    else that window would seem to take no input, while its keys went to the modal one unseen. Not while the keyboard
    falls back from a modal window that has been minimised, which would bring that straight back.

    And when such a window is clicked. JUCE answers that click by first giving the keyboard to the blocked window and
    then bringing the modal one to the front, and the two then race for the keyboard; so the click goes no further.
*/
bool bringBackModalWindowsOn (const XEvent& event)
{
    auto* peer = findPeer (event.xany.window);

    if (peer == nullptr)
        return false;

    if (event.type == ButtonPress)
        return bringBackMinimisedModalWindows (*peer);

    // Not the keyboard's passing through the window under the pointer on its way to the root window.
    if (event.type != FocusIn || event.xfocus.detail == NotifyPointer)
        return false;

    if (auto* lost = findPeer (lastToLoseKeyboard);
        lost != nullptr && lost->getComponent().isCurrentlyModal (false)
        && readWindowState (getDisplay(), lastToLoseKeyboard) == IconicState)
        return false;

    // As a task entry or a pager activates it: JUCE would give the keyboard to a part that can take no keys.
    if (! bringBackMinimisedModalWindows (*peer) && peer->getComponent().isCurrentlyBlockedByAnotherModalComponent())
        juce::ModalComponentManager::getInstance()->bringModalComponentsToFront();

    return false;
}

/** Keys that the display sent to a window that a modal one blocks, as those typed while the modal one is on its way or
    coming forward, oldest first.
*/
std::vector<XEvent> heldKeys;

/** Holds a key for a window that a modal window blocks until the modal one has the keyboard. Returns whether it did.
 */
bool holdKeyForModalWindow (const XEvent& event)
{
    if (event.type != keyPressEvent && event.type != KeyRelease)
        return false;

    // JUCE itself hands a blocked window's keys to the modal part, which does for a menu, but a dialog's window passes
    // them to none of its fields.
    if (dynamic_cast<juce::TopLevelWindow*> (juce::Component::getCurrentlyModalComponent()) == nullptr)
    {
        heldKeys.clear();
        return false;
    }

    auto* peer = findPeer (event.xany.window);

    if (peer == nullptr || ! peer->getComponent().isCurrentlyBlockedByAnotherModalComponent())
        return false;

    heldKeys.push_back (event);
    return true;
}

/** Sends the held keys to the modal window that has just taken the keyboard, next in the queue and in their order. */
void passHeldKeysTo (::Display* display, const XEvent& event)
{
    if (event.type != FocusIn || heldKeys.empty())
        return;

    auto* peer = findPeer (event.xany.window);

    if (peer == nullptr || ! peer->getComponent().isCurrentlyModal (false) || ! peer->isFocused())
        return;

    for (auto key = heldKeys.rbegin(); key != heldKeys.rend(); ++key)
    {
        key->xkey.window = event.xany.window;
        XPutBackEvent (display, &*key);
    }

    heldKeys.clear();
}

/** Whether the window is shown: mapped, in a frame that is mapped too. */
bool isShown (::Display* display, ::Window window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes (display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

/** JUCE reads a window's place from the display afresh whenever it hears that the window was moved, resized or given
    a new parent, and sends what it read back with the window's first paint. While the window manager takes a window
    on, the window stands in a frame that is not placed yet, at the corner of the screen, and what JUCE read there
    would move it there. A window manager places the frame before it shows it, so JUCE hears of such a change only
    while the window is shown: the place that the program gave it holds until then. Returns whether JUCE is to pass
    the event over.
*/
bool isPlaceUnsettled (::Display* display, XEvent& event)
{
    const auto window = event.xany.window;
    return (event.type == ConfigureNotify || event.type == ReparentNotify || event.type == GravityNotify)
           && findPeer (window) != nullptr && ! isShown (display, window);
}

/** What JUCE reads its events and window properties with, and places its windows with. */
juce::X11Symbols::XNextEvent readEventForJuce = nullptr;
juce::X11Symbols::XGetWindowProperty readPropertyForJuce = nullptr;
juce::X11Symbols::XSetWMNormalHints setNormalHintsForJuce = nullptr;
juce::X11Symbols::XMoveResizeWindow moveWindowForJuce = nullptr;
juce::X11Symbols::XGetGeometry readGeometryForJuce = nullptr;
juce::X11Symbols::XTranslateCoordinates translateForJuce = nullptr;

/** Where JUCE last put each of its windows, on the screen. */
std::map<::Window, juce::Rectangle<int>> placesAsked;

/** Asks the window manager to keep the window itself where it is put, whatever frame it gives it. Left to its own
    rule, it puts the frame there, and JUCE makes up for that only once it has heard how large the frame is: a window
    with a title bar opened a title bar's height lower or not by whether that news came before it was placed.
*/
void setNormalHints (::Display* display, ::Window window, XSizeHints* hints)
{
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    setNormalHintsForJuce (display, window, hints);
}

/** Where a window with a title bar stands with its whole frame in the work area of its screen, as far as it fits,
    so that the title bar can be reached: moved as little as that takes. A dialog is centred within the work area
    less a margin, which a title bar is taller than. In logical pixels, as the frame that JUCE has read.
*/
juce::Rectangle<int> bringFrameIntoWorkArea (const juce::ComponentPeer& peer, juce::Rectangle<int> window)
{
    // Until the window manager has framed the window, as the last window with a title bar, so that it opens in place.
    static std::optional<juce::BorderSize<int>> lastFrame;

    if ((peer.getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) == 0)
        return window;

    if (const auto& known = peer.getFrameSizeIfPresent(); known && known->getTopAndBottom() > 0)
        lastFrame = *known;

    const auto& frame = lastFrame;

    if (! frame)
        return window;

    const auto framed = frame->addedTo (window);
    const auto* screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (framed);

    if (screen == nullptr)
        return window;

    return window + (bringOnto (framed, screen->userArea).getPosition() - framed.getPosition());
}

/** As the window manager tells the frame of a window that it takes on, which JUCE reads as it handles the news. */
void bringFrameIntoWorkAreaOnceKnown (const XEvent& event)
{
    static const Atom extents = XInternAtom (event.xany.display, "_NET_FRAME_EXTENTS", False);

    if (event.type != PropertyNotify || event.xproperty.atom != extents)
        return;

    if (auto* peer = findPeer (event.xany.window))
        juce::MessageManager::callAsync (
            [window = juce::Component::SafePointer (&peer->getComponent())]
            {
                if (auto* known = window != nullptr ? window->getPeer() : nullptr)
                    window->setTopLeftPosition (bringFrameIntoWorkArea (*known, window->getBounds()).getPosition());
            });
}

/** Moves a window where JUCE puts it: JUCE moves it up and left by its frame, which the window manager no longer
    adds (see setNormalHints). The frame is kept in the work area.
*/
void moveWindow (::Display* display, ::Window window, int x, int y, unsigned int width, unsigned int height)
{
    if (auto* peer = findPeer (window); peer != nullptr && juce::MessageManager::existsAndIsCurrentThread())
    {
        if (const auto& frame = peer->getFrameSizeIfPresent())
        {
            const auto border = frame->multipliedBy (peer->getPlatformScaleFactor());
            x += border.getLeft();
            y += border.getTop();
        }

        if ((peer->getStyleFlags() & juce::ComponentPeer::windowHasTitleBar) != 0)
        {
            const auto& displays = juce::Desktop::getInstance().getDisplays();
            const auto kept = displays.logicalToPhysical (bringFrameIntoWorkArea (
                *peer, displays.physicalToLogical (juce::Rectangle (x, y, (int) width, (int) height))));
            x = kept.getX();
            y = kept.getY();
        }
    }

    if (juce::MessageManager::existsAndIsCurrentThread())
        placesAsked[window] = { x, y, (int) width, (int) height };

    moveWindowForJuce (display, window, x, y, width, height);
}

/** The place that JUCE last gave the window, until the display has it there. JUCE reads its window's place back
    right after it moves it, and as it is shown, and takes what it reads for its own; but a window manager takes the
    move in its own time, also after showing the window, and until then the display still has the window where it
    stood before: at the corner, with JUCE's first size, where JUCE would put it back.
*/
const juce::Rectangle<int>* findPlaceAsked (::Window window)
{
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return nullptr;

    const auto place = placesAsked.find (window);

    if (place == placesAsked.end())
        return nullptr;

    if (findPeer (window) == nullptr)
    {
        placesAsked.erase (place);
        return nullptr;
    }

    return &place->second;
}

/** Forgets the place asked once the display has the window at that size: the window manager has taken the move. */
void forgetPlaceTaken (const XEvent& event)
{
    if (event.type != ConfigureNotify || event.xconfigure.send_event)
        return;

    if (const auto place = placesAsked.find (event.xconfigure.window);
        place != placesAsked.end() && place->second.getWidth() == event.xconfigure.width
        && place->second.getHeight() == event.xconfigure.height)
        placesAsked.erase (place);
}

Status readGeometry (::Display* display, ::Drawable drawable, ::Window* root, int* x, int* y, unsigned int* width,
                     unsigned int* height, unsigned int* border, unsigned int* depth)
{
    const auto result = readGeometryForJuce (display, drawable, root, x, y, width, height, border, depth);

    if (const auto* asked = findPlaceAsked (drawable); result != 0 && asked != nullptr)
    {
        *width = (unsigned int) asked->getWidth();
        *height = (unsigned int) asked->getHeight();
    }

    return result;
}

Bool translate (::Display* display, ::Window from, ::Window to, int x, int y, int* toX, int* toY, ::Window* child)
{
    const auto result = translateForJuce (display, from, to, x, y, toX, toY, child);

    if (const auto* asked = findPlaceAsked (from); result != 0 && asked != nullptr && to == DefaultRootWindow (display))
    {
        *toX = asked->getX() + x;
        *toY = asked->getY() + y;
    }

    return result;
}

/** Reads a property for JUCE, and gives a modal window's minimised state as normal. JUCE ends the modal state of a
    window as soon as it finds it minimised, as if it had been closed, which would answer a question or shut a dialog
    that the user has only put aside. Taken for shown, the window comes back as JUCE brings a modal window to the front:
    when a window that it blocks is clicked or comes to the front.
*/
int readProperty (::Display* display, ::Window window, Atom property, long offset, long length, Bool shouldDelete,
                  Atom type, Atom* actualType, int* actualFormat, unsigned long* numItems, unsigned long* bytesLeft,
                  unsigned char** data)
{
    const auto result = readPropertyForJuce (display, window, property, offset, length, shouldDelete, type, actualType,
                                             actualFormat, numItems, bytesLeft, data);
    static const Atom windowState = XInternAtom (display, "WM_STATE", False);

    if (result == Success && property == windowState && *data != nullptr && *actualFormat == 32 && *numItems > 0
        && juce::MessageManager::existsAndIsCurrentThread())
        if (auto* peer = findPeer (window); peer != nullptr && peer->getComponent().isCurrentlyModal (false))
            if (auto* state = reinterpret_cast<long*> (*data); *state == IconicState)
                *state = NormalState;

    return result;
}

/** A key comes with the modifier keys that were down as it was pressed. JUCE keeps its own record, which misses a
    release that went to a window that has gone, as Alt's after Alt+F4 has closed a window, and a shortcut with Ctrl
    would then be taken for one with Ctrl and Alt.
*/
void takeModifierKeysFrom (const XKeyEvent& key)
{
    using Keys = juce::ModifierKeys;
    int flags = 0;

    if ((key.state & ShiftMask) != 0)
        flags |= Keys::shiftModifier;

    if ((key.state & ControlMask) != 0)
        flags |= Keys::ctrlModifier;

    if ((key.state & Mod1Mask) != 0)
        flags |= Keys::altModifier;

    Keys::currentModifiers = Keys::currentModifiers.withOnlyMouseButtons().withFlags (flags);
}

/** Reads the next event for JUCE, and puts the keyboard focus right before JUCE handles the event. A key goes to the
    window that the display sent it to; a FocusIn counts if the window has the keyboard still, as JUCE checks too.
*/
int readEvent (::Display* display, XEvent* event)
{
    const auto result = readEventForJuce (display, event);

    if (event->type == keyPressEvent || event->type == FocusIn)
        if (auto* peer = findPeer (event->xany.window);
            peer != nullptr && (event->type != FocusIn || peer->isFocused()))
            giveKeyboardTo (*peer);

    if (event->type == keyPressEvent)
        takeModifierKeysFrom (event->xkey);

    forgetPlaceTaken (*event);
    bringFrameIntoWorkAreaOnceKnown (*event);

    // An event for no window, which JUCE passes over.
    if (isPlaceUnsettled (display, *event) || bringBackModalWindowsOn (*event) || holdKeyForModalWindow (*event))
        event->xany.window = None;

    passHeldKeysTo (display, *event);

    if (event->type == FocusOut && event->xfocus.detail != NotifyPointer)
        lastToLoseKeyboard = event->xany.window;

    return result;
}

/** The property of a window that is hidden from JUCE alone: the window manager keeps it as it is. */
const juce::Identifier outOfSight ("minimisedOutOfSight");

class WindowManagerFollower final : private juce::ComponentListener, private juce::FocusChangeListener
{
public:
    WindowManagerFollower()
    {
        juce::Desktop::getInstance().addFocusChangeListener (this);
        countWindowsInSight (nullptr);

        // JUCE has loaded its table by now: it opens the display as the desktop is made.
        if (juce::XWindowSystem::getInstance()->getDisplay() != nullptr)
        {
            auto& xlib = *juce::X11Symbols::getInstance();
            readEventForJuce = std::exchange (xlib.xNextEvent, readEvent);
            readPropertyForJuce = std::exchange (xlib.xGetWindowProperty, readProperty);
            setNormalHintsForJuce = std::exchange (xlib.xSetWMNormalHints, setNormalHints);
            moveWindowForJuce = std::exchange (xlib.xMoveResizeWindow, moveWindow);
            readGeometryForJuce = std::exchange (xlib.xGetGeometry, readGeometry);
            translateForJuce = std::exchange (xlib.xTranslateCoordinates, translate);
        }
    }

private:
    /** Watches every window on the desktop, and takes those that are minimised out of JUCE's count; a modal one is
        never minimised to JUCE (see readProperty), and stays in it.
    */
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
            if (safeWindow != nullptr && window.getPeer() != nullptr && window.getPeer()->isFocused())
                giveKeyboardTo (*window.getPeer());
        }

        if (safeWindow != nullptr)
            countWindowsInSight (safeWindow.getComponent());

        readModifierKeys();
    }

    /** JUCE may leave part of what a window grows by unpainted, as the edge along the right and the bottom. */
    void componentMovedOrResized (juce::Component& window, bool, bool wasResized) override
    {
        if (wasResized)
            window.repaint();
    }

    void componentVisibilityChanged (juce::Component& window) override
    {
        if (window.isVisible())
            window.getProperties().remove (outOfSight);
        else
            repaintBehind (window);
    }

    void componentBeingDeleted (juce::Component& window) override
    {
        if (window.isVisible())
            repaintBehind (window);
    }

    /** The window manager tells a window what another has uncovered, but JUCE may not paint it until the pointer
        next moves there.
    */
    static void repaintBehind (juce::Component& gone)
    {
        auto& desktop = juce::Desktop::getInstance();
        const auto area = gone.getScreenBounds();

        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* window = desktop.getComponent (i); window != &gone && window->isVisible())
                if (const auto uncovered = window->getScreenBounds().getIntersection (area); ! uncovered.isEmpty())
                    window->repaint (window->getLocalArea (nullptr, uncovered));
    }

    void globalFocusChanged (juce::Component* focused) override
    {
        if (focused != nullptr)
        {
            rememberFocus (*focused);
            readModifierKeys();
        }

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

juce::Rectangle<int> bringOnto (juce::Rectangle<int> window, juce::Rectangle<int> area)
{
    const auto within = [] (int position, int size, int start, int end)
    { return std::max (start, std::min (position, end - size)); };

    return window.withPosition (within (window.getX(), window.getWidth(), area.getX(), area.getRight()),
                                within (window.getY(), window.getHeight(), area.getY(), area.getBottom()));
}

juce::ModifierKeys readModifierKeys()
{
    using Keys = juce::ModifierKeys;

    // JUCE's record of the keys that are down, which the display renews whenever a window gains the keyboard, in
    // step with the key events that follow. The display's state of this moment may be ahead of those.
    const auto isDown = [] (std::initializer_list<int> keys)
    { return std::ranges::any_of (keys, [] (int key) { return juce::KeyPress::isKeyCurrentlyDown (key); }); };

    int flags = 0;

    if (isDown ({ XK_Shift_L, XK_Shift_R }))
        flags |= Keys::shiftModifier;

    if (isDown ({ XK_Control_L, XK_Control_R }))
        flags |= Keys::ctrlModifier;

    if (isDown ({ XK_Alt_L, XK_Alt_R }))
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
