/*
 * Lays out the views of several function tables, keeps them in one amplitude range and passes
 * mouse actions on to them. New values go through fillTable(), which widens the shared range and
 * gives it to every view before handing the values to one. Clicks and left drags end in
 * toggleAt(), and edits leave as commands sent by the view concerned. The views are indexed by the
 * order of adding, while menuOrder holds the same pointers with the active view last.
 */
#include "Widgets/Table/OrvantaTableManager.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{

OrvantaTableManager::OrvantaTableManager (Options chosen) : options (chosen)
{
    setOpaque (true);
}

Table& OrvantaTableManager::addTable (int tableNumber, TableStyle style, juce::Colour colour)
{
    auto area = getLocalBounds();

    if (options.numStackedRows > 0)
    {
        // Rows are whole pixels: a height of 100 with 3 rows gives views at y 0, 33 and 66. The
        // count is read before the new view joins the array, so the first one gets y 0.
        area.setHeight (getHeight() / options.numStackedRows);
        area.setY (tables.size() * area.getHeight());
    }

    auto& table = *tables.add (std::make_unique<Table> (tableNumber, style, colour));
    table.setBounds (area);
    // With false, the manager hears of presses on the view itself but not of those on its handles.
    table.addMouseListener (this, false);
    addAndMakeVisible (table);
    menuOrder.add (&table);
    tableToTop (table);

    juce::Logger::writeToLog ("MinRange" + juce::String (options.ampRange.bottom));
    juce::Logger::writeToLog ("MaxRange" + juce::String (options.ampRange.top));
    return table;
}

void OrvantaTableManager::tableToTop (Table& chosen)
{
    chosen.toFront (false);
    juce::Logger::writeToLog ("Table on top is" + juce::String (chosen.getTableNumber()));
    // The view that was active takes the chosen one's old place: 1, 2, 3 becomes 3, 2, 1 when 1 is
    // chosen.
    menuOrder.swap (menuOrder.indexOf (&chosen), menuOrder.size() - 1);

    for (auto* table : tables)
        table->setOnTop (table == &chosen);
}

void OrvantaTableManager::fillTable (int index, juce::Array<float> values)
{
    if (tables[index] == nullptr || values.size() < 2)
        return;

    std::ranges::replace_if (
        values, [] (float value) { return ! std::isfinite (value); }, 0.0f);

    const auto found = juce::Range<float>::findMinAndMax (values.data(), values.size());
    // A table of zeros counts as -1 to 1, so that the range does not stay empty. Other values join
    // a range that starts as 0 to 0: a table from 0.2 to 0.8 gives 0 to 0.8, and a later one from
    // -0.5 to 0.3 gives -0.5 to 0.8. It never narrows.
    const bool isAllZero = found == juce::Range<float>();
    extremes = extremes.getUnionWith (isAllZero ? juce::Range (-1.0, 1.0)
                                                : juce::Range<double> (found.getStart(), found.getEnd()));

    for (auto* table : tables)
        table->setAmpRange (getAmpRange());

    tables[index]->setValues (std::move (values));
    repaint();
}

void OrvantaTableManager::showTables (const juce::Array<int>& tableNumbers,
                                      const std::function<juce::Array<float> (int)>& getValues)
{
    const auto hasView = [this] (int number)
    { return std::ranges::count (tables, number, &Table::getTableNumber) > 0; };

    // One number without a view is enough to renumber from the first view on: views 1 and 2, asked
    // for 1 and 3, become 1 and 3. Surplus views keep their numbers.
    if (! std::ranges::all_of (tableNumbers, hasView))
        for (int i = 0; i < std::min (tables.size(), tableNumbers.size()); ++i)
            tables[i]->setTableNumber (tableNumbers[i]);

    for (int i = 0; i < tables.size(); ++i)
        if (const auto number = tables[i]->getTableNumber(); tableNumbers.contains (number))
            fillTable (i, getValues (number));
}

AmpRange OrvantaTableManager::getAmpRange() const
{
    // A difference of zero, infinity or NaN is rejected, since getRow() divides by it. A reversed
    // range such as 1 to -1 passes.
    if (std::isnormal (options.ampRange.top - options.ampRange.bottom))
        return options.ampRange;

    return extremes.isEmpty() ? AmpRange() : AmpRange { extremes.getStart(), extremes.getEnd() };
}

//==============================================================================
void OrvantaTableManager::paint (juce::Graphics& g)
{
    constexpr int lowestWithoutLines = 40;

    g.fillAll (palette::panel.darker (0.4f));

    if (! tables.isEmpty() && tables.getLast()->getStyle().toggleMode)
        paintCellGrid (g);
    else if (getHeight() > lowestWithoutLines)
        paintAmpLines (g);
}

void OrvantaTableManager::paintCellGrid (juce::Graphics& g) const
{
    constexpr float thickness = 0.5f;

    const auto width = (float) getWidth(), height = (float) getHeight();
    const auto numColumns = std::max (1, tables.getFirst()->getHandles().size() - 1);

    g.setColour (juce::Colours::whitesmoke.withAlpha (0.5f));

    for (int column = 0; column <= numColumns; ++column)
    {
        // One pixel is taken off so that the last line stays inside: a width of 320 with 16
        // columns gives lines at 0, 19, 39 and so on up to 319.
        const auto x = std::max (0.0f, (float) column * width / (float) numColumns - 1);
        g.drawLine (x, 0, x, height, thickness);
    }

    for (int row = 0; row <= tables.size(); ++row)
    {
        // This is the same whole-pixel division as in addTable(), so the lines follow the edges of
        // stacked views.
        const auto y = (float) (row * (getHeight() / tables.size()));
        g.drawLine (0, y, width, y, thickness);
    }
}

void OrvantaTableManager::paintAmpLines (juce::Graphics& g) const
{
    constexpr double margin = 0.15;

    const auto range = getAmpRange();

    const auto drawLineAt = [&] (double amp, float thickness)
    {
        const auto y = range.getRow (amp, getHeight(), margin);
        g.drawLine (0, y, (float) getWidth(), y, thickness);
    };

    g.setColour (juce::Colour (220, 220, 240));

    // For a range of -1 to 1 and a height of 100, these are rows 15, 32.5, 67.5 and 85.
    for (const auto amp : { range.top, range.top / 2, range.bottom / 2, range.bottom })
        drawLineAt (amp, 0.1f);

    if (range.bottom < 0)
        drawLineAt (0, 0.3f);
}

//==============================================================================
void OrvantaTableManager::mouseDown (const juce::MouseEvent& event)
{
    strokeTurnsOn.reset();

    if (! event.mods.isRightButtonDown())
        toggleAt (event, true);
    else if (! options.readOnly && ! tables.isEmpty())
        showMenu();
}

void OrvantaTableManager::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isLeftButtonDown())
        toggleAt (event, false);
}

void OrvantaTableManager::toggleAt (const juce::MouseEvent& event, bool isClick)
{
    if (options.readOnly)
        return;

    // The event may come from a view and be relative to it. All views start at x 0, so the
    // converted x holds for each of them too.
    const auto position = event.getEventRelativeTo (this).getPosition();

    for (auto* table : tables)
    {
        const bool hasCells = table->getStyle().toggleMode;
        const bool isHit = hasCells ? table->getBounds().contains (position) : isClick && table->isOnTop();

        if (isHit && table->isInEditMode() && ! (isClick && table->clickAddsHandle (event.mods)))
        {
            // The first cell of a press decides: if it was not at the top, it goes there and
            // returns true, and the drag then sends further cells to the top, leaving up those
            // that already are.
            const auto isOn = table->toggleMinMaxAmp (position.x, hasCells ? strokeTurnsOn : std::nullopt);

            if (hasCells && isOn.has_value())
                strokeTurnsOn = isOn;

            table->sendCommand (Table::updateFunctionTable);
        }
    }
}

void OrvantaTableManager::showMenu()
{
    // The panel may be rebuilt while the menu is open.
    const auto whileAlive = [manager = SafePointer (this)] (const std::function<void()>& action)
    {
        // The actions hold plain pointers to views, which live as long as the manager, so checking
        // the manager covers both.
        return [manager, action]
        {
            if (manager != nullptr)
                action();
        };
    };

    // Never null, because mouseDown() opens the menu only if there are views.
    auto* active = menuOrder.getLast();
    juce::PopupMenu edit, toFront, menu;

    for (const auto count : { 1, 2, 4, 8, 12, 16, 20, 24, 28, 32 })
        edit.addItem (juce::String (count) + (count == 1 ? " segment" : " segments"),
                      whileAlive ([active, count] { active->createHandlesFromTable (count); }));

    for (auto* table : menuOrder)
        toFront.addItem (juce::PopupMenu::Item ("fTable:" + juce::String (table->getTableNumber()))
                             .setColour (table->getDrawColour())
                             .setAction (whileAlive ([this, table] { tableToTop (*table); })));

    menu.setLookAndFeel (&getLookAndFeel());
    menu.addSubMenu (TRANS ("Edit..."), edit);
    menu.addSubMenu (TRANS ("Table to front..."), toFront);
    menu.addItem ("Replace existing table",
                  whileAlive ([active] { active->sendCommand (Table::overwriteFunctionTable); }));
    menu.addItem ("Add table to score", whileAlive ([active] { active->sendCommand (Table::writeNewFunctionTable); }));
    menu.showMenuAsync (juce::PopupMenu::Options().withDeletionCheck (*this));
}

} // namespace orvanta
