#pragma once

#include "Editor/ConsoleText.h"

namespace orvanta
{

/** A console text in a titled frame. It reads nothing by itself: the main window fills it. */
class ConsoleFrame : public juce::Component
{
public:
    ConsoleFrame (const juce::String& title, const juce::Font& font, juce::Colour colour);

    void paint (juce::Graphics& g) override;
    void resized() override;

    ConsoleText textEditor;
};

/** Shows what Csound prints. Fill it through textEditor.setOutput() or appendOutput(). */
class CsoundOutputComponent : public ConsoleFrame
{
public:
    CsoundOutputComponent();
};

/** Shows the instrument and the variables of the last breakpoint. */
class CsoundDebuggerComponent : public ConsoleFrame
{
public:
    CsoundDebuggerComponent();

    /** Takes the processor's text of the last breakpoint, and sets its variables in columns. A timer may call it. */
    void setDebugText (const juce::String& debugText);
};

} // namespace orvanta
