#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The area of an XY pad in which the ball moves, with the line that was drawn for it and that line's two handles.
    It only shows things: the pad listens to its mouse events and tells it what to show.
*/
class XYCanvas : public juce::Component, private juce::MultiTimer
{
public:
    explicit XYCanvas (juce::Colour colour);

    /** Called whenever a line with both of its ends has been drawn or changed. */
    std::function<void (const juce::Path&)> onLineChanged;

    /** The diameter of the ball and of the handles. */
    void setBallSize (float diameter) { ballSize = diameter; }

    /** Proportions run from 0 to 1, rightwards and upwards. */
    void setBallPosition (juce::Point<float> proportions);
    juce::Point<float> getProportionsAt (juce::Point<float> position) const;

    void showMovingBall (bool isMoving);

    /** In the look of the path mode the line is solid, never fades quite away, and has handles. */
    void setPathLook (bool shouldShowPath) { hasPathLook = shouldShowPath; }

    void setStartHandle (juce::Point<float> position);
    void setEndHandle (juce::Point<float> position);
    void clearHandles();
    void fadeLine();

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    class XYHandleComponent : public juce::Component
    {
    public:
        explicit XYHandleComponent (XYCanvas& owner);

        void paint (juce::Graphics&) override;
        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;

        bool isSet = false;

    private:
        XYCanvas& canvas;
        juce::ComponentDragger dragger;
    };

    enum TimerId
    {
        lineFade,
        crosshairFade
    };

    void timerCallback (int timerId) override;

    /** Where the ball's centre can be. */
    juce::Rectangle<float> getTravel() const;

    void placeHandle (XYHandleComponent& handle, juce::Point<float> position);
    void updatePath();
    void paintLine (juce::Graphics&) const;
    void paintCrosshair (juce::Graphics&) const;
    void paintBall (juce::Graphics&) const;

    const juce::Colour padColour;
    XYHandleComponent startHandle { *this }, endHandle { *this };
    juce::Line<float> drawnLine;
    juce::Point<float> ballCentre;
    float ballSize = 8, pathOpacity = 0, crosshairThickness = 0;
    bool hasPathLook = false, isBallMoving = false;
};

} // namespace orvanta
