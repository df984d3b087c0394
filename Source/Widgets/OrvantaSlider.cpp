/*
 * Chooses between a rotary and a linear slider and colours it. The base class has already set the
 * range, the step and the value when this constructor picks the style and the text box, which stay
 * fixed. The colours, the name and the skew go through applyProperties, at construction as well as
 * on later updates.
 */
#include "Widgets/OrvantaSlider.h"

namespace orvanta
{

OrvantaSlider::OrvantaSlider (const OrvantaGUIClass& descriptor) : SliderWidget (descriptor, CaptionInsets::slider)
{
    const auto kind = descriptor.getStringProp (OrvantaIDs::kind);

    // Tested first, so a kind that holds both "rotary" and "vertical" is rotary. The match is
    // case-sensitive, and a kind with neither word gives a horizontal slider.
    if (kind.contains ("rotary"))
    {
        // JUCE's default travel is kept: were it not to stop at the ends, a drag past zero would jump to full level.
        slider.setSliderStyle (juce::Slider::RotaryVerticalDrag);
        getProperties().set (OrvantaIDs::type, OrvantaIDs::rslider);
    }
    else
    {
        slider.setSliderStyle (kind.contains ("vertical") ? juce::Slider::LinearVertical
                                                          : juce::Slider::LinearHorizontal);
        slider.setScrollWheelEnabled (false);
    }

    if (descriptor.getIntProp (OrvantaIDs::textbox) < 1)
        slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);

    applyProperties (descriptor);
}

void OrvantaSlider::applyProperties (const OrvantaGUIClass& descriptor)
{
    slider.setColour (juce::Slider::rotarySliderFillColourId, descriptor.getColourProp (OrvantaIDs::colour));
    slider.setColour (juce::Slider::thumbColourId, descriptor.getColourProp (OrvantaIDs::colour));
    slider.setColour (juce::Slider::textBoxTextColourId, descriptor.getColourProp (OrvantaIDs::fontcolour));
    slider.setColour (juce::Slider::trackColourId, descriptor.getColourProp (OrvantaIDs::trackercolour));
    slider.setName (descriptor.getStringProp (OrvantaIDs::text));
    setSkew (descriptor.getDoubleProp (OrvantaIDs::sliderskew));
    // Needed although setSkew repaints too, as that does so only if the skew has changed.
    slider.repaint();
}

void OrvantaSlider::layOutContent (juce::Rectangle<int> area)
{
    // A captioned rotary gets a square as high as the area, centred on the whole widget: at a
    // width of 100 and an area height of 60, it runs from x = 20 to 80.
    if (hasCaption() && slider.isRotary())
        area = area.withWidth (area.getHeight()).withX (getWidth() / 2 - area.getHeight() / 2);

    slider.setBounds (area);
}

} // namespace orvanta
