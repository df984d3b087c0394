/*
 * Connects the canvas, value displays, toggles and speed slider with a shared automation. Mouse
 * positions become values in moveBallTo(), which sends them to the automation and shows them,
 * while values from outside come in through setXYValues() and are only shown. A right-button drag
 * draws a line that the canvas hands to the automation, and releasing the button sets the ball
 * moving. The constructor and resized() read the automation's state, so a new pad can take up a
 * movement already under way.
 */
#include "Widgets/XYPad/XYPad.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/TextFitting.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;

juce::Colour getToggleColour (const OrvantaGUIClass& descriptor)
{
    const auto colour = descriptor.getColourProp (ids::fontcolour);
    return colour == palette::greyText ? palette::highlight : colour;
}

} // namespace

// The automation must not be null: it is used here and in nearly every handler without a check.
XYPad::XYPad (std::shared_ptr<XYPadAutomation> automationToShow, const OrvantaGUIClass& descriptor)
    : canvas (descriptor.getColourProp (ids::colour)),
      xDisplay (descriptor.getColourProp (ids::colour)),
      yDisplay (descriptor.getColourProp (ids::colour)),
      bounceToggle (false, getToggleColour (descriptor)),
      pathToggle (true, getToggleColour (descriptor)),
      automation (std::move (automationToShow)),
      titleText (descriptor.getStringProp (ids::text)),
      fontColour (descriptor.getColourProp (ids::fontcolour)),
      minimum (descriptor.getNumProp (ids::minx), descriptor.getNumProp (ids::miny)),
      maximum (descriptor.getNumProp (ids::maxx), descriptor.getNumProp (ids::maxy))
{
    juce::Logger::writeToLog ("-----xyPad Constructor-----");

    for (auto* part : std::initializer_list<juce::Component*> { &background, &canvas, &xDisplay, &yDisplay,
                                                                &bounceToggle, &pathToggle, &speedSlider })
        addAndMakeVisible (part);

    const bool followsPath = automation->getSelectedToggle() == XYPadAutomation::path;
    (followsPath ? pathToggle : bounceToggle).setToggleState (true, juce::dontSendNotification);

    canvas.setPathLook (followsPath);
    canvas.showMovingBall (automation->isAutomating());
    // With true, events from the two handles inside the canvas arrive here as well, so mouseDown()
    // has to check which component was hit.
    canvas.addMouseListener (this, true);
    canvas.onLineChanged = [this] (const juce::Path& line) { automation->setBallPath (line); };

    speedSlider.setLookAndFeel (&sliderLookAndFeel);
    speedSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    speedSlider.setColour (juce::Slider::thumbColourId, juce::Colours::white);
    speedSlider.setRange (0, 1, 0.01);
    speedSlider.setCheckedValue (automation->getSpeedSliderValue(), juce::dontSendNotification);
    speedSlider.onValueChange = [this] { automation->setSpeedSliderValue ((float) speedSlider.getValue()); };
    speedSlider.addMouseListener (this, false);
    showSpeedSlider (false);
}

XYPad::~XYPad()
{
    juce::Logger::writeToLog ("XYPad destructor");
}

// Values that arrive while the mouse is held on the canvas are dropped, not kept for later.
void XYPad::setXYValues (float x, float y)
{
    if (! mouseDownOnCanvas)
        displayXYValues ({ x, y });
}

void XYPad::displayXYValues (juce::Point<float> values)
{
    shownValues = values;
    xDisplay.setValue (values.x);
    yDisplay.setValue (values.y);
    // The ball's place is the value's share of the range: 2.5 between 0 and 10 gives 0.25, and so
    // does 7.5 when the range runs from 10 down to 0. An empty range divides by zero, which
    // setBallPosition() turns into a place within the pad.
    canvas.setBallPosition ((values - minimum) / (maximum - minimum));
}

void XYPad::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();

    g.setColour (palette::slate);
    g.fillRoundedRectangle (area, 5);
    g.setColour (palette::greyText.withMultipliedAlpha (0.2f));
    g.drawRoundedRectangle (area.reduced (0.5f), 5, 1);

    const auto titleArea = juce::Rectangle<float>::leftTopRightBottom (
        area.getCentreX(), area.getBottom() - fonts::textHeight - 3, (float) canvas.getRight(), area.getBottom() - 3);

    g.setColour (fontColour);
    g.setFont (fonts::name());

    // There is no room for a title if the canvas ends at or before the middle of the pad.
    if (! titleArea.isEmpty())
        drawTextInBox (g, fitTextToWidth (titleText, g.getCurrentFont(), titleArea.getWidth()), titleArea,
                       juce::Justification::right);
}

void XYPad::resized()
{
    const auto width = getWidth(), height = getHeight();
    const auto toggleWidth = std::min (30, width / 5);
    // A tenth of the width within limits: 120 gives 12, while 50 gives 8 and 400 gives 18.
    const auto ballSize = (float) std::clamp (width / 10, 8, 18);

    bounceToggle.setBounds (5, height - 18, toggleWidth, 15);
    pathToggle.setBounds (toggleWidth + 10, height - 18, toggleWidth, 15);
    xDisplay.setBounds (3, height - 38, width / 2 - 6, 12);
    yDisplay.setBounds (width / 2 + 3, height - 38, width / 2 - 6, 12);
    background.setBounds (getAreaInside (getLocalBounds(), { 5, 5, 40, 5 }));
    canvas.setBounds (background.getBounds());
    speedSlider.setBounds (width * 3 / 10, canvas.getBottom() - 25, width * 4 / 10, 15);

    // The ball size and the canvas bounds must be in place before the handles and the ball are
    // positioned below.
    canvas.setBallSize (ballSize);
    automation->setBallSize (ballSize);
    automation->setBoundsForAutomation (canvas.getBounds());

    if (automation->isAutomating() && automation->getSelectedToggle() == XYPadAutomation::path)
    {
        // Both are read first: setting one redraws the automation's line.
        const auto start = automation->getStartHandle(), end = automation->getEndHandle();
        canvas.setStartHandle (start);
        canvas.setEndHandle (end);
        canvas.fadeLine();
    }

    // The canvas keeps the ball's centre in pixels, so it has to be worked out again from the
    // values for the new size.
    displayXYValues (shownValues);
}

//==============================================================================
void XYPad::mouseEnter (const juce::MouseEvent& event)
{
    showSpeedSlider (event.eventComponent == &speedSlider && automation->isAutomating());
}

// An inactive slider stays faintly visible. Whether it takes clicks depends on the automation
// alone, so that during a movement the pointer can enter it and make it active.
void XYPad::showSpeedSlider (bool isActive)
{
    speedSlider.setEnabled (isActive);
    speedSlider.setAlpha (isActive ? 1.0f : 0.1f);

    // While there is no speed to set, it must not keep the ball from being placed beneath it.
    speedSlider.setInterceptsMouseClicks (automation->isAutomating(), false);
}

void XYPad::mouseDown (const juce::MouseEvent& event)
{
    if (event.eventComponent != &canvas)
        return;

    // The old movement ends before the new gesture starts. The look is set before the start
    // handle, whose visibility depends on it.
    automation->cancelAutomation();
    canvas.setPathLook (pathToggle.getToggleState());
    canvas.clearHandles();
    canvas.showMovingBall (event.mods.isRightButtonDown());

    // The right button starts a line. Any other sets the speed to 0, and the synchronous
    // notification passes that to the automation before the ball is moved.
    if (event.mods.isRightButtonDown())
        canvas.setStartHandle (event.position);
    else
        speedSlider.setValue (0, juce::sendNotificationSync);

    // From here until mouseUp(), setXYValues() has no effect.
    mouseDownOnCanvas = true;
    moveBallTo (event.position);
}

void XYPad::mouseDrag (const juce::MouseEvent& event)
{
    if (! mouseDownOnCanvas)
        return;

    moveBallTo (event.position);

    // The end handle first appears with a drag, so a right click without one reports no line.
    if (event.mods.isRightButtonDown())
        canvas.setEndHandle (event.position);
}

// In a mouseUp event, juce still includes the button just released in the modifiers, so the
// right-button test works here.
void XYPad::mouseUp (const juce::MouseEvent& event)
{
    mouseDownOnCanvas = false;

    // With no line ever drawn, the ball would only jump into a corner.
    if (event.mods.isRightButtonDown() && automation->getStartHandle() != automation->getEndHandle())
    {
        automation->beginAutomation (pathToggle.getToggleState() ? XYPadAutomation::path : XYPadAutomation::bounce);
        speedSlider.setCheckedValue (automation->getSpeedSliderValue(), juce::dontSendNotification);
    }

    canvas.showMovingBall (automation->isAutomating());
    // Starting the automation changes whether the slider may take clicks, so its state is
    // refreshed as if the pointer had just entered.
    mouseEnter (event);
}

// The reverse of displayXYValues(): a proportion of 0.25 between -1 and 1 gives -0.5. A position
// outside the canvas gives a value at the edge of the range.
void XYPad::moveBallTo (juce::Point<float> position)
{
    const auto values = minimum + canvas.getProportionsAt (position) * (maximum - minimum);

    automation->setXValue (values.x);
    automation->setYValue (values.y);
    displayXYValues (values);
}

//==============================================================================
OrvantaXYController::OrvantaXYController (std::shared_ptr<XYPadAutomation> automation,
                                          const OrvantaGUIClass& descriptor)
    : CaptionedWidget (descriptor.getStringProp (ids::name), {}, descriptor.getColourProp (ids::fontcolour),
                       CaptionInsets::display),
      xypad (std::move (automation), descriptor)
{
    addAndMakeVisible (xypad);
}

} // namespace orvanta
