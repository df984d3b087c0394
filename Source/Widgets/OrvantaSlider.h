#pragma once

#include "Widgets/SliderWidget.h"
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The hslider, vslider and rslider widgets. */
class OrvantaSlider : public SliderWidget, public UpdatableWidget
{
public:
    explicit OrvantaSlider (const OrvantaGUIClass& descriptor);

    /** The colours, the name and the skew. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

private:
    void layOutContent (juce::Rectangle<int> area) override;
};

} // namespace orvanta
