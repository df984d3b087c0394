/*
 * Keeps the caret's blinking tied to its owner's keyboard focus. Focus changes on the desktop and
 * moves of the caret both decide whether the RefreshTimer runs, and its callback flips the
 * visibility.
 */
#include "Platform/QuietCaret.h"

namespace orvanta::platform
{

QuietCaret::QuietCaret (juce::Component* keyFocusOwner)
    : CaretComponent (keyFocusOwner),
      owner (keyFocusOwner),
      blinking (*this, [this] { setVisible (isShown() && ! isVisible()); })
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

QuietCaret::~QuietCaret()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void QuietCaret::setCaretPosition (const juce::Rectangle<int>& characterArea)
{
    // As JUCE's, without starting the timer of its own. A caret that moves is shown, and blinks from then on.
    setVisible (isShown());
    setBounds (characterArea.withWidth (2));

    if (hasKeyboard())
        blinking.start (blinkMilliseconds);
    else
        blinking.stop();
}

void QuietCaret::globalFocusChanged (juce::Component*)
{
    followFocus();
}

void QuietCaret::followFocus()
{
    if (! hasKeyboard())
    {
        blinking.stop();
        // Hidden explicitly, as the timer may have stopped in the visible half of a blink.
        setVisible (false);
    }
    else if (! blinking.isRunning())
    {
        blinking.start (blinkMilliseconds);
    }
}

bool QuietCaret::hasKeyboard() const
{
    return owner == nullptr || owner->hasKeyboardFocus (false);
}

bool QuietCaret::isShown() const
{
    // Behind a modal window the timer runs on but its calls keep the caret hidden, so blinking
    // resumes without a focus change.
    return hasKeyboard() && (owner == nullptr || ! owner->isCurrentlyBlockedByAnotherModalComponent());
}

} // namespace orvanta::platform
