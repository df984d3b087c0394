#include "Standalone/CsoundMessageConsole.h"

#include "Platform/Fonts.h"

namespace orvanta
{

CsoundMessageConsole::CsoundMessageConsole (juce::Rectangle<int> mainWindowArea, juce::LookAndFeel& look)
    : DocumentWindow ("Csound output console", juce::Colours::black, allButtons),
      text (platform::makeFont ("Arial", 14.0f), juce::Colours::cornflowerblue)
{
    setLookAndFeel (&look);
    setAlwaysOnTop (true);
    setResizable (true, false);
    setTitleBarHeight (20);
    setWantsKeyboardFocus (false);
    setAlpha (0.8f);

    text.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black);
    text.setSize (700, 200);
    setContentNonOwned (&text, true);

    auto area = getBounds().withPosition (mainWindowArea.getBottomLeft());

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (mainWindowArea))
        area = area.constrainedWithin (display->userArea);

    setBounds (area);
}

} // namespace orvanta
