/*
 * Runs the message loop by hand and acts on components meanwhile. Whatever waits here, for a menu,
 * a dialog or a condition, goes through waitUntil(), which alternates checks with short spells of
 * the loop, so it belongs on the message thread. Mouse input takes one of two ways: events made up
 * for a component's handlers, or the real pointer moved by xdotool, which needs a window on a
 * display. AlertResponder works from a timer, so it acts only while some loop delivers messages.
 */
#include "Support/Interaction.h"

#include "Support/Folders.h"
#include "Support/Subprocess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvanta::test
{

void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

bool waitUntil (const std::function<bool()>& condition, int timeoutMs)
{
    // The condition is tested before the clock, so one that holds already succeeds even with a
    // timeout of 0, and no message is delivered.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        pumpMessages (2);
    }

    return true;
}

juce::uint32 readScreen (juce::Point<int> point)
{
    // A connection of its own, so that the pixel is what the server holds and not what JUCE
    // believes it has painted.
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    auto* pixels =
        XGetImage (display.get(), DefaultRootWindow (display.get()), point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    const auto colour = (juce::uint32) XGetPixel (pixels, 0, 0);
    XDestroyImage (pixels);
    return colour;
}

//==============================================================================
MouseGesture::MouseGesture (juce::Component& target, juce::Point<int> position, juce::ModifierKeys modifiers)
    : component (&target),
      start (position),
      current (position),
      keys (modifiers)
{
    component->mouseDown (makeEvent());
}

MouseGesture& MouseGesture::dragTo (juce::Point<int> position)
{
    current = position;

    // A handler may delete its own component. The safe pointer is then null, and the rest of the
    // gesture does nothing.
    if (component != nullptr)
        component->mouseDrag (makeEvent());

    return *this;
}

void MouseGesture::release()
{
    if (component != nullptr)
        component->mouseUp (makeEvent());
}

// The last value tells whether the mouse was dragged: a press at (1, 1) moved to (20, 20) counts
// as a drag, but one brought back to (1, 1) does not.
juce::MouseEvent MouseGesture::makeEvent() const
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();

    // clang-format off
    return { source, current.toFloat(), keys, 0, 0, 0, 0, 0, component, component, now, start.toFloat(), now, 1,
             current != start };
    // clang-format on
}

void pointAt (juce::Component& component, juce::Point<int> position, const juce::StringArray& thenDo)
{
    auto* peer = component.getPeer();
    jassert (peer != nullptr);

    // Aimed within the window, as the window manager may have moved it before the window has heard of that.
    const auto inWindow = peer->getComponent().getLocalPoint (&component, position);
    const auto window = (juce::pointer_sized_uint) peer->getNativeHandle();
    juce::StringArray command {
        "xdotool", "mousemove", "--window", juce::String (window), juce::String (inWindow.x), juce::String (inWindow.y)
    };
    command.addArray (thenDo);
    run (command);
}

//==============================================================================
template <typename Type>
static Type& waitForModal (const juce::String& what, const std::function<bool (Type&)>& accept = {})
{
    Type* found = nullptr;

    const auto isThere = [&]
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();
        // Only what is modal now is searched, itself included. The result is kept in `found`,
        // which is therefore set whenever the wait succeeds.
        found = modal != nullptr ? findComponent<Type> (*modal, accept) : nullptr;
        return found != nullptr;
    };

    if (! waitUntil (isThere))
        throw std::runtime_error ("Waited in vain for " + what.toStdString());

    return *found;
}

void chooseFromMenu (const juce::String& item)
{
    const auto isTheItem = [&] (juce::Component& component)
    {
        const auto* handler = component.getAccessibilityHandler();
        return handler != nullptr && handler->getTitle() == item;
    };

    // The filter accepts only a component with a handler, so the handler is not null here.
    waitForModal<juce::Component> (item, isTheItem)
        .getAccessibilityHandler()
        ->getActions()
        .invoke (juce::AccessibilityActionType::press);
}

juce::FileBrowserComponent& waitForFileDialog()
{
    return waitForModal<juce::FileBrowserComponent> ("a file dialog");
}

void chooseFile (const juce::String& name)
{
    auto& browser = waitForFileDialog();
    // The box is known by its Return handler, which is called below in place of a key press.
    const auto isNameBox = [] (juce::TextEditor& box) { return box.onReturnKey != nullptr; };
    auto& nameBox = *findComponent<juce::TextEditor> (browser, isNameBox);

    nameBox.setText (name);
    // Lets the dialog hear of the new text before Return acts on it.
    pumpMessages();
    nameBox.onReturnKey();
}

//==============================================================================
AlertResponder::AlertResponder (juce::StringArray buttonNames) : answers (std::move (buttonNames))
{
    startTimer (5);
}

AlertResponder::~AlertResponder()
{
    stopTimer();
}

void AlertResponder::timerCallback()
{
    auto* alert = dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());

    // An alert can stay modal for a while after its button was clicked. Without this check, the
    // next tick would click again and use up the answer meant for the next alert.
    if (alert == nullptr || alert == answered)
        return;

    // Set before onAlert runs: if that delivers messages, this timer may fire again for the same
    // alert.
    answered = alert;
    messages.add (alert->getDescription());

    if (onAlert)
        onAlert (*alert);

    // With no answers left, this gives an empty string and the removal does nothing.
    auto answer = answers[0];
    answers.remove (0);

    // The loop has no break, so the last button wins: "No" if the children are "Yes" and then
    // "No".
    if (answer.isEmpty())
        for (auto* child : alert->getChildren())
            if (dynamic_cast<juce::Button*> (child) != nullptr)
                answer = child->getName();

    alert->triggerButtonClick (answer);
}

//==============================================================================
juce::Image saveScreenshot (juce::Component& component, const juce::String& name)
{
    auto picture = component.createComponentSnapshot (component.getLocalBounds());
    saveScreenshot (picture, name);
    return picture;
}

void saveScreenshot (const juce::Image& picture, const juce::String& name)
{
    const auto file = getBuildFolder().getChildFile ("screenshots/" + name + ".png");
    file.getParentDirectory().createDirectory();
    // FileOutputStream appends to a file that exists, which would leave the old picture in front
    // of the new one.
    file.deleteFile();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (picture, stream);
}

} // namespace orvanta::test
