/*
 * Limits a widget's corner to the panel minus the grip, while keepInside heeds the panel alone.
 */
#include "Designer/Text/PanelArea.h"

namespace orvanta::designer
{

bool PanelArea::reaches (juce::Point<int> corner) const
{
    return panel.contains (corner) && ! grip.contains (corner);
}

int PanelArea::getLastLeft (int top) const
{
    // Right edges are exclusive: a grip from x 384 gives 383; an empty grip matches no top.
    return top >= grip.getY() && top < grip.getBottom() ? grip.getX() - 1 : panel.getRight() - 1;
}

int PanelArea::getLastTop (int left) const
{
    return left >= grip.getX() && left < grip.getRight() ? grip.getY() - 1 : panel.getBottom() - 1;
}

juce::Rectangle<int> PanelArea::keepInside (juce::Rectangle<int> bounds) const
{
    // The max comes last, so 500 wide on a panel of 400 gives 0, not -100.
    return bounds.withPosition (
        std::max (panel.getX(), std::min (bounds.getX(), panel.getRight() - bounds.getWidth())),
        std::max (panel.getY(), std::min (bounds.getY(), panel.getBottom() - bounds.getHeight())));
}

} // namespace orvanta::designer
