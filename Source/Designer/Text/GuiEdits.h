#pragma once

#include "Designer/Text/GuiText.h"
#include "Designer/Text/PanelArea.h"

/** The designer's operations as changes of text. Each touches only the lines of the widgets that it is given; those
    that add widgets put them before the closing tag, and return the lines of the ones that are in no plant.
*/
namespace orvanta::designer
{

/** Where a widget is to stand; for a plant's child, relative to the container. */
struct Placement
{
    int line;
    juce::Rectangle<int> bounds;

    /** A move gives only the place: the size stays as the line gives it, which may be less than a pixel. */
    bool isMove = false;
};

/** A child whose bounds are proportions keeps them: it follows its container by itself. */
void placeWidgets (GuiText&, const std::vector<Placement>&);

void setFormSize (GuiText&, int width, int height);

/** Adds widgets and plants, moved by the offset. Each plant gets a name that no other has. */
LineNumbers insertWidgets (GuiText&, const juce::String& widgetLines, juce::Point<int> offset = {});

/** As insertWidgets(), with the first widget's corner at that position, or as near to it as keeps them all wholly
    inside the area, together, as a drag does.
*/
LineNumbers insertWidgetsAt (GuiText&, const juce::String& widgetLines, juce::Point<int> position, const PanelArea&);

/** Copies the single widgets, then the plants, all moved right and down by the offset, or as far as keeps them all
    wholly inside the area, so that the copies stand as the originals do.
*/
LineNumbers duplicateWidgets (GuiText&, LineNumbers picked, int offset, const PanelArea&);

/** Moves the widgets into a new, transparent container. Does nothing if there are none, or if one is a plant. */
LineNumbers createPlant (GuiText&, LineNumbers picked);

/** Replaces the first plant among the widgets by its children, which stay where they were seen. */
LineNumbers breakUpPlant (GuiText&, const LineNumbers& picked);

/** The plant that comes first in the text, if any of the widgets is one. */
std::optional<int> findFirstPlant (const GuiText&, LineNumbers picked);

} // namespace orvanta::designer
