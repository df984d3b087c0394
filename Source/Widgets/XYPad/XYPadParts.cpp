/*
 * Draws the pad's small parts: the panel behind the canvas, the two number displays and the two
 * mode toggles. The fading line that marks the panel's centre is a free function, which the canvas
 * uses for its crosshair too.
 */
#include "Widgets/XYPad/XYPadParts.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/TextFitting.h"
#include "Platform/Numbers.h"

namespace orvanta
{

void drawFadingLine (juce::Graphics& g, juce::Line<float> line, juce::Colour colour, float peak, float thickness)
{
    const auto clear = juce::Colours::transparentBlack;
    juce::ColourGradient gradient (clear, line.getStart(), clear, line.getEnd(), false);
    // The coloured stop has to stay strictly between the ends. At 0 or 1 it would displace a
    // transparent end stop, for instance when the peak lies at the very edge.
    gradient.addColour (std::clamp (peak, 0.001f, 0.999f), colour);

    g.setGradientFill (gradient);
    g.drawLine (line, thickness);
}

void XYCanvasBackground::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto centre = getLocalBounds().getCentre().toFloat();

    g.setColour (palette::panel);
    g.fillRoundedRectangle (area, 5);
    drawFadingLine (g, { centre.withY (0), centre.withY (area.getHeight()) }, palette::slate, 0.5f, 1);
    drawFadingLine (g, { centre.withX (0), centre.withX (area.getWidth()) }, palette::slate, 0.5f, 1);
}

//==============================================================================
void XYValueDisplay::setValue (float value)
{
    // Adding 0 turns a negative zero into a plain one.
    const auto newText = platform::toSixDigitText (std::round (value * 100.0) / 100 + 0.0);

    // Values that round alike, such as 0.501 and 0.504, give the same text and cause no repaint.
    if (std::exchange (text, newText) != newText)
        repaint();
}

void XYValueDisplay::paint (juce::Graphics& g)
{
    g.setColour (colour.withAlpha (0.6f));
    g.setFont (fonts::value());
    drawTextInBox (g, fitTextToWidth (text, g.getCurrentFont(), (float) getWidth()), getLocalBounds().toFloat());
}

//==============================================================================
XYToggle::XYToggle (bool standsForPath, juce::Colour colourWhenOn) : isPath (standsForPath), colour (colourWhenOn)
{
    // In juce, buttons with the same group id in the same parent exclude each other, so turning
    // one toggle on turns the other off.
    setRadioGroupId (1);
    setWantsKeyboardFocus (false);
}

void XYToggle::paintButton (juce::Graphics& g, bool isOver, bool)
{
    const auto area = getLocalBounds().toFloat();
    const auto corner = std::floor (area.getHeight() / 5), width = area.getWidth();

    g.setColour (palette::panel.darker (0.4f));
    g.fillRoundedRectangle (area, corner);

    const auto tint = getToggleState() ? colour : palette::slate.withMultipliedBrightness (isOver ? 2.0f : 1.0f);
    // The icon tells the modes apart: for the path, a longer line with the ball on it at 0.6 of
    // its length; for the other, a steeper line with the ball beside it.
    const juce::Line line (area.getRelativePoint (0.2f, 0.8f), area.getRelativePoint (isPath ? 0.8f : 0.7f, 0.2f));
    const juce::Rectangle ball (0.2f * width, 0.2f * width);

    g.setColour (tint);
    g.drawLine (line, (isPath ? 0.05f : 0.04f) * width);
    g.fillEllipse (isPath ? ball.withCentre (line.getPointAlongLineProportionally (0.6f))
                          : ball.withPosition (area.getRelativePoint (0.6f, 0.45f)));

    g.setColour (tint.withAlpha (0.7f));
    // Half a pixel inwards keeps the one-pixel outline from being cut off at the component's edge.
    g.drawRoundedRectangle (area.reduced (0.5f), corner, 1);
}

} // namespace orvanta
