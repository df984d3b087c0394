#pragma once

#include "Host/XYPadAutomation.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"
#include "Widgets/CaptionedWidget.h"
#include "Widgets/XYPad/XYCanvas.h"
#include "Widgets/XYPad/XYPadParts.h"

namespace orvanta
{

/** A ball whose place gives two values. The left button places it; a line drawn with the right button sets it moving.

    It is a view of its automation, through which it sends its values, and which moves on when the pad is deleted.
*/
class XYPad : public juce::Component
{
    // Declared first, to outlive the slider.
    OrvantaLookAndFeelBasic sliderLookAndFeel;

public:
    XYPad (std::shared_ptr<XYPadAutomation> automation, const OrvantaGUIClass& descriptor);
    ~XYPad() override;

    /** Shows values from outside, unless the user is holding the ball. */
    void setXYValues (float x, float y);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    XYCanvas canvas;
    XYValueDisplay xDisplay, yDisplay;
    XYToggle bounceToggle, pathToggle;
    TrackSlider speedSlider { "Speed" };

private:
    void moveBallTo (juce::Point<float> position);
    void displayXYValues (juce::Point<float> values);
    void showSpeedSlider (bool isActive);

    const std::shared_ptr<XYPadAutomation> automation;
    const juce::String titleText;
    const juce::Colour fontColour;

    /** The values at the bottom left and at the top right, and those on show. */
    const juce::Point<float> minimum, maximum;
    juce::Point<float> shownValues;

    XYCanvasBackground background;
    bool mouseDownOnCanvas = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XYPad)
};

/** The xypad widget. Its caption frame never shows. */
class OrvantaXYController : public CaptionedWidget
{
public:
    OrvantaXYController (std::shared_ptr<XYPadAutomation> automation, const OrvantaGUIClass& descriptor);

    XYPad xypad;

private:
    void layOutContent (juce::Rectangle<int> area) override { xypad.setBounds (area); }
};

} // namespace orvanta
