#pragma once

#include "Language/OrvantaGUIClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The room between a caption frame and what it holds: top, left, bottom, right. */
namespace CaptionInsets
{

inline const juce::BorderSize<int> control { 35, 10, 10, 10 };
inline const juce::BorderSize<int> checkbox { 20, 10, 10, 10 };
inline const juce::BorderSize<int> slider { 25, 10, 5, 10 };

/** For tables, the XY pad and text views. */
inline const juce::BorderSize<int> display { 20, 10, 10, 10 };

} // namespace CaptionInsets

/** The base of the widgets that show a titled frame around their control when they have a caption.
    A subclass adds its children, which then lie above the frame, and places them in layOutContent().
*/
class CaptionedWidget : public juce::Component
{
public:
    /** The frame has the slate fill and a title in the font colour; without a caption it is hidden. */
    CaptionedWidget (const juce::String& name, const juce::String& caption, juce::Colour fontColour,
                     juce::BorderSize<int> captionInsets);

    /** Takes the descriptor's name, caption and font colour. */
    CaptionedWidget (const OrvantaGUIClass& descriptor, juce::BorderSize<int> captionInsets);

    bool hasCaption() const { return groupbox.isVisible(); }

    void resized() final;

    juce::GroupComponent groupbox;

protected:
    /** The area is the whole widget, or the inside of the frame if it shows. Its size is never negative. */
    virtual void layOutContent (juce::Rectangle<int> area) = 0;

private:
    juce::BorderSize<int> insets;
};

/** What is left of an area inside a border; empty rather than of negative size. */
juce::Rectangle<int> getAreaInside (juce::Rectangle<int> area, juce::BorderSize<int> border);

} // namespace orvanta
