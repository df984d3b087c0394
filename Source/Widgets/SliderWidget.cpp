/*
 * Builds the slider that the derived widgets share, and replaces unusable numbers from the
 * descriptor before JUCE sees them. The range comes first, then the step is checked against it,
 * and the value is set last. A range that had to be lowered is reported through a call queued on
 * the message thread.
 */
#include "Widgets/SliderWidget.h"

#include "Language/OrvantaUtils.h"
#include "Language/SliderRange.h"
#include "LookAndFeel/LookProperties.h"

namespace orvanta
{

SliderWidget::SliderWidget (const OrvantaGUIClass& descriptor, juce::BorderSize<int> captionInsets)
    : CaptionedWidget (descriptor, captionInsets),
      slider (descriptor.getStringProp (OrvantaIDs::text))
{
    const auto [min, max, isLowered] = SliderRange::of (descriptor);

    if (isLowered)
        reportBadRangeLater();

    // Snapping to a step too fine to count would overflow.
    const auto step = findSliderNumber (descriptor, OrvantaIDs::sliderincr);
    // A step that is zero, negative, NaN or at most this fine becomes 0, which JUCE takes as
    // continuous. For a range of 0 to 1 the bound is about 2.2e-16.
    const auto finestStep = (max - min) * std::numeric_limits<double>::epsilon();

    setSkew (descriptor.getDoubleProp (OrvantaIDs::sliderskew));
    slider.setRange (min, max, step > finestStep ? step : 0.0);
    // Must follow setRange, as a slider clips its value to the range it has at that moment.
    slider.setValue (findSliderNumber (descriptor, OrvantaIDs::value), juce::sendNotificationAsync);
    slider.getProperties().set (LookProperties::decimalPlaces, descriptor.getIntProp (OrvantaIDs::decimalplaces));
    addAndMakeVisible (slider);
}

void SliderWidget::setSkew (double skew)
{
    // 1 is a linear slider. Below 1 the low values get more of the travel: with a range of 0 to 1,
    // a skew of 0.5 puts 0.25 in the middle.
    const auto usable = std::isfinite (skew) && skew > 0 ? skew : 1.0;

    if (usable != slider.getSkewFactor())
    {
        slider.setSkewFactor (usable);
        slider.repaint();
    }
}

void SliderWidget::reportBadRangeLater()
{
    // Only after the build does the widget have the panel's look to show the box in.
    juce::MessageManager::callAsync (
        [widget = SafePointer<juce::Component> (this)]
        {
            // The widget may be deleted before the queued call runs; the safe pointer is then null
            // and no box appears.
            if (widget != nullptr)
                OrvantaUtils::showMessageLater ("Your min value is the same or greater than your max value.\n"
                                                "Orvanta will now reduce your min value so that it falls into range",
                                                &widget->getLookAndFeel());
        });
}

} // namespace orvanta
