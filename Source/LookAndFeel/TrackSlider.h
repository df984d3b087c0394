#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Where a look draws the track of a linear slider, along the slider's own x or y axis. */
struct SliderTrack
{
    float start = 0, end = 0;
    bool isVertical = false;

    /** How far beyond either end a press still takes hold. */
    float reach = 0;

    float getLength() const { return end - start; }

    /** The place of a proportion of the range. A vertical track has its maximum at the top. */
    float getPosition (float proportion) const;

    /** The proportion, 0 to 1, that a point of the slider stands for. */
    double getProportion (juce::Point<float> point) const;

    bool isWithinReach (juce::Point<float> point) const;

    /** The part of the slider that the track spans. */
    juce::Rectangle<int> getBoundsIn (const juce::Slider& slider) const;
};

/** The slider to use with either look. In a linear style it follows the mouse along the track that the look draws,
    and ignores a press on its name or beyond the track. Other styles and looks work as for any juce::Slider.
*/
class TrackSlider : public juce::Slider
{
public:
    struct LookAndFeelMethods
    {
        virtual ~LookAndFeelMethods() = default;

        /** Nothing for a style that has no track. */
        virtual std::optional<SliderTrack> getSliderTrack (juce::Slider&) = 0;
    };

    using juce::Slider::Slider;

    /** As setValue(), for a value from outside: NaN, which would make a slider update for ever, is ignored. */
    void setCheckedValue (double newValue, juce::NotificationType notification);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void parentHierarchyChanged() override;

private:
    std::optional<SliderTrack> getTrack();

    bool hasTakenHold = false;
};

} // namespace orvanta
