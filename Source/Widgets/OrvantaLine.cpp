/*
 * Fills a rounded bar with its colour, then covers all but the last pixel column and row with the
 * panel's colour, at 70 per cent opacity.
 */
#include "Widgets/OrvantaLine.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{

OrvantaLine::OrvantaLine (const juce::String& colourText) : colour (juce::Colour::fromString (colourText))
{
    setAlpha (0.7f);
}

void OrvantaLine::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (colour);
    g.fillRoundedRectangle (area, 1.0f);
    g.setColour (palette::panel);
    g.fillRoundedRectangle (area.withTrimmedRight (1).withTrimmedBottom (1), 1.0f);
}

} // namespace orvanta
