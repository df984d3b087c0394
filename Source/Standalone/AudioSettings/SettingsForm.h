#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the rows of the audio settings share. */
namespace orvanta::form
{

/** Of the form's width: where the controls start, and how wide they are. */
constexpr float controlLeft = 0.35f, controlWidth = 0.4f;
constexpr int rowHeight = 24, gap = 6;

/** A control with a label to its left, which follows it about and is hidden with it. */
template <typename Control>
struct Labelled : Control
{
    template <typename... Arguments>
    explicit Labelled (const juce::String& text, Arguments&&... arguments)
        : Control (std::forward<Arguments> (arguments)...),
          caption ({}, text)
    {
        caption.setJustificationType (juce::Justification::centredRight);
        caption.attachToComponent (this, true);
    }

    juce::Label caption;
};

/** Puts a visible control into its parent's column of controls. Returns where the next row starts. */
inline int placeRow (juce::Component& control, int y, int height = rowHeight)
{
    if (! control.isVisible())
        return y;

    const auto& parent = *control.getParentComponent();
    control.setBounds (parent.proportionOfWidth (controlLeft), y, parent.proportionOfWidth (controlWidth), height);
    return y + height + gap;
}

} // namespace orvanta::form
