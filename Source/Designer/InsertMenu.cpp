/*
 * Builds a menu whose entries each pass a widget's text to the given callback. The built-in lines
 * are completed when the menu is made, while a plant's file is read only when it is chosen. Each
 * entry holds its own copy of the callback and of its line or file, and so does not depend on the
 * caller's objects.
 */
#include "Designer/InsertMenu.h"

#include "Designer/PlantRepository.h"
#include "Platform/Files.h"

namespace orvanta
{
namespace
{

// The keyword must come first in the line and be followed by a space, as the title is cut from
// there.
struct Template
{
    /** A "#" stands for the pad's number. */
    const char* line;

    /** The keyword, if none is given. */
    const char* title = nullptr;
};

// clang-format off
constexpr Template templates[] = {
    { R"(button bounds(0, 0, 60, 25), channel("but1"), text("off", "on"))" },
    { R"(rslider bounds(0, 0, 50, 50), channel("rslider"), range(0, 100, 0))" },
    { R"(vslider bounds(0, 0, 30, 200), channel("vslider"), range(0, 100, 0), colour("white"))" },
    { R"(hslider bounds(0, 0, 200, 30), channel("hslider"), range(0, 100, 0), colour("white"))" },
    { R"(combobox bounds(0, 0, 100, 30), channel("combobox"), items("Item 1", "Item 2", "Item 3"))" },
    { R"(checkbox bounds(0, 0, 80, 20), channel("checkbox"), text("checkbox"))" },
    { R"(groupbox bounds(0, 0, 200, 150), text("groupbox"), colour("black"), caption("groupbBox"))" },
    { R"(image bounds(0, 0, 200, 150), colour("white"), line(0))" },
    { R"(keyboard bounds(0, 0, 150, 60))" },
    { R"(xypad bounds(0, 0, 200, 200), channel("xchan#", "ychan#"), rangex(0, 100, 0), rangey(0, 100, 0))" },
    { R"(label bounds(0, 0, 50, 15), text("Label"), fontcolour("white"))" },
    { R"(filebutton bounds(0, 0, 60, 25), text("File"))" },
    { R"(numberbox bounds(0, 0, 40, 20), channel("numberbox"), range(0, 100, 0), colour("white"))" },
    { R"(texteditor bounds(0, 0, 40, 20), channel("texteditor"), colour("white"))" },
    { R"(textbox bounds(0, 0, 140, 80), colour("white"))" },
    { R"(table bounds(0, 0, 260, 160))" },
    { R"(csoundoutput bounds(0, 0, 360, 200))", "Csound message console" },
};
// clang-format on

} // namespace

juce::PopupMenu makeInsertMenu (int padNumber, const std::function<void (const juce::String&)>& insert)
{
    juce::PopupMenu builtIn, stored, menu;

    for (const auto& widget : templates)
    {
        // With number 3, the channels of the XY pad become xchan3 and ychan3. No other line has a
        // "#", so the rest stay as they are.
        const auto line = juce::String (widget.line).replace ("#", juce::String (padNumber));
        builtIn.addItem (widget.title != nullptr ? widget.title : line.initialSectionNotContaining (" "),
                         [insert, line] { insert (line); });
    }

    for (const auto& shelf : PlantRepository().getShelves())
    {
        juce::PopupMenu folder;

        // Plants on a shelf without a title go straight into the stored menu, the others into a
        // folder of their own.
        for (const auto& plant : shelf.plants)
            (shelf.title.isEmpty() ? stored : folder)
                .addItem (plant.getFileNameWithoutExtension(),
                          [insert, plant] { insert (platform::loadTextFile (plant).trimEnd()); });

        // Only once the folder is filled, as addSubMenu() takes a copy of it; the same holds for
        // the two menus below.
        if (shelf.title.isNotEmpty())
            stored.addSubMenu (shelf.title, folder);
    }

    menu.addSubMenu ("Indigenous", builtIn);
    menu.addSubMenu ("Homegrown", stored);
    return menu;
}

} // namespace orvanta
