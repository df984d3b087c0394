#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta::test
{

/** How long a step may take on a machine that is busy with other things. */
constexpr int patienceMs = 30000;

/** Waits until the condition holds, and throws if it never does. */
void waitFor (const juce::String& what, const std::function<bool()>& condition);

/** Runs xdotool with those words, which are separated by spaces, and returns what it printed. */
juce::String xdotool (const juce::String& words);

/** The ids of the windows, as the window manager stacks them, from the back. */
juce::StringArray listWindowsFromTheBack();

/** A window of another program, used through the real pointer and keyboard. It is known by its title alone, and each
    call first waits for it to be on the screen. A call that cannot be carried out throws.

    Input is only sent: wait for its effect before looking at anything.
*/
class Window
{
public:
    explicit Window (const juce::String& exactTitle) : title (exactTitle) {}

    /** These two do not wait. */
    bool isOpen() const;
    bool isActive() const;

    const Window& waitUntilOpen() const;
    const Window& waitUntilActive() const;
    void waitUntilClosed() const;

    juce::Rectangle<int> getBounds() const;

    /** The X server's number for it. */
    juce::String getId() const;

    /** Brings it to the front and gives it the keyboard, unless it has that. */
    const Window& activate() const;

    /** Activates it, then presses keys by xdotool's names, such as "ctrl+Home Down Down". */
    const Window& press (const juce::String& keys) const;
    const Window& type (const juce::String& text) const;

    /** Presses the keys, and waits until this very window has gone, though another of its title may follow. */
    void pressToClose (const juce::String& keys) const;

    /** Points are within the window, whose title bar counts. Further xdotool words follow the move. */
    const Window& pointAt (juce::Point<int> position, const juce::String& thenDo = {}) const;
    const Window& click (juce::Point<int> position, int button = 1) const;
    const Window& drag (juce::Point<int> from, juce::Point<int> to) const;

    /** The whole text of the field that has the keyboard, fetched through the clipboard; that text must not be empty.
     */
    juce::String copyText() const;

    /** Asks it to close, as the window manager does. */
    void close() const;

    /** The window manager's frame around it, the title bar at the top; none for a window that draws its own. */
    juce::BorderSize<int> getFrame() const;

    /** Clicks the close button of its title bar: the window manager's, or the one that it draws at its top right. */
    void clickCloseButton() const;

    /** What the screen shows there, with the window manager's frame. With a name, also saved as
        <build>/screenshots/<name>.png.
    */
    juce::Image takePicture (const juce::String& name = {}, bool withFrame = false) const;

    juce::String title;

private:
    juce::String findId() const;
};

} // namespace orvanta::test
