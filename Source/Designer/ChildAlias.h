#pragma once

#include "Designer/Text/GuiEdits.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

class ComponentLayoutEditor;

/** The frame that stands in for one widget in edit mode: it is picked, dragged and resized, and its widget follows.
    A widget too small to pick gets a larger frame, which it keeps only when it is resized. It changes no text.
    Message thread only.
*/
class ChildAlias final : public juce::Component
{
public:
    enum class Interest
    {
        none,
        selected,
        current
    };

    /** The line of a component that the text does not describe. */
    static constexpr int noLine = -99;

    ChildAlias (ComponentLayoutEditor& overlay, juce::Component& widget);

    int getLineNumber() const { return lineNumber; }
    Interest getInterest() const { return interest; }
    void setInterest (Interest);

    /** Notes where the widget and its children stand at a press. */
    void beginGesture();

    /** Where it stood at the press. */
    juce::Rectangle<int> getStartBounds() const { return startBounds; }

    /** The distance, changed as little as puts it on even pixels. */
    juce::Point<int> snapToGrid (juce::Point<int> distance) const;

    /** Moves by that distance from where it stood at the press. */
    void moveBy (juce::Point<int> distance);

    /** Adds what has changed since the press: its widget's bounds, and those of the children that were scaled. */
    void addChanges (std::vector<designer::Placement>&) const;

    /** Whether it has been moved or resized since the press, if only there and back. */
    bool wasHandled() const { return handled; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    void applyToTarget();
    void restack (juce::Component&) const;

    ComponentLayoutEditor& overlay;
    const SafePointer<juce::Component> target;
    const int lineNumber;
    const bool isContainer;

    Interest interest = Interest::none;
    bool handled = false, isResizing = false;
    juce::Rectangle<int> startBounds, targetStartBounds;

    struct Child
    {
        SafePointer<juce::Component> widget;
        juce::Rectangle<int> startBounds;
    };

    std::vector<Child> children;

    juce::ComponentBoundsConstrainer resizeConstrainer;
    juce::ResizableBorderComponent resizer { this, &resizeConstrainer };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChildAlias)
};

} // namespace orvanta
