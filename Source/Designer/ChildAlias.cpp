/*
 * Keeps a frame and its widget in step through one gesture. A press goes to the overlay, which has
 * beginGesture() note all bounds. A drag comes back through moveBy(), while a pull on the border
 * changes the frame and so reaches resized(). Both lead to applyToTarget(), which works from the
 * noted bounds, not the latest ones, so that rounding does not add up. At the release the overlay
 * collects the differences with addChanges().
 */
#include "Designer/ChildAlias.h"

#include "Designer/ComponentLayoutEditor.h"
#include "Platform/Numbers.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaImage.h"

namespace orvanta
{
namespace
{

constexpr int gridSize = 2;

// A widget narrower or lower than this, even one that the text makes less than a pixel, still gets a frame to pick.
constexpr int smallestFrame = 6;

// Only the size grows, so frame and widget share their top left corner: a widget of 3 by 20 gets a
// frame of 6 by 20.
juce::Rectangle<int> getFrameFor (juce::Rectangle<int> widget)
{
    return widget.withSize (std::max (widget.getWidth(), smallestFrame), std::max (widget.getHeight(), smallestFrame));
}

int lineOf (const juce::Component& widget)
{
    return widget.getProperties().getWithDefault (OrvantaIDs::lineNumber, ChildAlias::noLine);
}

// Multiplies as a double, since the product of two large ints could overflow. A length of 50 in a
// whole that grows from 200 to 300 becomes 75. An old whole of 0 counts as 1, so nothing is
// divided by zero.
int scaled (int length, int newWhole, int oldWhole)
{
    return platform::truncateToInt ((double) length * newWhole / std::max (1, oldWhole),
                                    OrvantaGUIClass::largestCoordinate);
}

} // namespace

ChildAlias::ChildAlias (ComponentLayoutEditor& owner, juce::Component& widget)
    : overlay (owner),
      target (&widget),
      lineNumber (lineOf (widget)),
      isContainer (dynamic_cast<OrvantaGroupbox*> (&widget) != nullptr
                   || dynamic_cast<OrvantaImage*> (&widget) != nullptr)
{
    // Amounts beyond the frame's own size make the constrainer keep all of it within the parent.
    constexpr int all = 2 * OrvantaGUIClass::largestCoordinate;
    resizeConstrainer.setMinimumSize (std::max (2, widget.getWidth() / 10), std::max (2, widget.getHeight() / 10));
    resizeConstrainer.setMinimumOnscreenAmounts (all, all, all, all);

    addAndMakeVisible (resizer);
    // The resizer takes the mouse along the border. Listening to it brings those presses here too,
    // where mouseDown() tells them apart by their component.
    resizer.addMouseListener (this, false);
    setBounds (getFrameFor (widget.getBounds()));
}

void ChildAlias::setInterest (Interest newInterest)
{
    if (std::exchange (interest, newInterest) != newInterest)
        repaint();
}

void ChildAlias::beginGesture()
{
    handled = false;
    startBounds = getBounds();
    children.clear();

    if (target == nullptr)
        return;

    targetStartBounds = target->getBounds();

    // Children without a line are left out: there is no text to write their bounds to, so they are
    // neither scaled nor reported.
    for (auto* child : target->getChildren())
        if (lineOf (*child) != noLine)
            children.push_back ({ child, child->getBounds() });
}

juce::Point<int> ChildAlias::snapToGrid (juce::Point<int> distance) const
{
    // Rounds the position reached, not the distance: from x 13, a distance of 4 leads to 17, which
    // becomes 16, so 3 is returned.
    return (startBounds.getPosition() + distance) / gridSize * gridSize - startBounds.getPosition();
}

void ChildAlias::moveBy (juce::Point<int> distance)
{
    setTopLeftPosition (startBounds.getPosition() + distance);
    // A move keeps the size, so resized() is not called and the widget must be brought along here.
    applyToTarget();
}

void ChildAlias::applyToTarget()
{
    if (target == nullptr)
        return;

    // Only the first change in a gesture restacks, so a mere click leaves the widget's place in
    // the order alone.
    if (! std::exchange (handled, true))
    {
        restack (*target);
        restack (*this);
    }

    // A move keeps the widget's own size, which its frame may exceed.
    target->setBounds (isResizing ? getBounds() : getBounds().withSize (target->getWidth(), target->getHeight()));

    // Pulled by its right or bottom edge, a container takes its children along.
    const auto size = getPosition() == startBounds.getPosition() ? getBounds() : startBounds;
    // If the top left corner has moved, size is startBounds and the children keep their bounds,
    // which are relative to the container. If the container is pulled from 200 to 300 wide, a
    // child at x 20 goes to 30.
    const auto across = [&] (int length) { return scaled (length, size.getWidth(), startBounds.getWidth()); };
    const auto down = [&] (int length) { return scaled (length, size.getHeight(), startBounds.getHeight()); };

    for (const auto& [child, start] : children)
        if (child != nullptr)
            child->setBounds (across (start.getX()), down (start.getY()), across (start.getWidth()),
                              down (start.getHeight()));
}

void ChildAlias::restack (juce::Component& component) const
{
    // A container goes behind its siblings, so that it does not cover widgets that lie on it. The
    // others come to the front without taking the focus.
    if (isContainer)
        component.toBack();
    else
        component.toFront (false);
}

void ChildAlias::addChanges (std::vector<designer::Placement>& changes) const
{
    const auto change = [&] (int line, juce::Rectangle<int> bounds, juce::Rectangle<int> start)
    {
        changes.push_back (
            { line, bounds, bounds.getWidth() == start.getWidth() && bounds.getHeight() == start.getHeight() });
    };

    // Compared with the widget's own start, not the frame's, so that a frame enlarged for picking
    // does not count as a change.
    if (target != nullptr && target->getBounds() != targetStartBounds)
        change (lineNumber, target->getBounds(), targetStartBounds);

    for (const auto& [child, start] : children)
        if (child != nullptr && child->getBounds() != start)
            change (lineOf (*child), child->getBounds(), start);
}

//==============================================================================
void ChildAlias::paint (juce::Graphics& g)
{
    const auto mark = interest == Interest::current    ? juce::Colours::white
                      : interest == Interest::selected ? juce::Colours::yellow.withAlpha (0.5f)
                                                       : juce::Colours::white.withAlpha (0.5f);

    g.fillAll (juce::Colours::white.withAlpha (0.1f));

    for (int inset = 0; inset < 3; ++inset)
    {
        g.setColour (inset == 1 ? juce::Colours::black : mark);
        g.drawRect (getLocalBounds().withTrimmedLeft (inset).withTrimmedTop (inset),
                    interest == Interest::none ? 1 : 3);
    }
}

void ChildAlias::resized()
{
    resizer.setBounds (getLocalBounds());

    // Other changes of size, such as the one in the constructor, must not reach the widget.
    if (isResizing)
        applyToTarget();
}

void ChildAlias::mouseEnter (const juce::MouseEvent&)
{
    // With two or more selected, the border is hidden, so that a press there drags the group
    // instead of resizing one frame.
    resizer.setVisible (overlay.getLassoSelection().getNumSelected() < 2);
}

void ChildAlias::mouseDown (const juce::MouseEvent& event)
{
    isResizing = event.eventComponent == &resizer;
    overlay.aliasPressed (*this, event.mods);
}

void ChildAlias::mouseDrag (const juce::MouseEvent& event)
{
    // During a resize the resizer sets the bounds itself, and a move would work against it.
    if (event.mods.isLeftButtonDown() && ! isResizing && event.mouseWasDraggedSinceMouseDown())
        overlay.dragPickedAliases (*this, event.getOffsetFromDragStart());
}

void ChildAlias::mouseUp (const juce::MouseEvent& event)
{
    isResizing = false;
    // The press may have brought this frame to the front. A container's frame has to go back, or
    // it would cover the frames that lie on it.
    restack (*this);

    // Last, as it may delete this alias.
    overlay.aliasReleased (event.mods);
}

} // namespace orvanta
