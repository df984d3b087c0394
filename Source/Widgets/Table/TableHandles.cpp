// A Table's handles: making them, editing them, and reading them back as an f-statement.

#include "Platform/Numbers.h"
#include "Widgets/Table/Table.h"

namespace orvanta
{

// Replaces the handles by one per segment plus a guard point, each keeping the table index and
// value it stands for. An empty table or a segment count below 1 leaves the present handles alone.
void Table::createHandlesFromTable (int segments)
{
    const juce::int64 size = getTableSize();

    if (size == 0 || segments < 1)
        return;

    handles.clear();
    editMode = true;

    // With fewer values than segments, each value gets one handle. The style has to change before
    // addHandle(), which passes it to the new Handle.
    if (size < segments)
    {
        style.fixedHandles = true;
        segments = (int) size;
    }

    const auto width = hasCells() ? std::max (1, getWidth() / segments) : Handle::thickness;
    const auto add = [&] (int x, int index, int valueIndex, int handleWidth, bool isFixed)
    {
        auto& handle = addHandle ({ x, (int) convertAmpToPixel (tableValues[valueIndex]) }, handleWidth);
        handle.isFixed = isFixed;
        handle.tableIndex = index;
        handle.tableValue = tableValues[valueIndex];
    };

    add (0, 0, 0, std::max (1, width - 2), true);

    for (int segment = 1; segment < segments; ++segment)
    {
        // The 64-bit size keeps the product from overflowing. Ten values in four segments put the
        // handles at indices 0, 2, 5 and 7.
        const auto index = (int) (segment * size / segments);
        // A point handle is moved left by half its width, so that getBreakpointX() finds its
        // middle on the index.
        const auto x = (int) convertIndexToPixel (index) - (hasCells() ? 0 : width / 2);
        add (x, index, index, width, style.fixedHandles);
    }

    // The guard point of a periodic table, just outside the view.
    add (getWidth(), (int) size, 0, width, true);
}

int Table::getBreakpointX (const Handle& handle) const
{
    return hasCells() ? handle.getX() : handle.getX() + handle.getWidth() / 2;
}

Table::Handle& Table::addHandle (juce::Point<int> position, int width)
{
    const auto colour = hasCells() ? tableColour : tableColour.contrasting (0.5f);
    // The handles must be sorted by x, both for this search and for makeStatement(). A handle with
    // the x of an existing one goes behind it.
    const auto place = std::ranges::upper_bound (handles, position.x, {}, &Handle::getX) - handles.begin();

    auto& handle = *handles.insert ((int) place, std::make_unique<Handle> (*this, colour, style.fixedHandles));
    handle.setBounds (position.x, position.y, width, Handle::thickness);
    addAndMakeVisible (handle);
    repaint();
    return handle;
}

void Table::removeHandle (Handle* handle)
{
    handles.removeObject (handle);
    repaint();
}

Table::Handle* Table::getPreviousHandle (const Handle* handle) const
{
    return handles[handles.indexOf (handle) - 1];
}

Table::Handle* Table::getNextHandle (const Handle* handle) const
{
    const auto index = handles.indexOf (handle);
    // A handle that isn't in the array has index -1, and adding 1 to that would give the first
    // handle.
    return index >= 0 ? handles[index + 1] : nullptr;
}

// With toTop empty, a handle at y 0 or 1 goes to the bottom and one further down goes to the top.
// The result is empty if x is inside no handle; a handle's own left and right edges don't count.
std::optional<bool> Table::toggleMinMaxAmp (int x, std::optional<bool> toTop)
{
    constexpr int topEdgeDepth = 2;

    std::optional<bool> wentToTop;

    for (auto* handle : handles)
    {
        if (handle->getX() < x && x < handle->getRight())
        {
            wentToTop = toTop.value_or (handle->getY() >= topEdgeDepth);
            handle->setTopLeftPosition (handle->getX(), *wentToTop ? 0 : getHeight());
            // Without a stored value, makeStatement() reads the amplitude from the new y.
            handle->tableValue.reset();
        }
    }

    repaint();
    return wentToTop;
}

bool Table::clickAddsHandle (juce::ModifierKeys keys) const
{
    return editMode && ! style.fixedHandles && keys.isShiftDown() && ! keys.isRightButtonDown();
}

void Table::mouseDown (const juce::MouseEvent& event)
{
    // The new breakpoint, the middle of the handle, is under the pointer.
    if (clickAddsHandle (event.mods))
        addHandle (event.getPosition() - juce::Point (Handle::thickness / 2, 0), Handle::thickness);
}

void Table::sendCommand (const juce::String& command)
{
    eventText = command;
    sendChangeMessage();
}

// Writes a value, a length and a 0 for each segment, then the last handle's value. Handles at 0
// and 384 with the guard at 1024 give the lengths 384 and 640.
juce::String Table::makeStatement() const
{
    const auto getAmpText = [this] (const Handle& handle, int y)
    { return platform::toSixDigitText (handle.tableValue.value_or (convertPixelToAmp (y))); };

    const auto getIndex = [this] (const Handle& handle)
    { return handle.tableIndex.value_or (convertPixelToIndex (getBreakpointX (handle) + 0.5)); };

    juce::String statement;
    statement << "f" << tableNumber << " 0 " << getTableSize() << " -16 ";

    for (int k = 0, start = 0; k < handles.size() - 1; ++k)
    {
        // A pixel outwards makes up for the margin within which the values are drawn.
        const auto y = handles[k]->getY(), middle = getHeight() / 2;
        const auto outwards = (y > middle) - (y < middle);
        // The clamp rules out negative lengths, and ending the last segment at the table size
        // makes the lengths add up to it.
        const auto end =
            k == handles.size() - 2 ? getTableSize() : std::clamp (getIndex (*handles[k + 1]), start, getTableSize());

        statement << getAmpText (*handles[k], y + outwards) << " " << end - start << " 0 ";
        start = end;
    }

    return statement
           + (handles.isEmpty() ? platform::toSixDigitText (convertPixelToAmp (0))
                                : getAmpText (*handles.getLast(), handles.getLast()->getY()));
}

} // namespace orvanta
