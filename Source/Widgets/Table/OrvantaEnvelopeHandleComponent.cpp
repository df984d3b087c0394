/*
 * Draws a breakpoint and turns mouse actions on it into moves within its Table. A press records
 * where the handle and the pointer were, each drag event works out a new position from those two
 * points, and the release sends the Table an update command. A right press deletes the handle at
 * once if shift is held, and otherwise opens a menu.
 */
#include "Widgets/Table/OrvantaEnvelopeHandleComponent.h"

#include "Widgets/Table/Table.h"

namespace orvanta
{

OrvantaEnvelopeHandleComponent::OrvantaEnvelopeHandleComponent (Table& owner, juce::Colour fill, bool rectangular)
    : table (owner),
      colour (fill),
      isRectangle (rectangular)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void OrvantaEnvelopeHandleComponent::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().reduced (1).toFloat();
    g.setColour (colour);

    if (isRectangle)
        g.fillRect (area);
    else
        g.fillEllipse (area);
}

void OrvantaEnvelopeHandleComponent::mouseDown (const juce::MouseEvent& event)
{
    dragStart = getPosition();
    pointerStart = getPosition() + event.getPosition();

    if (! event.mods.isRightButtonDown())
        return;

    if (event.mods.isShiftDown())
        table.removeHandle (this); // Deletes this object.
    else
        showMenu();
}

void OrvantaEnvelopeHandleComponent::mouseDrag (const juce::MouseEvent& event)
{
    constexpr int heightLeftInView = 5;

    if (event.mods.isRightButtonDown())
        return;

    // The neighbours bound the move, so a drag keeps the x positions in strictly rising order.
    const auto* previous = table.getPreviousHandle (this);
    const auto* next = table.getNextHandle (this);
    const auto left = previous != nullptr ? previous->getX() + 1 : 0;
    const auto right = next != nullptr ? next->getX() - 1 : table.getWidth() - getWidth();
    // Event positions are relative to the handle, which moves during the drag, so its present
    // position is added to get the pointer's place in the table.
    const auto wanted = dragStart + getPosition() + event.getPosition() - pointerStart;

    // With neighbours at x 10 and 11, left is 11 and right is 10. std::clamp() needs its bounds in
    // order, so x then stays as it is.
    const juce::Point position (isFixed || left > right ? getX() : std::clamp (wanted.x, left, right),
                                std::clamp (wanted.y, 0, std::max (0, table.getHeight() - heightLeftInView)));

    if (position.x != getX())
        tableIndex.reset();

    if (position.y != getY())
        tableValue.reset();

    setTopLeftPosition (position);
    table.repaint();
}

void OrvantaEnvelopeHandleComponent::mouseUp (const juce::MouseEvent&)
{
    juce::Logger::writeToLog ("Table Length in Pixels:" + juce::String (table.getWidth()));
    juce::Logger::writeToLog ("Table Length in samples:" + juce::String (table.getTableSize()));
    table.sendCommand (Table::updateFunctionTable);
}

void OrvantaEnvelopeHandleComponent::showMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&getLookAndFeel());
    menu.addItem ("Delete",
                  [handle = SafePointer (this)]
                  {
                      if (handle == nullptr)
                          return;

                      // The table is fetched first, because removeHandle() deletes the handle that
                      // leads to it.
                      auto& owner = handle->table;
                      owner.removeHandle (handle);
                      owner.sendCommand (Table::updateFunctionTable);
                  });
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this));
}

} // namespace orvanta
