#pragma once

#include "Widgets/GenTable/TableHandles.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

class GenTable;

/** The transparent layer over a GenTable on which its table is edited: round handles for breakpoints, unseen bars
    for the values of GEN 2, and a label that tells the position and amplitude of the one under the pointer.
*/
class HandleViewer final : public juce::Component
{
public:
    explicit HandleViewer (GenTable& owner);

    const TableHandles& getHandles() const { return handles; }

    /** Replaces the handles, and ends any drag. */
    void setHandles (TableHandles newHandles);

    bool isEditing() const { return dragged.has_value(); }

    juce::Point<float> getCentreOf (size_t handleIndex) const;

    /** Called after each change. If it returns false, the change is undone. */
    std::function<bool()> onEdit;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    using Index = std::optional<size_t>;

    bool hasBars() const;
    Index findHandleAt (juce::Point<float>) const;
    size_t findBarAt (float x) const;
    double getAmpAt (float y) const;

    /** Makes the changed handles the current ones, unless the table cannot be made from them. */
    bool commit (TableHandles changed);

    void insertHandle (juce::Point<float>);
    void removeHandle (size_t index);
    void dragHandleTo (juce::Point<float>);
    void dragBarsTo (juce::Point<float>);
    void showMenuFor (size_t index);
    void showLabel (Index);

    GenTable& view;
    TableHandles handles;
    juce::Label valueLabel;

    Index dragged;

    /** From the pointer to the centre of the handle that it holds. */
    juce::Point<float> grip;

    /** What a drag over on/off cells sets them to. */
    double cellAmp = 0;
};

} // namespace orvanta
