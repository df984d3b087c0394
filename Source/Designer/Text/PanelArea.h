#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta::designer
{

/** Where the mouse reaches widgets in edit mode: on the panel, but not under the grip that sizes the form. Every road
    that places a widget meets it. Both rectangles are in the panel's own coordinates.
*/
struct PanelArea
{
    juce::Rectangle<int> panel, grip;

    /** Where a widget's corner must stay, in the words of a message. */
    juce::String place = "on the panel";

    /** Whether a widget whose top left corner stands there can be picked: its corner lies on the panel and clear of
        the grip.
    */
    bool reaches (juce::Point<int> corner) const;

    /** The largest left that a corner at that top may have, and the largest top at that left. */
    int getLastLeft (int top) const;
    int getLastTop (int left) const;

    /** As a drag holds them: moved as little as keeps them wholly on the panel, or at its left or top edge where they
        are wider or taller than it.
    */
    juce::Rectangle<int> keepInside (juce::Rectangle<int> bounds) const;
};

} // namespace orvanta::designer
