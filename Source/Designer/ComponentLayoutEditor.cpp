/*
 * Lets the widgets of a panel be picked and moved through frames laid over them. A press settles
 * which frames are picked and has every frame note its bounds, a drag moves the picked ones by one
 * common distance, and the release hands the listener the changes of all handled frames. What is
 * picked is held in the selection and in each frame's interest: a current frame stands alone and
 * goes before the selection.
 */
#include "Designer/ComponentLayoutEditor.h"

namespace orvanta
{

using Interest = ChildAlias::Interest;

ComponentLayoutEditor::ComponentLayoutEditor (juce::Component& toEdit, Listener& toTell)
    : target (toEdit),
      listener (toTell)
{
    setWantsKeyboardFocus (true);
    setEnabled (false);
    setBounds (target.getBounds());
    // Added without being shown, as enablementChanged() sees to that. The target must already have
    // a parent.
    target.getParentComponent()->addChildComponent (this);
    target.addComponentListener (this);
}

ComponentLayoutEditor::~ComponentLayoutEditor()
{
    target.removeComponentListener (this);
}

void ComponentLayoutEditor::componentMovedOrResized (juce::Component&, bool, bool)
{
    setBounds (target.getBounds());
}

void ComponentLayoutEditor::enablementChanged()
{
    setVisible (isEnabled());
}

void ComponentLayoutEditor::updateFrames()
{
    // Must come before the frames are deleted, as deselecting calls setInterest() on each selected
    // one.
    selection.deselectAll();
    frames.clear();

    for (auto* widget : target.getChildren())
        addAndMakeVisible (frames.add (std::make_unique<ChildAlias> (*this, *widget)));
}

//==============================================================================
void ComponentLayoutEditor::resetAllBorders()
{
    selection.deselectAll();

    // Deselecting resets only the frames in the selection. The current one need not be among them.
    for (auto* alias : frames)
        alias->setInterest (Interest::none);
}

juce::Array<ChildAlias*> ComponentLayoutEditor::getPicked() const
{
    for (auto* alias : frames)
        if (alias->getInterest() == Interest::current)
            return { alias };

    return selection.getItemArray();
}

designer::LineNumbers ComponentLayoutEditor::getPickedLines() const
{
    designer::LineNumbers lines;

    for (const auto* alias : getPicked())
        lines.push_back (alias->getLineNumber());

    return lines;
}

void ComponentLayoutEditor::pickLines (const designer::LineNumbers& lines, Interest interest)
{
    resetAllBorders();

    for (const auto line : lines)
    {
        const auto found = std::ranges::find (frames, line, &ChildAlias::getLineNumber);

        if (found == frames.end())
            continue;

        // For two lines, even Interest::current gives two selected frames. Lines without a frame
        // are skipped but still count here.
        if (interest == Interest::current && lines.size() == 1)
            (*found)->setInterest (Interest::current);
        else
            selection.addToSelection (*found);
    }
}

//==============================================================================
void ComponentLayoutEditor::aliasPressed (ChildAlias& alias, juce::ModifierKeys keys)
{
    // Of widgets stacked exactly, only the top one can be pressed: it then stands for the selected one below it.
    const bool isInGroup = std::ranges::count (selection.getItemArray(), alias.getBounds(), &ChildAlias::getBounds) > 0;

    // A press on the group, or with ctrl, keeps the selection; any other starts again with this
    // frame alone. If nothing is selected, ctrl starts again too, and the step below then turns
    // the current frame into a selected one.
    if (selection.getNumSelected() == 0 || ! (isInGroup || keys.isCtrlDown()))
    {
        resetAllBorders();
        alias.setInterest (Interest::current);
        alias.toFront (false);
    }

    if (keys.isCtrlDown())
        selection.addToSelection (&alias);

    // All frames, not just the picked ones, or aliasReleased() would report again what an earlier
    // gesture had handled.
    for (auto* frame : frames)
        frame->beginGesture();

    // Last, as the listener may call updateFrames(), which deletes the alias.
    if (keys.isRightButtonDown())
        listener.showAliasMenu();
}

void ComponentLayoutEditor::dragPickedAliases (const ChildAlias& dragged, juce::Point<int> distance)
{
    const auto picked = getPicked();

    if (picked.isEmpty())
        return;

    // One distance for all, so that a group that meets the edge stops there as it stands.
    auto area = picked.getFirst()->getStartBounds();

    for (const auto* alias : picked)
        area = area.getUnion (alias->getStartBounds());

    // A frame pressed in place of a selected one below it is not picked itself, so the first
    // picked one sets the grid.
    const bool isPicked = std::ranges::find (picked, &dragged) != picked.end();
    const auto moved = (isPicked ? dragged : *picked.getFirst()).snapToGrid (distance);
    const auto along =
        designer::PanelArea { getLocalBounds(), {} }.keepInside (area + moved).getPosition() - area.getPosition();

    // The distance counts from the press, as moveBy() expects, so successive drags do not add up.
    for (auto* alias : picked)
        alias->moveBy (along);
}

void ComponentLayoutEditor::aliasReleased (juce::ModifierKeys keys)
{
    std::vector<designer::Placement> changes;
    // Kept apart from the changes, which stay empty if a frame was pulled out and back, although
    // its widget has been restacked.
    bool handled = false;

    for (const auto* alias : frames)
    {
        if (alias->wasHandled())
        {
            alias->addChanges (changes);
            handled = true;
        }
    }

    // The properties dialog would take the focus, and so close the menu that a right click has just opened.
    if (handled || ! keys.isRightButtonDown())
        listener.updateSizesAndPositionsOfComponents (changes, handled);
}

//==============================================================================
void ComponentLayoutEditor::findLassoItemsInArea (juce::Array<ChildAlias*>& results, const juce::Rectangle<int>& area)
{
    // A frame need only be touched by the lasso, not enclosed.
    for (auto* alias : frames)
        if (alias->getBounds().intersects (area))
            results.add (alias);
}

void ComponentLayoutEditor::mouseDown (const juce::MouseEvent& event)
{
    resetAllBorders();

    if (event.mods.isRightButtonDown())
        return listener.showInsertControlsMenu (event.getPosition());

    // Ends a lasso whose release never arrived, as beginLasso() expects none to be active.
    lasso.endLasso();
    addChildComponent (lasso);
    lasso.beginLasso (event, this);
}

void ComponentLayoutEditor::mouseDrag (const juce::MouseEvent& event)
{
    // Does nothing after a right press, which began no lasso.
    lasso.dragLasso (event);
}

void ComponentLayoutEditor::mouseUp (const juce::MouseEvent&)
{
    lasso.endLasso();
    removeChildComponent (&lasso);
}

} // namespace orvanta
