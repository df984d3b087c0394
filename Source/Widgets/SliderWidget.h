#pragma once

#include "LookAndFeel/TrackSlider.h"
#include "Widgets/CaptionedWidget.h"

namespace orvanta
{

/** What sliders and number boxes share: a slider with the descriptor's range, step, skew and value, each made usable.

    A minimum that is not below the maximum is lowered, and the user is told once the panel has been built. A starting
    value other than 0 is announced to the slider's listeners asynchronously.
*/
class SliderWidget : public CaptionedWidget
{
public:
    /** Shows a value from the instrument, a snapshot or a controller. NaN is ignored. */
    void setValue (double value, juce::NotificationType notification) { slider.setCheckedValue (value, notification); }

    /** Its component name is the descriptor's text, which the look draws as the slider's name. */
    TrackSlider slider;

protected:
    SliderWidget (const OrvantaGUIClass& descriptor, juce::BorderSize<int> captionInsets);

    /** A skew that is not a positive number counts as none. */
    void setSkew (double skew);

private:
    void reportBadRangeLater();
};

} // namespace orvanta
