#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A round button with a plus or a minus sign, which acts as soon as it is pressed. */
class ZoomButton final : public juce::Component
{
public:
    enum class Direction
    {
        in,
        out
    };

    static constexpr int diameter = 20;

    /** The button is named "zoomIn" or "zoomOut". */
    explicit ZoomButton (Direction);

    /** Puts a pair of buttons side by side, with the top right corner of the pair at a point. */
    static void placePair (ZoomButton& zoomIn, ZoomButton& zoomOut, juce::Point<int> topRight);

    std::function<void()> onPress;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    const Direction direction;
};

} // namespace orvanta
