#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Running the message loop, and using components as a person would. */
namespace orvanta::test
{

/** Delivers messages and timers for that long. Prefer waitUntil(), which a busy machine does not upset. */
void pumpMessages (int milliseconds = 20);

/** Delivers messages and timers until the condition holds; false if it never does. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition, int timeoutMs = 10000);

/** The colour that the X server shows at that point of the screen. */
juce::uint32 readScreen (juce::Point<int> point);

/** The first component of that type at or below the root that the filter accepts, or null. */
template <typename Type>
Type* findComponent (juce::Component& root, const std::function<bool (Type&)>& accept = {})
{
    if (auto* found = dynamic_cast<Type*> (&root); found != nullptr && (! accept || accept (*found)))
        return found;

    for (auto* child : root.getChildren())
        if (auto* found = findComponent<Type> (*child, accept))
            return found;

    return nullptr;
}

/** A press, moves and a release, given straight to a component's own handlers. It needs no display, but mouse
    listeners hear nothing of it: test those in a window, with xdotool.
*/
class MouseGesture
{
public:
    MouseGesture (juce::Component& target, juce::Point<int> position,
                  juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier);

    MouseGesture& dragTo (juce::Point<int> position);
    void release();

private:
    juce::MouseEvent makeEvent() const;

    juce::Component::SafePointer<juce::Component> component;
    juce::Point<int> start, current;
    juce::ModifierKeys keys;
};

/** Moves the real pointer to a point of a component that is on screen, then runs further xdotool commands, such as
    { "click", "1" }. The events arrive with the next messages.
*/
void pointAt (juce::Component& component, juce::Point<int> position, const juce::StringArray& thenDo = {});

/** Waits for a pop-up menu with that item, and picks it. Throws if none comes. */
void chooseFromMenu (const juce::String& item);

/** Waits for JUCE's own file dialog. Throws if none comes. */
juce::FileBrowserComponent& waitForFileDialog();

/** Waits for that dialog, and confirms it with a name in the folder that it shows. */
void chooseFile (const juce::String& name);

/** While it exists, answers each alert window by the next of the given buttons, and keeps the messages. An alert
    for which no answer is left gets its last button.
*/
class AlertResponder : private juce::Timer
{
public:
    explicit AlertResponder (juce::StringArray buttonNames = {});
    ~AlertResponder() override;

    /** The title and the text of each alert so far. */
    juce::StringArray messages;

    /** Called with each alert before it is answered, to look at it or fill in its fields. */
    std::function<void (juce::AlertWindow&)> onAlert;

private:
    void timerCallback() override;

    juce::StringArray answers;
    juce::Component::SafePointer<juce::AlertWindow> answered;
};

/** Paints a component into <build>/screenshots/<name>.png, for a person to look at, and returns the picture. */
juce::Image saveScreenshot (juce::Component& component, const juce::String& name);

/** Saves a picture there. */
void saveScreenshot (const juce::Image& picture, const juce::String& name);

} // namespace orvanta::test
