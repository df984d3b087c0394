#pragma once

#include <juce_events/juce_events.h>
#include <juce_graphics/juce_graphics.h>

namespace orvanta
{

/** The values of an XY pad, and the movement of its ball once the user lets go. Message thread only.

    The processor owns one for each pad, steps it, and turns its change messages into the pad's two parameters, so
    the ball keeps moving while no panel is open. Pixels grow downwards from the canvas's corner; values grow upwards.
*/
class XYPadAutomation : public juce::ChangeBroadcaster, private juce::Timer
{
public:
    enum Mode
    {
        bounce = 0, // off the edges, in the direction of the drawn line
        path = 1    // back and forth along the drawn line
    };

    /** Also moves the values to their minima, without a change message. */
    void setMinMaxValues (float minX, float maxX, float minY, float maxY);

    /** The ball's diameter. Set it before the bounds and the path, which depend on it. */
    void setBallSize (float diameter) { ballSize = diameter; }

    void setBoundsForAutomation (juce::Rectangle<int> canvasBounds);

    /** The line between the handles' centres. It may be replaced while the ball moves. */
    void setBallPath (juce::Path line);

    juce::Point<float> getStartHandle() const;
    juce::Point<float> getEndHandle() const;

    /** Puts the ball at the line's end and sets it going, faster for a longer line. */
    void beginAutomation (int mode);
    void cancelAutomation();
    bool isAutomating() const { return automating; }

    /** The mode of the last beginAutomation(). */
    int getSelectedToggle() const { return selectedToggle; }

    /** Moves the ball one step if it is automated. Sends no message: a timer does, while the ball moves. */
    void update();

    /** Each sends a change message. */
    void setXValue (float value);
    void setYValue (float value);

    float getXValue() const { return x.value; }
    float getYValue() const { return y.value; }

    /** From 0 to about 1. */
    void setSpeedSliderValue (float speed) { speedSliderValue = speed; }
    float getSpeedSliderValue() const { return speedSliderValue; }

    /** The parameter of the x value; y is the next. Kept up to date by the processor. */
    int parameterIndex = 0;

private:
    struct Axis
    {
        float minimum = 0, maximum = 0, value = 0, increment = 0;

        /** How far the ball's corner can travel, in pixels. */
        int extent = 0;

        float toProportion (float pixels) const;
        float getRange() const { return maximum - minimum; }
        void bounceOn (float pixels);
    };

    void timerCallback() override;
    juce::Point<float> getPointAt (float distance) const;
    void moveTo (juce::Point<float> corner);

    Axis x, y;
    juce::Path ballPath;
    float ballSize = 0, speedSliderValue = 0, pathPosition = 0, pathDirection = 1;
    int selectedToggle = bounce;
    bool automating = false;
};

} // namespace orvanta
