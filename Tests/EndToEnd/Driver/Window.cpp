/*
 * Drives another program's windows by running xdotool and xprop, and reads the screen through
 * Xlib. A Window stores only its title, so its id, bounds and frame are looked up afresh by the
 * calls that need them. Lookups inside a wait go through ask(), where a failed command counts as
 * "not yet" and the wait goes on. Keyboard calls pass through activate() first, whereas pointAt()
 * and clickCloseButton() act on whatever lies at that place on the screen.
 */
#include "EndToEnd/Driver/Window.h"

#include "Support/Folders.h"
#include "Support/Interaction.h"
#include "Support/Subprocess.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace orvanta::test
{
namespace
{

/** Empty if the command fails, as a search does that finds nothing or meets a window that is just going. */
juce::String ask (const juce::StringArray& command)
{
    try
    {
        return run (command).trim();
    }
    catch (const std::runtime_error&)
    {
        return {};
    }
}

juce::String toPattern (const juce::String& text)
{
    // The search takes a regular expression, so special characters are escaped and the ends
    // anchored: "Save as..." becomes "^Save as\.\.\.$", which a longer title does not match.
    juce::String pattern;

    for (const auto character : text)
        pattern << (juce::String (".[]()*+?{}|^$\\").containsChar (character) ? "\\" : "")
                << juce::String::charToString (character);

    return "^" + pattern + "$";
}

juce::String toWords (juce::Point<int> point)
{
    return juce::String (point.x) + " " + juce::String (point.y);
}

} // namespace

void waitFor (const juce::String& what, const std::function<bool()>& condition)
{
    if (! waitUntil (condition, patienceMs))
        throw std::runtime_error ("Waited in vain for " + what.toStdString());
}

juce::String xdotool (const juce::String& words)
{
    // Splitting at spaces means that no single argument can hold one. The trim drops the space
    // that pointAt() leaves after an empty thenDo, which would become an empty last argument.
    return run (juce::StringArray::fromTokens (("xdotool " + words).trim(), false));
}

juce::StringArray listWindowsFromTheBack()
{
    juce::StringArray ids;

    // Splitting at both comma and space leaves empty tokens between the ids, which the test for
    // "0x" drops. The ids become decimal, as xdotool prints them, so they can be compared with
    // getId(): "0x1a" gives "26".
    for (const auto& hex : juce::StringArray::fromTokens (
             run ({ "xprop", "-root", "_NET_CLIENT_LIST_STACKING" }).fromFirstOccurrenceOf ("#", false, false), ", ",
             {}))
        if (hex.startsWith ("0x"))
            ids.add (juce::String (hex.getHexValue64()));

    return ids;
}

//==============================================================================
juce::String Window::findId() const
{
    const auto ids = ask ({ "xdotool", "search", "--onlyvisible", "--name", toPattern (title) });
    // With several matches, one to a line, the digits end at the first line break, so the first
    // match counts. No match gives an empty id.
    return ids.initialSectionContainingOnly ("0123456789");
}

juce::String Window::getId() const
{
    juce::String id;
    waitFor ("the window " + title.quoted(), [&] { return (id = findId()).isNotEmpty(); });
    return id;
}

bool Window::isOpen() const
{
    return findId().isNotEmpty();
}

bool Window::isActive() const
{
    // The keyboard's window, and the window manager's active one: a program can move the keyboard itself, and a click
    // that comes before the window manager has taken that in may never reach the window.
    const auto names = juce::StringArray::fromLines (
        ask ({ "xdotool", "getwindowfocus", "getwindowname", "getactivewindow", "getwindowname" }));
    // Both names must be there: a failed query gives no lines, and so false. The title is trimmed
    // because ask() trims what it returns.
    return names.size() == 2 && names[0] == title.trim() && names[1] == title.trim();
}

const Window& Window::waitUntilOpen() const
{
    getId();
    return *this;
}

const Window& Window::waitUntilActive() const
{
    waitFor (title.quoted() + " to get the keyboard", [this] { return isActive(); });
    return *this;
}

void Window::waitUntilClosed() const
{
    waitFor (title.quoted() + " to close", [this] { return ! isOpen(); });
}

juce::Rectangle<int> Window::getBounds() const
{
    juce::StringArray lines;

    // The window can go between getId() and the query; ask() then returns nothing, no line is
    // added, and the next round looks the id up again.
    waitFor ("the place of " + title.quoted(),
             [&] {
                 return lines.addLines (ask ({ "xdotool", "getwindowgeometry", "--shell", getId() })) > 0;
             });

    // xdotool counts the offset of a window within its frame twice.
    const auto valueOn = [&] (int line) { return lines[line].fromFirstOccurrenceOf ("=", false, false).getIntValue(); };
    const auto frame = getFrame();
    return { valueOn (1) - frame.getLeft(), valueOn (2) - frame.getTop(), valueOn (3), valueOn (4) };
}

const Window& Window::activate() const
{
    const auto tryToActivate = [this]
    {
        if (isActive())
            return true;

        // The request is only sent, so this round counts as failed and the next one checks its
        // effect, asking again if the window manager has not complied.
        ask ({ "xdotool", "windowactivate", getId() });
        return false;
    };

    waitFor (title.quoted() + " to take the keyboard", tryToActivate);
    return *this;
}

const Window& Window::press (const juce::String& keys) const
{
    activate();
    xdotool ("key " + keys);
    return *this;
}

const Window& Window::type (const juce::String& text) const
{
    activate();
    // Goes past xdotool(), which would split the text at its spaces. The "--" keeps a text that
    // starts with a dash from being read as an option.
    run ({ "xdotool", "type", "--delay", "2", "--", text });
    return *this;
}

void Window::pressToClose (const juce::String& keys) const
{
    // The id is taken before the keys are sent. Waiting for isOpen() to turn false would never end
    // if a new window with the same title took the old one's place.
    const auto id = getId();
    press (keys);
    waitFor (title.quoted() + " to close", [&] { return findId() != id; });
}

const Window& Window::pointAt (juce::Point<int> position, const juce::String& thenDo) const
{
    xdotool ("mousemove " + toWords (getBounds().getPosition() + position) + " " + thenDo);
    return *this;
}

const Window& Window::click (juce::Point<int> position, int button) const
{
    // Activating comes first, because the click lands on whichever window is on top at that point.
    return activate().pointAt (position, "click " + juce::String (button));
}

const Window& Window::drag (juce::Point<int> from, juce::Point<int> to) const
{
    const auto corner = activate().getBounds().getPosition();

    // The stop halfway gives the program a movement with the button held before the pointer
    // reaches the end: from 20, 30 to 200, 30 it passes 110, 30. The corner is read once, so all
    // three points share one origin even if the window moves.
    xdotool ("mousemove " + toWords (corner + from) + " mousedown 1 mousemove " + toWords (corner + (from + to) / 2)
             + " mousemove " + toWords (corner + to) + " mouseup 1");
    return *this;
}

juce::String Window::copyText() const
{
    juce::String text;
    // Emptied first, so that a text left from earlier cannot pass for the answer.
    juce::SystemClipboard::copyTextToClipboard ({});

    waitFor ("a text from " + title.quoted(),
             [&]
             {
                 // Pressed again in each round until something arrives. The field's text stays
                 // selected afterwards, so typing next would replace it.
                 press ("ctrl+a ctrl+c");
                 return (text = juce::SystemClipboard::getTextFromClipboard()).isNotEmpty();
             });

    return text;
}

void Window::close() const
{
    press ("alt+F4");
}

juce::BorderSize<int> Window::getFrame() const
{
    // Left, right, top and bottom.
    auto sides = juce::StringArray::fromTokens (
        ask ({ "xprop", "-id", getId(), "_NET_FRAME_EXTENTS" }).fromFirstOccurrenceOf ("=", false, false), ", ", {});
    sides.removeEmptyStrings();

    // A window without the property gives no four numbers, and counts as having no frame.
    if (sides.size() != 4)
        return {};

    // BorderSize takes top, left, bottom, right, hence the reordering: "4, 4, 24, 4" gives a top
    // of 24 and 4 elsewhere.
    return { sides[2].getIntValue(), sides[0].getIntValue(), sides[3].getIntValue(), sides[1].getIntValue() };
}

void Window::clickCloseButton() const
{
    // Points count from the window's own corner, so the title bar has a negative y. For a width of
    // 400, a top of 24 and a right edge of 4, the click goes to 390, -12.
    const auto width = getBounds().getWidth();
    const auto frame = getFrame();

    // The window manager's is the last of its title bar, which is as high as it is wide.
    if (frame.getTop() > 0)
        pointAt ({ width + frame.getRight() - frame.getTop() / 2 - 2, -frame.getTop() / 2 }, "click 1");
    else
        pointAt ({ width - 19, 14 }, "click 1");
}

juce::Image Window::takePicture (const juce::String& name, bool withFrame) const
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (nullptr), XCloseDisplay);
    auto* screen = DefaultScreenOfDisplay (display.get());
    // XGetImage fails for an area that reaches beyond the root window, so the picture of a window
    // partly off the screen is smaller than the window.
    const auto area = (withFrame ? getFrame().addedTo (getBounds()) : getBounds())
                          .getIntersection ({ WidthOfScreen (screen), HeightOfScreen (screen) });

    // Read from the root window, so anything that covers the window is in the picture too.
    auto* pixels = XGetImage (display.get(), RootWindowOfScreen (screen), area.getX(), area.getY(),
                              (unsigned) area.getWidth(), (unsigned) area.getHeight(), AllPlanes, ZPixmap);
    juce::Image picture (juce::Image::RGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            picture.setPixelAt (x, y, juce::Colour ((juce::uint32) XGetPixel (pixels, x, y)).withAlpha (1.0f));

    XDestroyImage (pixels);

    if (name.isNotEmpty())
        saveScreenshot (picture, name);

    return picture;
}

} // namespace orvanta::test
