#pragma once

#include "LookAndFeel/TrackSlider.h"
#include "Platform/QuietCaret.h"

namespace orvanta
{

/** The plain second look: flat sliders, buttons and labels for secondary windows and controls.

    It is owned and installed like OrvantaLookAndFeel. Every linear slider is drawn as a horizontal one, and painting
    it gives it a read-only value box on its right; use a TrackSlider. Message thread only.
*/
class OrvantaLookAndFeelBasic final : public platform::WithQuietCaret<juce::LookAndFeel_V2>,
                                      public TrackSlider::LookAndFeelMethods
{
public:
    OrvantaLookAndFeelBasic();

    std::optional<SliderTrack> getSliderTrack (juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    void drawLinearSliderBackground (juce::Graphics&, int, int, int, int, float, float, float,
                                     juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int, int, int, int, float, float, float, juce::Slider::SliderStyle,
                                juce::Slider&) override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int, int, int, int, bool, int, int, bool, bool) override;

    void drawPopupMenuBackground (juce::Graphics&, int, int) override;
    void drawMenuBarBackground (juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override;
    void drawMenuBarItem (juce::Graphics&, int, int, int, const juce::String&, bool, bool, bool,
                          juce::MenuBarComponent&) override;

    void drawResizableWindowBorder (juce::Graphics&, int, int, const juce::BorderSize<int>&,
                                    juce::ResizableWindow&) override;
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int, int, int, int, const juce::Image*,
                                     bool) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaLookAndFeelBasic)
};

} // namespace orvanta
