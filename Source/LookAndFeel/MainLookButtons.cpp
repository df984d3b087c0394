/*
 * Paints text buttons and toggle buttons from two shapes, a bevelled plate and a round lamp. The
 * look's methods take colours and state from the button and leave the shapes to the helpers, which
 * paint from back to front, later fills partly covering earlier ones. The plate's gradients start
 * at the origin of the graphics context, so its area has to begin there, as local bounds do.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"
#include "LookAndFeel/TextFitting.h"

namespace orvanta
{
namespace
{

using drawing::part;
using drawing::setGradient;

/** A bevelled plate, as text buttons and square toggles have it. A raised one casts a shadow. */
void drawPlate (juce::Graphics& g, juce::Rectangle<float> area, bool isRaised, juce::Colour cornerColour,
                juce::Colour centreColour, float highlightOpacity)
{
    const auto radius = 0.1f * area.getHeight();
    const auto rim = part (area, 0, 0, 0.95f, 0.95f);

    g.setColour (palette::rim);
    g.fillRoundedRectangle (rim, radius);

    for (int layer = 1; isRaised && layer <= 4; ++layer)
    {
        const auto offset = 0.01f * (float) layer;
        // The cast picks the overload that takes a byte, not a fraction. The alphas fall from 255
        // to 63 as the offset grows to 0.04, so the shadow thins out.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) (255 / layer)));
        g.fillRoundedRectangle (part (area, offset, offset, 0.95f, 0.95f), radius);
    }

    setGradient (g, cornerColour, {}, centreColour, area.getCentre());
    g.fillRoundedRectangle (part (area, 0.01f, 0.01f, 0.93f, 0.93f), radius);

    // Two passes light the top edge and then the left one, each fading within the corner radius: 3
    // pixels on a plate 30 high.
    for (const auto fadedOut : { juce::Point (0.0f, radius), juce::Point (radius, 0.0f) })
    {
        setGradient (g, palette::lightText, {}, juce::Colours::transparentWhite, fadedOut);
        g.setOpacity (highlightOpacity);
        g.fillRoundedRectangle (rim, radius);
    }
}

void drawLamp (juce::Graphics& g, juce::Rectangle<float> area, bool isOn, juce::Colour colour)
{
    const auto onDiagonal = [area] (float proportion) { return area.getRelativePoint (proportion, proportion); };
    const auto glass = part (area, 0.09f, 0.09f, 0.82f, 0.82f);

    setGradient (g, juce::Colours::white, onDiagonal (-0.3f), juce::Colours::black, onDiagonal (0.8f));
    g.fillEllipse (area);
    g.setColour (juce::Colour (70, 70, 70));
    g.fillEllipse (part (area, 0.04f, 0.04f, 0.92f, 0.92f));

    if (isOn)
    {
        setGradient (g, colour.withSaturation (0.2f), onDiagonal (0.4f), colour, onDiagonal (0.8f), true);
        return g.fillEllipse (glass);
    }

    g.setColour (juce::Colours::black);
    g.fillEllipse (glass);
    // White at 0.4 and the darkened colour already at 0.3: the short distance keeps the glint
    // small, and the rest of the glass gets a faint tint over the black.
    setGradient (g, juce::Colours::white, onDiagonal (0.4f), colour.darker (0.9f), onDiagonal (0.3f), true);
    g.setOpacity (0.4f);
    g.fillEllipse (part (area, 0.1f, 0.1f, 0.8f, 0.8f));
}

void drawTextButtonImage (juce::Graphics& g, juce::Rectangle<float> area, bool isDown, juce::Colour colour)
{
    drawPlate (g, area, ! isDown, colour, colour.darker (0.4f), isDown ? 0.1f : 0.3f);
}

void drawToggleImage (juce::Graphics& g, juce::Rectangle<float> area, bool isOn, juce::Colour colour, bool isRect)
{
    if (! isRect)
        drawLamp (g, area, isOn, colour);
    else if (isOn)
        drawPlate (g, area, false, colour, colour, 0.4f);
    else
        drawPlate (g, area, true, juce::Colour (25, 25, 28), juce::Colour (15, 15, 18), 0.2f);
}

} // namespace

void OrvantaLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                               bool isDown)
{
    // The colour passed in is ignored for the button's own, so neither hovering nor the toggle
    // state changes the plate.
    drawTextButtonImage (g, button.getLocalBounds().toFloat(), isDown,
                         button.findColour (juce::TextButton::buttonColourId));
}

void OrvantaLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool isDown)
{
    const auto width = (float) button.getWidth();
    const auto room = 0.8f * width;
    const auto colour = button.findColour (juce::TextButton::textColourOnId);

    g.setFont (fonts::name());
    g.setColour (isDown ? colour.brighter (0.3f) : colour);
    // At a width of 200 the text starts at 20, or at 19 while pressed, and has room for 160
    // pixels.
    drawTextInBox (g, fitTextToWidth (button.getButtonText(), g.getCurrentFont(), room),
                   { (isDown ? 0.095f : 0.1f) * width, ((float) button.getHeight() - fonts::textHeight) / 2, room,
                     fonts::textHeight });
}

void OrvantaLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    constexpr int textGap = 5;

    const auto& text = button.getButtonText();
    const auto bounds = button.getLocalBounds();
    // With text the image is a square at the left: a button of 120 by 20 has its lamp in the first
    // 20 pixels, its text from 25 and 95 pixels left for it. Without text the image takes the
    // whole button.
    const auto image = text.isEmpty() ? bounds : bounds.withWidth (bounds.getHeight());
    const auto textX = image.getRight() + textGap;

    drawToggleImage (g, image.toFloat(), button.getToggleState(), button.findColour (juce::TextButton::buttonColourId),
                     button.getProperties()[LookProperties::isRect]);

    g.setColour (button.findColour (juce::ToggleButton::textColourId));
    g.drawText (fitTextToWidth (text, fonts::name(), (float) (bounds.getWidth() - textX)), bounds.withX (textX),
                juce::Justification::left, false);
}

} // namespace orvanta
