/*
 * Turns mouse gestures over a GenTable into edits of its handles. A press looks up the handle or
 * bar under the pointer, and its index stays in dragged until the button is released, the handles
 * are replaced or a handle is removed. Each edit is made on a copy of the handles and passed to
 * commit(), which installs it, asks onEdit and puts the old ones back on refusal. Bars are picked
 * by x alone and are not painted here; round handles are picked by their distance from the
 * pointer.
 */
#include "Widgets/GenTable/HandleViewer.h"

#include "Platform/Numbers.h"
#include "Widgets/GenTable/GenTable.h"

namespace orvanta
{
namespace
{

// The diameter in pixels. findHandleAt() reaches 0.75 * 12 = 9 pixels from a centre, 3 more than
// the radius, so that a near miss still grips.
constexpr float handleSize = 12.0f;

/** An exponential segment cannot reach 0. */
constexpr double lowestExponentialAmp = 0.001;

} // namespace

HandleViewer::HandleViewer (GenTable& owner) : view (owner)
{
    // Without this, moving onto the label would count as leaving this component, and mouseExit()
    // would hide the label.
    valueLabel.setInterceptsMouseClicks (false, false);
    valueLabel.setJustificationType (juce::Justification::centred);
    valueLabel.setFont (13.0f);
    addChildComponent (valueLabel);
}

void HandleViewer::setHandles (TableHandles newHandles)
{
    handles = std::move (newHandles);
    // The index belongs to the old list and may lie past the end of the new one.
    dragged.reset();
    repaint();
}

bool HandleViewer::hasBars() const
{
    return view.genRoutine == GenRoutine::values;
}

juce::Point<float> HandleViewer::getCentreOf (size_t handleIndex) const
{
    const auto& handle = handles.list[handleIndex];
    // The bar of value i spans positions i to i + 1, so bar 3 has its centre at 3.5. A breakpoint
    // lies exactly on its position.
    return { view.getXOf (handle.position + (hasBars() ? 0.5 : 0.0)), view.getScale().ampToPixel (handle.amp) };
}

auto HandleViewer::findHandleAt (juce::Point<float> point) const -> Index
{
    if (hasBars())
        return handles.list.empty() ? Index() : findBarAt (point.x);

    Index nearest;
    // The reach shrinks to the best distance so far. Of two handles at the same distance the later
    // one wins, which is also the one painted on top.
    auto reach = handleSize * 0.75f;

    for (size_t i = 0; i < handles.list.size(); ++i)
    {
        if (const auto distance = getCentreOf (i).getDistanceFrom (point); distance <= reach)
        {
            nearest = i;
            reach = distance;
        }
    }

    return nearest;
}

size_t HandleViewer::findBarAt (float x) const
{
    // Position 2.7 gives bar 2, and a position outside the table gives the first or last bar. The
    // list must not be empty, as the upper limit would then be -1, below the lower one.
    return (size_t) std::clamp (view.getPositionAt (x), 0.0, (double) handles.list.size() - 1);
}

double HandleViewer::getAmpAt (float y) const
{
    const auto amp = view.getScale().pixelToAmp (y);
    return view.genRoutine == GenRoutine::exponentials ? std::max (amp, lowestExponentialAmp) : amp;
}

void HandleViewer::paint (juce::Graphics& g)
{
    if (hasBars())
        return;

    for (size_t i = 0; i < handles.list.size(); ++i)
    {
        const auto area = juce::Rectangle (handleSize, handleSize).withCentre (getCentreOf (i));

        if (! area.intersects (getLocalBounds().toFloat()))
            continue;

        g.setColour (juce::Colours::whitesmoke);
        g.drawEllipse (area.reduced (1.0f), 1.0f);
        g.setColour (view.tableColour.withAlpha (0.5f));
        g.fillEllipse (area.reduced (2.0f));
    }
}

void HandleViewer::showLabel (Index index)
{
    constexpr int height = 20, padding = 12, distance = 10;

    // Visible implies that index holds a value, so the return below also guards the dereference
    // after it.
    valueLabel.setVisible (index.has_value() && ! view.showsCells());

    if (! valueLabel.isVisible())
        return;

    const auto& handle = handles.list[*index];
    const auto text = platform::toExactText (handle.position) + ", " + platform::toSixDigitText (handle.amp);
    const auto width = valueLabel.getFont().getStringWidth (text) + padding;
    const auto centre = getCentreOf (*index).roundToInt();

    valueLabel.setText (text, juce::dontSendNotification);
    valueLabel.setColour (juce::Label::textColourId, view.tableColour);
    valueLabel.setColour (juce::Label::backgroundColourId, view.tableColour.contrasting (1.0f));
    // The label goes towards the middle of the view, to stay inside it. In a view 400 wide, a
    // label 80 wide starts at 300 - 10 - 80 = 210 for a handle at 300, but at 110 for one at 100.
    valueLabel.setBounds (centre.x > getWidth() / 2 ? centre.x - distance - width : centre.x + distance,
                          centre.y > getHeight() / 2 ? centre.y - height : centre.y, width, height);
}

//==============================================================================
void HandleViewer::mouseMove (const juce::MouseEvent& event)
{
    const auto index = findHandleAt (event.position);
    setMouseCursor (index && ! hasBars() ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
    showLabel (index);
}

void HandleViewer::mouseExit (const juce::MouseEvent&)
{
    showLabel ({});
}

void HandleViewer::mouseDown (const juce::MouseEvent& event)
{
    const auto index = findHandleAt (event.position);
    dragged.reset();

    // A right press leaves dragged empty, so no drag follows and the label is hidden at the end.
    if (event.mods.isRightButtonDown())
    {
        if (index && ! hasBars())
            event.mods.isShiftDown() ? removeHandle (*index) : showMenuFor (*index);
    }
    else if (index && hasBars())
    {
        const auto range = view.getScale().range;
        // The first cell decides for the whole drag: with a range of 0 to 1, pressing a cell at 1
        // clears each cell passed over, and pressing one at 0 fills them. Both sides are compared
        // as floats because fromValues() takes its amplitudes from floats.
        cellAmp = (float) handles.list[*index].amp >= (float) range.getEnd() ? range.getStart() : range.getEnd();
        dragged = index;
        dragBarsTo (event.position);
    }
    else if (index)
    {
        dragged = index;
        // Keeps the handle from jumping to the pointer. A press 4 pixels left of the centre gives
        // a grip of 4, which mouseDrag() adds back.
        grip = getCentreOf (*index) - event.position;
    }
    else if (view.getTableSize() > 0 && view.genRoutine != GenRoutine::soundFile
             && view.genRoutine != GenRoutine::sines)
    {
        // If the edit is accepted, this sets dragged, so the new handle can be moved in the same
        // gesture.
        insertHandle (event.position);
    }

    showLabel (dragged);
}

void HandleViewer::mouseDrag (const juce::MouseEvent& event)
{
    if (! dragged)
        return;

    hasBars() ? dragBarsTo (event.position) : dragHandleTo (event.position + grip);
    showLabel (dragged);
}

void HandleViewer::mouseUp (const juce::MouseEvent&)
{
    dragged.reset();
    showLabel ({});
}

//==============================================================================
bool HandleViewer::commit (TableHandles changed)
{
    if (changed == handles)
        return true;

    // The new handles are in place before onEdit runs, so getHandles() already returns them there.
    // The old ones wait in changed for the swap back.
    std::swap (handles, changed);
    const bool accepted = onEdit == nullptr || onEdit();

    if (! accepted)
        std::swap (handles, changed);

    repaint();
    return accepted;
}

void HandleViewer::insertHandle (juce::Point<float> point)
{
    auto changed = handles;
    const auto index = changed.insert (view.getPositionAt (point.x), getAmpAt (point.y));

    if (commit (std::move (changed)))
    {
        // Only after acceptance, since a refused handle is no longer in the list and its index
        // would name another one or none.
        dragged = index;
        grip = {};
    }
}

void HandleViewer::removeHandle (size_t index)
{
    auto changed = handles;
    changed.list.erase (changed.list.begin() + (std::ptrdiff_t) index);
    dragged.reset();
    commit (std::move (changed));
}

void HandleViewer::dragHandleTo (juce::Point<float> point)
{
    // The table positions that one pixel covers at the present zoom, used as the least gap to a
    // neighbour: 2 if 1000 positions fill 500 pixels.
    const auto onePixel = view.getPositionAt (1) - view.getPositionAt (0);

    auto changed = handles;
    changed.move (*dragged, view.getPositionAt (point.x), getAmpAt (point.y), onePixel, view.getTableSize());
    commit (std::move (changed));
}

void HandleViewer::dragBarsTo (juce::Point<float> point)
{
    // A pointer outside the view counts as being at its edge; otherwise a drag in a zoomed table
    // would change bars that are out of sight.
    const auto from = *dragged, to = findBarAt (juce::jlimit (0.0f, (float) std::max (0, getWidth() - 1), point.x));
    const auto amp = view.showsCells() ? cellAmp : getAmpAt (point.y);

    // A fast drag leaps over bars, which are set as well. The one that it has left keeps its value.
    auto changed = handles;

    // From 2 to 5 this sets 3, 4 and 5; from 5 to 2 it sets 4, 3 and 2. If the pointer is still
    // over the same bar, i == to lets that one be set.
    for (auto i = std::min (from, to); i <= std::max (from, to); ++i)
        if (i != from || i == to)
            changed.list[i].amp = amp;

    dragged = to;
    commit (std::move (changed));
}

void HandleViewer::showMenuFor (size_t index)
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());
    menu.addItem (1, "Delete", ! handles.list[index].fixedPos);

    // The menu returns at once, and the choice comes later. By then the layer may be gone or the
    // handles changed, so the index is used only if they still equal the copy taken here. A choice
    // of 0 means that the menu was dismissed.
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this),
                        [layer = SafePointer (this), index, before = handles] (int choice)
                        {
                            if (choice != 0 && layer != nullptr && layer->handles == before)
                                layer->removeHandle (index);
                        });
}

} // namespace orvanta
