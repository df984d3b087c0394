#pragma once

#include "Editor/ConsoleText.h"

namespace orvanta
{

/** The floating window for what Csound prints. It starts hidden, and closing only hides it. */
class CsoundMessageConsole : public juce::DocumentWindow
{
public:
    /** It goes below that area of the screen, or as near to there as the screen allows. */
    CsoundMessageConsole (juce::Rectangle<int> mainWindowArea, juce::LookAndFeel& look);

    void closeButtonPressed() override { setVisible (false); }

    ConsoleText text;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CsoundMessageConsole)
};

} // namespace orvanta
