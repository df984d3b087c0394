/*
 * Places a box beside an anchor area, keeps it sized to its content and closes it on Escape or an
 * outside click. launchAsynchronously() hands box and content to a callback that the modal
 * component manager owns, so ending the modal state is what leads to their deletion. The anchor
 * and the area to fit in are remembered in the coordinates of the parent, or of the screen without
 * one, and are used again when the content changes size.
 */
#include "Designer/Properties/OrvantaCallOutBox.h"

namespace orvanta
{
namespace
{

constexpr int dismissCommand = 0x4f83a04b;

/** Owns a launched box and its content for as long as the modal state lasts. */
struct CallOutBoxCallback final : juce::ModalComponentManager::Callback
{
    CallOutBoxCallback (std::unique_ptr<juce::Component> owned, juce::Rectangle<int> area, juce::Component* parent)
        : content (std::move (owned)),
          box (*content, area, parent)
    {
    }

    // Nothing to do here, as the manager deletes this object afterwards, and the box and content
    // with it.
    void modalStateFinished (int) override {}

    // Declared before the box, which refers to it, so that it is destroyed after the box.
    const std::unique_ptr<juce::Component> content;
    OrvantaCallOutBox box;
};

} // namespace

OrvantaCallOutBox::OrvantaCallOutBox (juce::Component& toShow, juce::Rectangle<int> area, juce::Component* parent)
    : Component ("OrvantaCallOutBox"),
      content (toShow)
{
    addAndMakeVisible (content);

    if (parent != nullptr)
    {
        updatePosition (area, parent->getLocalBounds());
        parent->addAndMakeVisible (this);
        return;
    }

    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForPoint (area.getCentre());
    setAlwaysOnTop (true);
    updatePosition (area, display != nullptr ? display->userArea : area);
    addToDesktop (juce::ComponentPeer::windowIsTemporary);
}

OrvantaCallOutBox& OrvantaCallOutBox::launchAsynchronously (std::unique_ptr<juce::Component> content,
                                                            juce::Rectangle<int> area, juce::Component* parent)
{
    auto owner = std::make_unique<CallOutBoxCallback> (std::move (content), area, parent);
    auto& box = owner->box;
    box.setVisible (true);
    // From here on the manager owns the callback; the returned reference stays good until the
    // modal state has finished.
    box.enterModalState (true, owner.release());
    return box;
}

void OrvantaCallOutBox::updatePosition (juce::Rectangle<int> anchor, juce::Rectangle<int> fit)
{
    constexpr float penaltyForNotFitting = 1000;

    anchorArea = anchor;
    fitArea = fit;

    const juce::Point half (content.getWidth() / 2, content.getHeight() / 2);
    // The centre of the box has to lie in this area for the whole box to fit.
    const auto centres = fit.reduced (half.x, half.y);

    const std::pair<juce::Point<int>, juce::Point<int>> sidesAndDirections[] = {
        { { anchor.getCentreX(), anchor.getBottom() }, { 0, 1 } },
        { { anchor.getRight(), anchor.getCentreY() }, { 1, 0 } },
        { { anchor.getX(), anchor.getCentreY() }, { -1, 0 } },
        { { anchor.getCentreX(), anchor.getY() }, { 0, -1 } }
    };

    auto nearest = std::numeric_limits<float>::max();
    juce::Point<int> best;

    // A box of 150 by 70 has its centre 35 below the anchor but 75 beside it, so below wins if it
    // fits. A place that does not fit is pushed inside and costs 1000 more, and of equal distances
    // the first listed stays.
    for (const auto& [side, direction] : sidesAndDirections)
    {
        const auto wanted = side + direction * half;
        const auto centre = centres.getConstrainedPoint (wanted);
        const auto distance =
            centre.toFloat().getDistanceFrom (side.toFloat()) + (centres.contains (wanted) ? 0 : penaltyForNotFitting);

        if (distance < nearest)
        {
            nearest = distance;
            best = centre;
        }
    }

    setBounds (content.getLocalBounds() + (best - half));
}

void OrvantaCallOutBox::moveTo (juce::Point<int> topLeft)
{
    setTopLeftPosition (getBounds().withPosition (topLeft).constrainedWithin (fitArea).getPosition());
}

void OrvantaCallOutBox::dismiss()
{
    // The modal callbacks run later, from the message loop, so the box still exists for the next
    // line.
    exitModalState (0);
    setVisible (false);
}

void OrvantaCallOutBox::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

bool OrvantaCallOutBox::hitTest (int x, int y)
{
    return getLocalBounds().reduced (1).contains (x, y);
}

void OrvantaCallOutBox::resized()
{
    content.setTopLeftPosition (0, 0);
}

void OrvantaCallOutBox::childBoundsChanged (juce::Component*)
{
    // Places the box anew by its anchor, which undoes an earlier moveTo().
    updatePosition (anchorArea, fitArea);
}

bool OrvantaCallOutBox::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;

    inputAttemptWhenModal();
    return true;
}

void OrvantaCallOutBox::inputAttemptWhenModal()
{
    // A click on what opened the box has to be swallowed first, or it would open the box again.
    if (anchorArea.contains (getMouseXYRelative() + getPosition()))
        postCommandMessage (dismissCommand);
    else
        dismiss();
}

void OrvantaCallOutBox::handleCommandMessage (int commandId)
{
    if (commandId == dismissCommand)
        dismiss();
}

} // namespace orvanta
