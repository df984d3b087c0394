/*
 * Draws the titled frames around the two consoles and lays out the debugger's table. The frame
 * paints the border and title, and its text field does the scrolling and trimming; the debugger's
 * text is put into columns before it goes there.
 */
#include "Editor/Consoles.h"

#include "Editor/EditorTheme.h"
#include "Platform/Fonts.h"

namespace orvanta
{
namespace
{

// Pads each value to 20 characters, so that "a 1" puts the 1 at column 20. A longer value is not
// cut and pushes the rest along.
juce::String alignColumns (const juce::String& line)
{
    constexpr int columnWidth = 20;

    auto tokens = juce::StringArray::fromTokens (line, true);
    tokens.removeDuplicates (true);
    tokens.removeEmptyStrings();

    for (auto& token : tokens)
        token = token.removeCharacters (" ").paddedRight (' ', columnWidth);

    return tokens.joinIntoString ({});
}

} // namespace

ConsoleFrame::ConsoleFrame (const juce::String& title, const juce::Font& font, juce::Colour colour)
    : juce::Component (title),
      textEditor (font, colour)
{
    setOpaque (true);
    addAndMakeVisible (textEditor);
}

void ConsoleFrame::paint (juce::Graphics& g)
{
    g.fillAll (EditorTheme::getPanelColour());
    g.setColour (juce::Colours::white);
    g.drawRoundedRectangle (getLocalBounds().toFloat(), 2.0f, 2.0f);
    g.drawFittedText (getName(), getLocalBounds().withHeight (18), juce::Justification::centred, 1, 1.0f);
}

void ConsoleFrame::resized()
{
    // Leaves room for the title, which is drawn in the top 18 pixels.
    textEditor.setBounds (20, 21, getWidth() - 25, getHeight() - 30);
}

CsoundOutputComponent::CsoundOutputComponent()
    : ConsoleFrame ("Csound output", platform::makeFont ("Arial", 14.0f), juce::Colours::cornflowerblue)
{
}

CsoundDebuggerComponent::CsoundDebuggerComponent()
    : ConsoleFrame ("Debugger output", platform::makeFont ("Consolas", 13.0f, juce::Font::bold), juce::Colours::lime)
{
}

void CsoundDebuggerComponent::setDebugText (const juce::String& debugText)
{
    constexpr int numHeadingLines = 2;

    auto table = juce::StringArray::fromLines (debugText);
    table.removeEmptyStrings();

    // The first two lines that are not empty are headings and keep their own spacing.
    for (int i = numHeadingLines; i < table.size(); ++i)
        table.set (i, alignColumns (table[i]));

    textEditor.setOutput (table.joinIntoString ("\n"));
}

} // namespace orvanta
