/*
 * Paints a bordered strip with one text in blue and another in white to the right of it.
 * setTexts() stores both and asks for a repaint only when one has changed.
 */
#include "Editor/HelpComp.h"

namespace orvanta
{

HelpComp::HelpComp()
{
    setOpaque (true);
    // Mouse clicks go through the strip to whatever lies beneath it.
    setInterceptsMouseClicks (false, false);
}

void HelpComp::setTexts (const juce::String& left, const juce::String& right)
{
    if (left == leftText && right == rightText)
        return;

    leftText = left;
    rightText = right;
    repaint();
}

void HelpComp::paint (juce::Graphics& g)
{
    constexpr int mostLines = 100;
    const juce::Font font (14.0f);
    const auto area = getLocalBounds();

    g.fillAll (juce::Colour (10, 10, 10));
    g.setColour (juce::Colours::yellow);
    g.drawRect (area.withTrimmedRight (1).withTrimmedBottom (1));

    g.setFont (font);
    g.setColour (juce::Colours::cornflowerblue);
    g.drawFittedText (leftText, area.translated (10, 5), juce::Justification::topLeft, mostLines, 1.0f);

    g.setColour (juce::Colours::white);
    // The left text starts at 10, so an offset of 30 leaves a gap of 20: a left text 200 wide ends
    // at 210, and this one starts at 230.
    g.drawFittedText (rightText, area.translated (font.getStringWidth (leftText) + 30, 4), juce::Justification::topLeft,
                      mostLines, 1.0f);
}

} // namespace orvanta
