#pragma once

#include "Widgets/SliderWidget.h"

namespace orvanta
{

/** The numberbox widget: a value that is dragged up and down or typed, under an optional label. */
class OrvantaNumberBox : public SliderWidget
{
public:
    explicit OrvantaNumberBox (const OrvantaGUIClass& descriptor);

    juce::Label label;

private:
    void layOutContent (juce::Rectangle<int> area) override;
};

} // namespace orvanta
