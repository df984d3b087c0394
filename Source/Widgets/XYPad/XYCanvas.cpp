/*
 * Draws an XY pad's ball, crosshair and line, and converts between positions and proportions.
 * Placing or dragging a handle ends in updatePath(), which rebuilds the line and reports it once
 * both ends are set. Two timers share one callback, lowering the line's opacity and the
 * crosshair's thickness that paint() reads. The bounds and the ball size have to be set before the
 * ball or a handle is placed, because the pixel positions are worked out from them at that moment.
 */
#include "Widgets/XYPad/XYCanvas.h"

#include "Widgets/XYPad/XYPadParts.h"

namespace orvanta
{
namespace
{

constexpr float fadeStep = 0.1f;

juce::Rectangle<float> disc (juce::Point<float> centre, float diameter)
{
    return juce::Rectangle (diameter, diameter).withCentre (centre);
}

} // namespace

XYCanvas::XYHandleComponent::XYHandleComponent (XYCanvas& owner) : canvas (owner)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void XYCanvas::XYHandleComponent::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (juce::Colours::cornflowerblue.withAlpha (0.5f));
    g.fillEllipse (disc (area.getCentre(), area.getWidth() / 2));
    g.setColour (juce::Colours::aqua.withMultipliedSaturation (0.5f));
    g.fillEllipse (disc (area.getCentre(), area.getWidth() / 5));
}

void XYCanvas::XYHandleComponent::mouseDown (const juce::MouseEvent& event)
{
    dragger.startDraggingComponent (this, event);
}

void XYCanvas::XYHandleComponent::mouseDrag (const juce::MouseEvent& event)
{
    juce::ComponentBoundsConstrainer wholeInside;
    // Asking for the full height and width to stay visible on every side keeps the whole handle
    // within the canvas.
    wholeInside.setMinimumOnscreenAmounts (getHeight(), getWidth(), getHeight(), getWidth());
    dragger.dragComponent (this, event, &wholeInside);
    canvas.updatePath();
}

//==============================================================================
XYCanvas::XYCanvas (juce::Colour colour) : padColour (colour)
{
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
    addChildComponent (startHandle);
    addChildComponent (endHandle);
}

// Half a ball is taken off each side, so the ball never sticks out: a ball of 18 in a canvas 200
// wide has its centre between 9 and 191.
juce::Rectangle<float> XYCanvas::getTravel() const
{
    return getLocalBounds().toFloat().reduced (ballSize / 2);
}

void XYCanvas::setBallPosition (juce::Point<float> proportions)
{
    // A pad whose minimum equals its maximum can divide 0 by 0. std::clamp would let that NaN
    // through, so it becomes 0 first.
    const auto held = [] (float proportion)
    { return std::isnan (proportion) ? 0.0f : std::clamp (proportion, 0.0f, 1.0f); };
    const auto centre = getTravel().getRelativePoint (held (proportions.x), 1 - held (proportions.y));

    if (std::exchange (ballCentre, centre) != centre)
        repaint();
}

// The inverse of setBallPosition(), with y flipped likewise. With a travel from 9 to 191, x 100
// gives 91 / 182 = 0.5. Positions outside count as the nearest edge, and the lower limit of 1
// avoids dividing by zero when the canvas is no larger than the ball.
juce::Point<float> XYCanvas::getProportionsAt (juce::Point<float> position) const
{
    const auto travel = getTravel();
    const auto offset = travel.getConstrainedPoint (position) - travel.getPosition();
    return { offset.x / std::max (travel.getWidth(), 1.0f), 1 - offset.y / std::max (travel.getHeight(), 1.0f) };
}

void XYCanvas::showMovingBall (bool isMoving)
{
    isBallMoving = isMoving;
    repaint();
}

//==============================================================================
void XYCanvas::setStartHandle (juce::Point<float> position)
{
    placeHandle (startHandle, position);
}

void XYCanvas::setEndHandle (juce::Point<float> position)
{
    // A line being drawn shows at full strength until fadeLine() starts its timer.
    pathOpacity = 1;
    placeHandle (endHandle, position);
}

void XYCanvas::placeHandle (XYHandleComponent& handle, juce::Point<float> position)
{
    handle.setBounds (disc (getTravel().getConstrainedPoint (position), ballSize).toNearestInt());
    handle.setVisible (hasPathLook);
    // Kept apart from visibility: outside the path look the handles are hidden, but still mark the
    // ends of the line.
    handle.isSet = true;
    updatePath();
}

void XYCanvas::clearHandles()
{
    for (auto* handle : { &startHandle, &endHandle })
    {
        handle->isSet = false;
        handle->setVisible (false);
    }

    updatePath();
}

void XYCanvas::updatePath()
{
    // Cleared first, so that no old line stays on show while an end is missing. The listener isn't
    // told of the clearing.
    drawnLine = {};
    repaint();

    if (! startHandle.isSet || ! endHandle.isSet)
        return;

    drawnLine = { startHandle.getBounds().toFloat().getCentre(), endHandle.getBounds().toFloat().getCentre() };

    juce::Path path;
    path.startNewSubPath (drawnLine.getStart());
    path.lineTo (drawnLine.getEnd());
    juce::NullCheckedInvocation::invoke (onLineChanged, path);
}

//==============================================================================
void XYCanvas::mouseDown (const juce::MouseEvent&)
{
    stopTimer (lineFade);
    stopTimer (crosshairFade);
    setMouseCursor (juce::MouseCursor::NoCursor);
    crosshairThickness = 0.5f;
    repaint();
}

void XYCanvas::mouseUp (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
    fadeLine();
    startTimer (crosshairFade, 250);
}

void XYCanvas::fadeLine()
{
    startTimer (lineFade, 150);
}

// At 0.1 a tick, the crosshair goes from 0.5 to nothing in about 1.25 seconds, and a full line in
// the path look reaches 0.4 in about 0.9.
void XYCanvas::timerCallback (int timerId)
{
    auto& fading = timerId == lineFade ? pathOpacity : crosshairThickness;
    const auto floor = timerId == lineFade && hasPathLook ? 0.4f : 0.0f;

    fading = std::max (fading - fadeStep, floor);
    repaint();

    // The comparison can be exact because std::max returns the floor itself once the value would
    // pass it.
    if (fading == floor)
        stopTimer (timerId);
}

//==============================================================================
void XYCanvas::paint (juce::Graphics& g)
{
    if (drawnLine.getLength() > 0 && pathOpacity > 0)
        paintLine (g);

    if (crosshairThickness > 0)
        paintCrosshair (g);

    paintBall (g);
}

void XYCanvas::paintLine (juce::Graphics& g) const
{
    const auto colour = padColour.withMultipliedSaturation (5).withMultipliedAlpha (pathOpacity);

    // Outside the path look, the line starts transparent and gains colour towards its end, which
    // shows its direction.
    g.setGradientFill ({ hasPathLook ? colour : juce::Colours::transparentBlack, drawnLine.getStart(), colour,
                         drawnLine.getEnd(), false });
    g.drawLine (drawnLine, 1 + pathOpacity);
}

void XYCanvas::paintCrosshair (juce::Graphics& g) const
{
    const auto size = getLocalBounds().toFloat().getBottomRight();

    // Each line is brightest where it crosses the ball: with the ball at x 50 of 200, the
    // horizontal one peaks at 0.25.
    for (const auto& line : { juce::Line (ballCentre.withY (0), ballCentre.withY (size.y)),
                              juce::Line (ballCentre.withX (0), ballCentre.withX (size.x)) })
        drawFadingLine (g, line, padColour, line.findNearestProportionalPositionTo (ballCentre), crosshairThickness);
}

void XYCanvas::paintBall (juce::Graphics& g) const
{
    const auto area = disc (ballCentre, ballSize);

    if (! isBallMoving)
    {
        g.setColour (padColour);
        g.fillEllipse (area);
        return;
    }

    // The ring is a little smaller than the plain ball, to leave room for its shadow.
    constexpr float shadow = 0.12f;
    // Ring and shadow together fill the ball's diameter: 18 / 1.12 is about 16.07, and the
    // shadow's offset adds the other 1.93.
    const auto size = ballSize / (1 + shadow);
    const auto centre = area.getPosition().translated (size / 2, size / 2);

    g.setColour (juce::Colours::black);
    g.fillEllipse (disc (centre.translated (shadow * size, shadow * size), size));
    g.setColour (padColour.withAlpha (0.5f));
    g.fillEllipse (disc (centre, 0.4f * size));
    g.setColour (padColour.withMultipliedSaturation (5));
    // The stroke is centred on its ellipse, so a diameter of 0.9 and a thickness of 0.1 reach
    // exactly to the full size.
    g.drawEllipse (disc (centre, 0.9f * size), 0.1f * size);
}

} // namespace orvanta
