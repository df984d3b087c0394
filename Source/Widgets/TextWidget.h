#pragma once

#include "Language/OrvantaGUIClass.h"
#include "Platform/QuietCaret.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** What the text view and the text entry share: a text editor in the descriptor's colours that fills the widget. */
class TextWidget : public juce::Component
{
    // Declared first, to outlive the editor.
    platform::WithQuietCaret<juce::LookAndFeel_V1> lookAndFeel;

public:
    void paint (juce::Graphics&) override;
    void resized() override;

    /** It has a look of its own, until the panel installs another. */
    juce::TextEditor editor { "editor_" };

protected:
    explicit TextWidget (const OrvantaGUIClass& descriptor);

    /** The text already shown takes the new colour too. */
    void applyColours (const OrvantaGUIClass& descriptor);

    /** Asks the main look for a background without rounded corners. */
    void useSquareCorners();
};

} // namespace orvanta
