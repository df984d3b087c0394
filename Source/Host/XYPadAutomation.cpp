/*
 * Turns a drawn line into two changing values, by mapping the pixel position of the ball's
 * top-left corner to a share of each axis's range. Ball size, bounds and path come first;
 * beginAutomation() then puts the ball at the line's end, and update() advances it step by step.
 * The timer moves nothing: it only announces whatever values the last steps left.
 */
#include "Host/XYPadAutomation.h"

#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

constexpr int timerInterval = 50;
constexpr float pixelsPerStep = 10; // at a speed of 1

} // namespace

float XYPadAutomation::Axis::toProportion (float pixels) const
{
    return extent > 0 ? pixels / (float) extent : 0.0f;
}

// In a range of 0 to 1, a value of 0.95 with an increment of 0.01 and 10 pixels reaches 1.05, is
// clipped to 1, and the increment turns to -0.01. Range::between() sorts the ends, so the minimum
// may lie above the maximum.
void XYPadAutomation::Axis::bounceOn (float pixels)
{
    const auto range = juce::Range<float>::between (minimum, maximum);
    value += increment * pixels;

    if (value <= range.getStart() || value >= range.getEnd())
    {
        value = range.clipValue (value);
        increment = -increment;
    }
}

void XYPadAutomation::setMinMaxValues (float minX, float maxX, float minY, float maxY)
{
    x.value = x.minimum = minX;
    y.value = y.minimum = minY;
    x.maximum = maxX;
    y.maximum = maxY;
}

void XYPadAutomation::setBoundsForAutomation (juce::Rectangle<int> canvasBounds)
{
    x.extent = platform::truncateToInt ((float) canvasBounds.getWidth() - ballSize);
    y.extent = platform::truncateToInt ((float) canvasBounds.getHeight() - ballSize);
}

void XYPadAutomation::setBallPath (juce::Path line)
{
    line.applyTransform (juce::AffineTransform::translation (-ballSize / 2, -ballSize / 2));
    ballPath = std::move (line);
}

juce::Point<float> XYPadAutomation::getStartHandle() const
{
    return getPointAt (0).translated (ballSize / 2, ballSize / 2);
}

juce::Point<float> XYPadAutomation::getEndHandle() const
{
    return getPointAt (ballPath.getLength()).translated (ballSize / 2, ballSize / 2);
}

void XYPadAutomation::beginAutomation (int mode)
{
    selectedToggle = mode;
    pathPosition = ballPath.getLength();

    const auto diagonal = std::trunc (std::hypot ((float) x.extent, (float) y.extent));
    // A line of 100 pixels on a diagonal of 500 gives 0.2, hence 2 pixels in each update().
    speedSliderValue = diagonal > 0 ? pathPosition / diagonal : 0.0f;

    if (mode == bounce)
    {
        // The line's first pixel gives the direction; y is negated because its pixels grow
        // downwards.
        const auto firstPixel = getPointAt (1) - getPointAt (0);
        x.increment = x.toProportion (firstPixel.x) * x.getRange();
        y.increment = -y.toProportion (firstPixel.y) * y.getRange();
    }

    moveTo (getPointAt (pathPosition));
    startTimer (timerInterval);
    automating = true;
}

void XYPadAutomation::cancelAutomation()
{
    stopTimer();
    automating = false;
    x.increment = y.increment = 0;
}

void XYPadAutomation::update()
{
    if (! automating)
        return;

    const auto pixels = pixelsPerStep * speedSliderValue;

    if (selectedToggle == bounce)
    {
        x.bounceOn (pixels);
        y.bounceOn (pixels);
        return;
    }

    moveTo (getPointAt (pathPosition));
    pathPosition += pixels * pathDirection;

    // A shorter line set during the movement can leave the position past its end; the clamp covers
    // that as well as the normal turn.
    if (const auto length = ballPath.getLength(); pathPosition > length || pathPosition < 0)
    {
        pathPosition = juce::jlimit (0.0f, length, pathPosition);
        pathDirection = -pathDirection;
    }
}

void XYPadAutomation::setXValue (float value)
{
    x.value = value;
    sendChangeMessage();
}

void XYPadAutomation::setYValue (float value)
{
    y.value = value;
    sendChangeMessage();
}

void XYPadAutomation::timerCallback()
{
    sendChangeMessage();
}

juce::Point<float> XYPadAutomation::getPointAt (float distance) const
{
    // JUCE divides by the length of a line, which is 0 when both handles lie on one spot.
    return ballPath.getLength() > 0 ? ballPath.getPointAlongPath (distance) : ballPath.getCurrentPosition();
}

void XYPadAutomation::moveTo (juce::Point<float> corner)
{
    // With no room to travel the proportion is 0, which gives the minimum of x but the maximum of
    // y.
    x.value = x.toProportion (corner.x) * x.getRange() + x.minimum;
    y.value = (1 - y.toProportion (corner.y)) * y.getRange() + y.minimum;
}

} // namespace orvanta
