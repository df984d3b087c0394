#pragma once

#include "Widgets/CaptionedWidget.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The button, filebutton, recordbutton and infobutton widgets. What a click does is up to the button's listener. */
class OrvantaButton : public CaptionedWidget, public UpdatableWidget
{
public:
    explicit OrvantaButton (const OrvantaGUIClass& descriptor);

    /** The colours, the texts, and the text that belongs to the descriptor's value. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    /** Shows the text that the value, truncated, counts to from 0; the last one for a value outside the list. */
    void showTextForValue (double value);

    /** Named like the widget. */
    juce::TextButton button;

private:
    void layOutContent (juce::Rectangle<int> area) override { button.setBounds (area); }

    juce::StringArray texts;
};

} // namespace orvanta
