#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The grip with which the author sizes the form in edit mode. */
class OrvantaCornerResizer final : public juce::ResizableCornerComponent
{
public:
    using ResizableCornerComponent::ResizableCornerComponent;

    /** Takes the window's bottom right corner, where it covers the window's own grip. */
    void showIn (juce::Component& window)
    {
        setAlwaysOnTop (true);
        window.addAndMakeVisible (this);
        toFront (false);
        parentSizeChanged();
    }

    std::function<void()> onRelease;

    void mouseUp (const juce::MouseEvent&) override { onRelease(); }

    void parentSizeChanged() override
    {
        constexpr int side = 18;
        setBounds (getParentWidth() - side, getParentHeight() - side, side, side);
    }
};

} // namespace orvanta
