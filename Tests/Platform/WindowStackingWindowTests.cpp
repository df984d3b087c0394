#include "Platform/WindowStacking.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** A window that keeps the keys that reach it, whichever of its parts has the keyboard. */
class KeyWindow final : public juce::DocumentWindow, private juce::KeyListener
{
public:
    KeyWindow (const juce::String& name, juce::Rectangle<int> area, bool hasPartThatTakesKeyboard)
        : DocumentWindow (name, juce::Colours::grey, 0)
    {
        part.setWantsKeyboardFocus (hasPartThatTakesKeyboard);
        part.setSize (area.getWidth(), area.getHeight());
        setUsingNativeTitleBar (true);
        setContentNonOwned (&part, true);
        setTopLeftPosition (area.getPosition());
        addKeyListener (this);
        setVisible (true);
    }

    ~KeyWindow() override { removeKeyListener (this); }

    juce::String getId() const { return juce::String ((juce::pointer_sized_uint) getPeer()->getNativeHandle()); }

    juce::String typed;
    juce::Component part;

private:
    using juce::Component::keyPressed;

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        typed << juce::String::charToString (key.getTextCharacter());
        return true;
    }
};

bool isOnScreen (const KeyWindow& window)
{
    try
    {
        return run ({ "xdotool", "search", "--onlyvisible", "--name", "^" + window.getName() + "$" })
            .contains (window.getId());
    }
    catch (const std::runtime_error&) // none yet
    {
        return false;
    }
}

// The program hands another window the keyboard, and the user takes it back at once: JUCE hears of both moves only
// later, and of the first one when it is over already.
TEST (KeyboardFocus, AKeyGoesToTheWindowThatTheDisplayGivesItToHoweverLateTheProgramHearsOfMoves)
{
    platform::followWindowManager();

    for (const bool otherHasPartThatTakesKeyboard : { true, false })
    {
        SCOPED_TRACE (otherHasPartThatTakesKeyboard ? "a part of the other window takes the keyboard" : "none does");
        KeyWindow main ("Main", { 50, 50, 300, 200 }, true),
            other ("Other", { 450, 50, 300, 200 }, otherHasPartThatTakesKeyboard);

        // Once the window manager has both, so that it gives the keyboard to neither after this.
        for (const auto* window : { &main, &other })
            ASSERT_TRUE (waitUntil ([&] { return isOnScreen (*window); }));

        run ({ "xdotool", "windowactivate", "--sync", main.getId() });
        ASSERT_TRUE (waitUntil ([&] { return main.hasKeyboardFocus (true); }));
        pumpMessages (300);
        main.part.grabKeyboardFocus();
        pumpMessages (300);
        ASSERT_TRUE (main.part.hasKeyboardFocus (false));

        other.toFront (true);
        ASSERT_TRUE (other.hasKeyboardFocus (true));
        run ({ "xdotool", "windowactivate", "--sync", main.getId(), "key", "x" });

        ASSERT_TRUE (waitUntil ([&] { return (main.typed + other.typed).isNotEmpty(); }));
        EXPECT_EQ (main.typed, "x");
        EXPECT_EQ (other.typed, "");
        EXPECT_TRUE (main.part.hasKeyboardFocus (false)) << "the part that had it before";

        // And back, by the window manager, with JUCE hearing of it in time.
        run ({ "xdotool", "windowactivate", "--sync", other.getId(), "key", "y" });
        ASSERT_TRUE (waitUntil ([&] { return other.typed.isNotEmpty(); }));
        EXPECT_EQ (main.typed, "x");
        EXPECT_EQ (other.typed, "y");
    }
}

} // namespace
} // namespace orvanta::test
