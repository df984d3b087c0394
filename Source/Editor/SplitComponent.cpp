/*
 * Divides its area between two panes and a bar. The stored state is where the bar was last put and
 * the size at that moment; the present position is derived from these on each layout. Resizing
 * leaves both untouched, so shrinking and growing back returns the bar to its place. Dragging, or
 * changing the thickness or direction, puts the bar anew.
 */
#include "Editor/SplitComponent.h"

namespace orvanta
{

SplitComponent::SplitComponent (bool vertical) : verticalSplit (vertical)
{
    addAndMakeVisible (splitBar);
}

SplitComponent::SplitComponent (juce::Component& topLeft, juce::Component& bottomRight, bool vertical)
    : SplitComponent (vertical)
{
    fitToParent = false;
    SetTopLeftComponent (topLeft);
    SetBottomRightComponent (bottomRight);
}

void SplitComponent::SetTopLeftComponent (juce::Component& pane)
{
    replacePane (topLeftComponent, pane, 0);
}

void SplitComponent::SetBottomRightComponent (juce::Component& pane)
{
    replacePane (bottomRightComponent, pane, 1);
}

void SplitComponent::replacePane (juce::Component*& slot, juce::Component& pane, int zOrder)
{
    // The old pane is taken out before the new one is added, so setting the same pane again also
    // works. It is only detached, not deleted, and an empty slot is harmless because JUCE ignores
    // a null child here.
    removeChildComponent (std::exchange (slot, &pane));
    addAndMakeVisible (pane, zOrder);
    Layout();
}

int SplitComponent::limitPosition (int position) const
{
    // The lower limit is applied last, so it wins when the bar does not fit: size 5 and thickness
    // 8 give 0, not -3.
    return std::max (0, std::min (position, getSize() - thickness));
}

void SplitComponent::SetSplitBarPosition (int position)
{
    barPosition = limitPosition (position);
    // Recorded together with the position, as gravity counts the change in size from here.
    referenceSize = getSize();
    Layout();
}

int SplitComponent::GetSplitBarPosition() const
{
    // Put at 100 in a size of 400 with gravity 0.5, the bar stands at 150 once the size is 500.
    // Gravity 0 keeps its distance from the left or top, and 1 that from the other side.
    return limitPosition (barPosition + (int) (gravity * (getSize() - referenceSize)));
}

void SplitComponent::SetSplitBarThickness (int newThickness)
{
    const auto position = GetSplitBarPosition();
    // Leaves at least 2 pixels beside the bar, so a size of 100 allows 98. At size 0 the thickness
    // becomes 0, so the component needs its size before this is called.
    thickness = std::max (0, std::min (newThickness, getSize() - 2));
    SetSplitBarPosition (position);
}

void SplitComponent::SetSplitBarGravity (double newGravity)
{
    gravity = std::clamp (newGravity, 0.0, 1.0);
}

void SplitComponent::SetVerticalSplit (bool vertical)
{
    if (vertical == verticalSplit)
        return;

    // Read before the direction changes, because getSize() then switches between width and height.
    // Putting it back limits it to the new size: 300 in an area of 400 by 200 becomes 192 with a
    // bar of 8.
    const auto position = GetSplitBarPosition();
    verticalSplit = vertical;
    splitBar.updateCursor();
    SetSplitBarPosition (position);
}

void SplitComponent::SetFitToParent (bool fit)
{
    fitToParent = fit;
    parentSizeChanged();
}

void SplitComponent::Layout()
{
    auto area = getLocalBounds();
    // Each call cuts a strip off what is left of the area, so the order must be first pane, bar,
    // second pane.
    const auto take = [&] (int size) { return verticalSplit ? area.removeFromLeft (size) : area.removeFromTop (size); };
    const auto topLeft = take (GetSplitBarPosition());

    splitBar.setBounds (take (thickness));

    if (topLeftComponent != nullptr)
        topLeftComponent->setBounds (topLeft);

    if (bottomRightComponent != nullptr)
        bottomRightComponent->setBounds (area);
}

void SplitComponent::resized()
{
    Layout();
}

void SplitComponent::parentSizeChanged()
{
    if (auto* parent = getParentComponent(); parent != nullptr && fitToParent)
        setBounds (parent->getLocalBounds());
}

void SplitComponent::parentHierarchyChanged()
{
    // Fits the component as soon as it gets a parent, without waiting for that parent to be
    // resized.
    parentSizeChanged();
}

//==============================================================================
SplitComponent::SplitBar::SplitBar (SplitComponent& split) : owner (split)
{
    setRepaintsOnMouseActivity (true);
    // Reads the owner while it is still being constructed, which works because splitBar is
    // declared after verticalSplit.
    updateCursor();
}

void SplitComponent::SplitBar::updateCursor()
{
    setMouseCursor (owner.verticalSplit ? juce::MouseCursor::LeftRightResizeCursor
                                        : juce::MouseCursor::UpDownResizeCursor);
}

void SplitComponent::SplitBar::paint (juce::Graphics& g)
{
    getLookAndFeel().drawStretchableLayoutResizerBar (g, getWidth(), getHeight(), owner.verticalSplit, isMouseOver(),
                                                      isMouseButtonDown());
}

void SplitComponent::SplitBar::mouseDown (const juce::MouseEvent&)
{
    dragStartPosition = owner.GetSplitBarPosition();
}

void SplitComponent::SplitBar::mouseDrag (const juce::MouseEvent& event)
{
    // The offset counts from where the mouse went down, so it is added to the position kept then,
    // not to the present one. A press at 100 moved by 30 gives 130, however many events came
    // between.
    const auto offset = event.getOffsetFromDragStart();
    owner.SetSplitBarPosition (dragStartPosition + (owner.verticalSplit ? offset.x : offset.y));
}

} // namespace orvanta
