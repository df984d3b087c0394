#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Two panes, which it does not own, and a draggable bar between them.

    A vertical split has its panes side by side. Positions and thicknesses run across the bar, and are limited to
    what fits.
*/
class SplitComponent : public juce::Component
{
public:
    /** Starts without panes, and fitted to its parent. */
    explicit SplitComponent (bool vertical);
    SplitComponent (juce::Component& topLeft, juce::Component& bottomRight, bool vertical);

    void SetTopLeftComponent (juce::Component& pane);
    void SetBottomRightComponent (juce::Component& pane);

    void SetSplitBarPosition (int position);
    int GetSplitBarPosition() const;

    void SetSplitBarThickness (int newThickness);
    int GetSplitBarThickness() const { return thickness; }

    /** The share of a change in size, from 0 to 1, by which the bar moves from where it was last put. */
    void SetSplitBarGravity (double newGravity);
    double GetSplitBarGravity() const { return gravity; }

    void SetVerticalSplit (bool vertical);
    bool IsVerticalSplit() const { return verticalSplit; }

    void SetFitToParent (bool fit);
    bool GetFitToParent() const { return fitToParent; }

    /** Places the bar, and the panes around it. */
    void Layout();

    void resized() override;
    void parentSizeChanged() override;
    void parentHierarchyChanged() override;

private:
    class SplitBar : public juce::Component
    {
    public:
        explicit SplitBar (SplitComponent& split);

        void updateCursor();

        void paint (juce::Graphics& g) override;
        void mouseDown (const juce::MouseEvent& event) override;
        void mouseDrag (const juce::MouseEvent& event) override;

    private:
        SplitComponent& owner;
        int dragStartPosition = 0;
    };

    int getSize() const { return verticalSplit ? getWidth() : getHeight(); }
    int limitPosition (int position) const;
    void replacePane (juce::Component*& slot, juce::Component& pane, int zOrder);

    bool verticalSplit;
    bool fitToParent = true;
    juce::Component* topLeftComponent = nullptr;
    juce::Component* bottomRightComponent = nullptr;
    double gravity = 0.0;
    int thickness = 8;

    /** Where the bar was last put, and the size at that time. */
    int barPosition = 0, referenceSize = 0;

    SplitBar splitBar { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SplitComponent)
};

} // namespace orvanta
