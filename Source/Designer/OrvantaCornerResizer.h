#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The grip with which the author sizes the form in edit mode. It keeps to its parent's bottom right corner. */
class OrvantaCornerResizer final : public juce::ResizableCornerComponent
{
public:
    /** Becomes a hidden child of the editor. */
    OrvantaCornerResizer (juce::Component& editor, juce::ComponentBoundsConstrainer& limits)
        : ResizableCornerComponent (&editor, &limits)
    {
        editor.addChildComponent (this);
        parentSizeChanged();
    }

    std::function<void()> onRelease;

    void mouseUp (const juce::MouseEvent&) override { onRelease(); }

    void parentSizeChanged() override
    {
        constexpr int side = 16;
        setBounds (getParentWidth() - side, getParentHeight() - side, side, side);
    }
};

} // namespace orvanta
