#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The small parts of an XY pad. */
namespace orvanta
{

/** Draws a line that has the colour at that proportion of its length, and fades to nothing at both ends. */
void drawFadingLine (juce::Graphics&, juce::Line<float> line, juce::Colour colour, float peak, float thickness);

/** The dark plate with a cross, behind the canvas. */
class XYCanvasBackground : public juce::Component
{
public:
    void paint (juce::Graphics&) override;
};

/** The read-out of one value, to hundredths. */
class XYValueDisplay : public juce::Component
{
public:
    explicit XYValueDisplay (juce::Colour textColour) : colour (textColour) {}

    void setValue (float value);
    const juce::String& getText() const { return text; }

    void paint (juce::Graphics&) override;

private:
    const juce::Colour colour;
    juce::String text;
};

/** A button that chooses how the ball moves: its icon shows a ball that has bounced off a line, or one that rides it.
 */
class XYToggle : public juce::ToggleButton
{
public:
    XYToggle (bool standsForPath, juce::Colour colourWhenOn);

    void paintButton (juce::Graphics&, bool isOver, bool isDown) override;

private:
    const bool isPath;
    const juce::Colour colour;
};

} // namespace orvanta
