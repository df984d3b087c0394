#pragma once

#include "Platform/RefreshTimer.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta::platform
{

/** A text caret that blinks only while its field has the keyboard, and then on the refresh of the field's window.
    JUCE's own caret blinks on a timer of its own for as long as its field exists, focused or not, so every text field
    of every open window would wake the program about three times a second. It looks and blinks as JUCE's does.
    Message thread only.
*/
class QuietCaret : public juce::CaretComponent, private juce::FocusChangeListener
{
public:
    explicit QuietCaret (juce::Component* keyFocusOwner);
    ~QuietCaret() override;

    void setCaretPosition (const juce::Rectangle<int>& characterArea) override;

    bool isBlinking() const { return blinking.isRunning(); }

    static constexpr double blinkMilliseconds = 380;

private:
    void globalFocusChanged (juce::Component*) override;
    void followFocus();
    bool hasKeyboard() const;
    bool isShown() const;

    juce::Component* const owner;
    RefreshTimer blinking;
};

/** One of JUCE's looks, with the quiet caret. Every look that the program's text fields use is one of these. */
template <typename Look>
class WithQuietCaret : public Look
{
public:
    using Look::Look;

    juce::CaretComponent* createCaretComponent (juce::Component* keyFocusOwner) override
    {
        return new QuietCaret (keyFocusOwner);
    }
};

} // namespace orvanta::platform
