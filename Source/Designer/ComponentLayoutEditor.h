#pragma once

#include "Designer/ChildAlias.h"

namespace orvanta
{

/** The transparent sheet that lies over the main panel in edit mode and takes the mouse in its widgets' place. It
    holds an alias for each of them, and knows which are picked. Visible while enabled. Message thread only.
*/
class ComponentLayoutEditor final : public juce::Component,
                                    public juce::LassoSource<ChildAlias*>,
                                    private juce::ComponentListener
{
public:
    /** Called from the mouse handlers, so that no gesture is lost to the next one. Each may call updateFrames(). */
    struct Listener
    {
        virtual ~Listener() = default;

        virtual void showInsertControlsMenu (juce::Point<int> position) = 0;
        virtual void showAliasMenu() = 0;

        /** A click, move or resize has ended. If anything was handled, the widgets are no longer stacked as built. */
        virtual void updateSizesAndPositionsOfComponents (const std::vector<designer::Placement>&, bool handled) = 0;
    };

    /** Becomes the sibling of the target, which must outlive it, and follows its bounds. It starts disabled. */
    ComponentLayoutEditor (juce::Component& target, Listener&);
    ~ComponentLayoutEditor() override;

    /** Makes the aliases anew, with none picked. */
    void updateFrames();

    const juce::OwnedArray<ChildAlias>& getFrames() const { return frames; }

    /** The lines of the selected aliases in the order of selection, or else the line of the current one. */
    designer::LineNumbers getPickedLines() const;

    /** Picks the aliases of those lines, and no others. Only a single one can be current rather than selected. */
    void pickLines (const designer::LineNumbers&, ChildAlias::Interest = ChildAlias::Interest::selected);

    // For the aliases
    void aliasPressed (ChildAlias&, juce::ModifierKeys);
    /** Moves the picked aliases together, the dragged one on the grid, and all of them within the overlay. */
    void dragPickedAliases (const ChildAlias& dragged, juce::Point<int> distance);
    void aliasReleased (juce::ModifierKeys);

    void findLassoItemsInArea (juce::Array<ChildAlias*>& results, const juce::Rectangle<int>& area) override;
    juce::SelectedItemSet<ChildAlias*>& getLassoSelection() override { return selection; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void enablementChanged() override;

private:
    struct SelectedComponents final : juce::SelectedItemSet<ChildAlias*>
    {
        void itemSelected (ChildAlias* alias) override { alias->setInterest (ChildAlias::Interest::selected); }
        void itemDeselected (ChildAlias* alias) override { alias->setInterest (ChildAlias::Interest::none); }
    };

    void componentMovedOrResized (juce::Component&, bool, bool) override;
    void resetAllBorders();
    juce::Array<ChildAlias*> getPicked() const;

    juce::Component& target;
    Listener& listener;

    juce::OwnedArray<ChildAlias> frames;
    SelectedComponents selection;
    juce::LassoComponent<ChildAlias*> lasso;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComponentLayoutEditor)
};

} // namespace orvanta
