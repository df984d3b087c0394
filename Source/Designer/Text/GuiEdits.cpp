/*
 * Edits widgets in the text of a GUI: places them, inserts and copies them, groups them into a
 * plant and breaks a plant up. Widgets are addressed by line number, so numbers held from before
 * may be stale once lines have been removed. Whatever adds widgets goes through insertWidgets(),
 * which renames plants, shifts the outermost widgets and returns their new line numbers. Grouping
 * and breaking up first rewrite bounds in place, then copy the lines, remove them and insert the
 * copy.
 */
#include "Designer/Text/GuiEdits.h"

#include "Designer/Text/LineEdits.h"
#include "Host/WidgetBounds.h"

namespace orvanta::designer
{
namespace
{

namespace ids = OrvantaIDs;

bool isChild (const OrvantaGUIClass& widget)
{
    return widget.getStringProp (ids::reltoplant).isNotEmpty();
}

/** The host's keywords, for example, show nothing. */
bool hasPlace (const OrvantaGUIClass& widget)
{
    return widget.properties.contains (ids::width);
}

/** Pixels that a plant does not take for proportions. */
juce::Rectangle<int> asChildBounds (juce::Rectangle<int> bounds)
{
    // Both sides have to be at most 1: a widget of 1 by 1 becomes 2 by 1, while 1 by 20 stays.
    return bounds.getWidth() <= 1 && bounds.getHeight() <= 1 ? bounds.withWidth (2) : bounds;
}

void setBounds (GuiText& text, int line, juce::Rectangle<int> bounds)
{
    text.setCode (line, withBounds (text.getCode (line), bounds));
}

/** Each widget once, in the order of the text. */
void tidy (const GuiText& text, LineNumbers& picked)
{
    const std::set<int> sorted (picked.begin(), picked.end());
    picked.assign (sorted.begin(), sorted.end());
    // Lines without a widget go, so callers can use findWidget() on the rest without a null check.
    std::erase_if (picked, [&] (int line) { return text.findWidget (line) == nullptr; });
}

juce::String takeFreePlantName (const GuiText& text, int& number)
{
    // The number moves on past the name that is returned, so several plants inserted together get
    // different names before any of them is in the text.
    for (;;)
        if (auto name = "GUIabst_" + juce::String (number++); ! text.hasPlantNamed (name))
            return name;
}

/** The offset, changed as little as keeps the outermost widgets of those lines wholly on the panel, together, as a
    drag of them would.
*/
juce::Point<int> keepOnPanel (const juce::String& widgetLines, juce::Point<int> offset, const PanelArea& area)
{
    const GuiText added (widgetLines);
    std::optional<juce::Rectangle<int>> extent;

    for (const auto line : added.getWidgets())
        if (const auto& widget = *added.findWidget (line); hasPlace (widget) && ! isChild (widget))
            extent = extent ? extent->getUnion (widget.getComponentBounds()) : widget.getComponentBounds();

    // On a panel 400 wide, an extent at x 340 that is 50 wide would end at 410 with an offset of
    // 20; it is pushed back to 350, which makes the offset 10.
    return extent ? area.keepInside (*extent + offset).getPosition() - extent->getPosition() : offset;
}

} // namespace

void placeWidgets (GuiText& text, const std::vector<Placement>& placements)
{
    for (const auto& [line, bounds, isMove] : placements)
    {
        const auto* widget = text.findWidget (line);

        if (widget == nullptr || (isChild (*widget) && hasProportionalBounds (*widget)))
            continue;

        // A move keeps the size that the text gives, whatever size the placement holds.
        if (isMove)
            setBounds (text, line, widget->getComponentBounds().withPosition (bounds.getPosition()));
        else
            setBounds (text, line, isChild (*widget) ? asChildBounds (bounds) : bounds);
    }
}

void setFormSize (GuiText& text, int width, int height)
{
    for (const auto line : text.getWidgets())
        if (text.findWidget (line)->getStringProp (ids::type) == ids::form)
            text.setCode (line, withIdentifier (text.getCode (line), "size",
                                                juce::String (width) + ", " + juce::String (height)));
}

LineNumbers insertWidgets (GuiText& text, const juce::String& widgetLines, juce::Point<int> offset)
{
    GuiText added (widgetLines);
    auto plantNumber = text.getNumLayoutWidgets();
    LineNumbers outermost;

    for (const auto line : added.getWidgets())
    {
        if (added.isPlant (line))
            added.setCode (
                line, withIdentifier (added.getCode (line), "plant", takeFreePlantName (text, plantNumber).quoted()));

        // Children are left as they are, since their bounds are relative to the plant, which takes
        // them along.
        if (const auto& widget = *added.findWidget (line); hasPlace (widget) && ! isChild (widget))
        {
            setBounds (added, line, widget.getComponentBounds() + offset);
            outermost.push_back (line);
        }
    }

    // Checked before the text is touched, so a refusal leaves it as it was.
    if (added.getWidgets().empty() || ! text.canAppend())
        return {};

    const auto first = text.append (added.getSectionLines());

    for (auto& line : outermost)
        line += first;

    return outermost;
}

LineNumbers insertWidgetsAt (GuiText& text, const juce::String& widgetLines, juce::Point<int> position,
                             const PanelArea& area)
{
    const GuiText added (widgetLines);
    const auto widgets = added.getWidgets();

    if (widgets.empty())
        return {};

    // Puts the first widget's corner on the position, while the others keep their distance from
    // it.
    const auto offset = position - added.findWidget (widgets[0])->getComponentBounds().getPosition();
    return insertWidgets (text, widgetLines, keepOnPanel (widgetLines, offset, area));
}

LineNumbers duplicateWidgets (GuiText& text, LineNumbers picked, int offset, const PanelArea& area)
{
    tidy (text, picked);
    juce::StringArray widgets, plants;

    for (const auto line : picked)
        if (text.findWidget (line)->getComponentBounds().getWidth() > 0)
            (text.isPlant (line) ? plants : widgets).addArray (text.copyBlock (line));

    auto all = widgets;
    all.addArray (plants);
    // Worked out for widgets and plants together, so that both insertions shift by the same amount
    // and the copies keep their arrangement.
    const auto kept = keepOnPanel (all.joinIntoString ("\n"), { offset, offset }, area);
    auto copies = insertWidgets (text, widgets.joinIntoString ("\n"), kept);
    std::ranges::copy (insertWidgets (text, plants.joinIntoString ("\n"), kept), std::back_inserter (copies));
    return copies;
}

LineNumbers createPlant (GuiText& text, LineNumbers picked)
{
    tidy (text, picked);

    // Has to be settled first: after the removal below, a refusal by insertWidgets() would lose
    // the widgets. A plant among the picked lines is refused as well.
    if (picked.empty() || findFirstPlant (text, picked) || ! text.canAppend())
        return {};

    juce::Rectangle<int> area;

    for (const auto line : picked)
        area = area.getUnion (getBoundsOnPanel (*text.findWidget (line)));

    juce::StringArray block;

    for (const auto line : picked)
    {
        const auto type = text.findWidget (line)->getStringProp (ids::type);
        // With the area at (100, 50), a widget at (120, 60) goes to (20, 10).
        setBounds (text, line, asChildBounds (getBoundsOnPanel (*text.findWidget (line)) - area.getPosition()));

        // Backgrounds come first, to lie behind the others.
        block.insert (type == ids::image || type == ids::groupbox ? 0 : block.size(), text.copyLine (line));
    }

    // insertWidgets() replaces this plant name with a free one.
    block.insert (0, "image bounds(" + toArguments (area) + "), colour(255, 255, 255, 0), plant(\"newPlant\"){");
    block.add ("}");

    text.remove (picked);
    return insertWidgets (text, block.joinIntoString ("\n"));
}

LineNumbers breakUpPlant (GuiText& text, const LineNumbers& picked)
{
    const auto plant = findFirstPlant (text, picked);

    if (! plant || ! text.canAppend())
        return {};

    const auto container = getBoundsOnPanel (*text.findWidget (*plant));

    // Reverses what createPlant() does: a child at (20, 10) in a container at (100, 50) goes back
    // to (120, 60).
    for (const auto line : text.getBlock (*plant))
        if (const auto* child = text.findWidget (line); line != *plant && child != nullptr && hasPlace (*child))
            setBounds (text, line, getBoundsWithinPlant (*child, container) + container.getPosition());

    auto children = text.copyBlock (*plant);
    // The last line closes the block and the first is the container itself, so the children
    // remain.
    children.strings.removeLast();
    children.remove (0);
    children.strings.removeIf ([] (const juce::String& line) { return line.trim() == "{"; });

    text.remove ({ *plant });
    return insertWidgets (text, children.joinIntoString ("\n"));
}

std::optional<int> findFirstPlant (const GuiText& text, LineNumbers picked)
{
    // Sorts a copy of the list, so the plant found is the first in the text, not the first picked.
    tidy (text, picked);
    const auto plant = std::ranges::find_if (picked, [&] (int line) { return text.isPlant (line); });
    return plant != picked.end() ? std::optional (*plant) : std::nullopt;
}

} // namespace orvanta::designer
