#pragma once

#include "Widgets/CaptionedWidget.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The checkbox widget: a square plate or a round lamp. It starts lit if the descriptor's value is exactly 1. */
class OrvantaCheckbox : public CaptionedWidget, public UpdatableWidget
{
public:
    explicit OrvantaCheckbox (const OrvantaGUIClass& descriptor);

    /** The colours, the shape and the text; not the state. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    /** Named like the widget. */
    juce::ToggleButton button;

private:
    void layOutContent (juce::Rectangle<int> area) override { button.setBounds (area); }
};

} // namespace orvanta
