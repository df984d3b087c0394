/*
 * Draws a round zoom button from plain shapes, runs its callback on mouse down, and sets a pair of
 * such buttons side by side.
 */
#include "Widgets/ZoomButton.h"

namespace orvanta
{

ZoomButton::ZoomButton (Direction zoomDirection)
    : Component (zoomDirection == Direction::in ? "zoomIn" : "zoomOut"),
      direction (zoomDirection)
{
    setSize (diameter, diameter);
}

void ZoomButton::placePair (ZoomButton& zoomIn, ZoomButton& zoomOut, juce::Point<int> topRight)
{
    constexpr int gap = 3;

    // zoomOut goes first, because zoomIn is placed from its left edge: with topRight.x at 100,
    // zoomOut spans 80 to 100 and zoomIn 57 to 77.
    zoomOut.setTopRightPosition (topRight.x, topRight.y);
    zoomIn.setTopRightPosition (zoomOut.getX() - gap, topRight.y);
}

void ZoomButton::paint (juce::Graphics& g)
{
    constexpr float cornerSize = 2.0f;
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colours::white.withAlpha (0.8f));
    g.fillEllipse (area);

    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (area.getProportion<float> ({ 0.18f, 0.4f, 0.65f, 0.25f }), cornerSize);

    if (direction == Direction::in)
        g.fillRoundedRectangle (area.getProportion<float> ({ 0.38f, 0.2f, 0.25f, 0.65f }), cornerSize);
}

void ZoomButton::mouseDown (const juce::MouseEvent&)
{
    if (onPress != nullptr)
        onPress();
}

} // namespace orvanta
