#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

class Table;

/** A breakpoint of a Table's envelope: the middle of a dot, or the left edge of a cell. The table hears of a drag when
   it ends.
*/
class OrvantaEnvelopeHandleComponent final : public juce::Component
{
public:
    static constexpr int thickness = 8;

    OrvantaEnvelopeHandleComponent (Table& owner, juce::Colour colour, bool isRectangle);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Set for a handle that moves only up and down. */
    bool isFixed = false;

    /** The index and the value in the table that a handle made from it stands for, each until the user moves the
        handle that way. Pixels alone would shift both.
    */
    std::optional<int> tableIndex;
    std::optional<double> tableValue;

private:
    void showMenu();

    Table& table;
    const juce::Colour colour;
    const bool isRectangle;

    /** Where the drag began, and where in the table the pointer was then. */
    juce::Point<int> dragStart, pointerStart;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaEnvelopeHandleComponent)
};

} // namespace orvanta
