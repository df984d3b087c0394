/*
 * Owns a view and a round button for each table added, and hands zoom, range, scrolling and
 * scrubber position on to the views. All layout happens in resized(), which reads tableConfig and
 * showZoomButtons, so the methods that change either of them call it afterwards. Tables are looked
 * up by number, and the first match counts.
 */
#include "Widgets/GenTable/TableManager.h"

#include "Platform/Numbers.h"

namespace orvanta
{

TableManager::TableManager()
{
    static constexpr double zoomStep = 0.1, deepestZoom = 0.9;

    // Zooming in goes by steps of 0.1 and stops at 0.9; zooming out returns to 0 in one press.
    zoomIn.onPress = [this] { setZoomFactor (zoomValue = std::min (zoomValue + zoomStep, deepestZoom)); };
    zoomOut.onPress = [this] { setZoomFactor (zoomValue = 0); };

    for (auto* button : { &zoomIn, &zoomOut })
    {
        // Views are brought to the front later on and would otherwise cover the buttons.
        button->setAlwaysOnTop (true);
        addAndMakeVisible (button);
    }
}

GenTable& TableManager::addTable (int tableNumber, int signedGen, juce::Colour colour)
{
    auto& view = *tables.add (std::make_unique<GenTable> (tableNumber, signedGen, colour));
    addAndMakeVisible (view);

    // The start is sent as a multiple of the visible length, so tables of different sizes scroll
    // alike: a start of 512 with 256 visible gives 2. The lower limit of 1 avoids dividing by an
    // empty length.
    view.scrollbar.onScroll = [this, &bar = view.scrollbar]
    {
        const auto fraction = bar.getCurrentRangeStart() / std::max (1.0, bar.getLength());

        for (auto* table : tables)
            table->scrollTo (fraction);
    };

    auto& button = *tableButtons.add (std::make_unique<RoundButton> (tableNumber, colour));
    // The button starts off although its view is visible. The first press therefore brings the
    // table to the front, and the next one hides it.
    button.onClick = [this, &button, tableNumber] { showTable (tableNumber, button.getToggleState()); };
    button.setAlwaysOnTop (true);
    addChildComponent (button);

    resized();
    return view;
}

GenTable* TableManager::getTableFromFtNumber (int tableNumber) const
{
    const auto found = std::ranges::find (tables, tableNumber, &GenTable::tableNumber);
    return found != tables.end() ? *found : nullptr;
}

void TableManager::bringTableToFront (int tableNumber)
{
    if (auto* view = getTableFromFtNumber (tableNumber))
        view->toFront (false);
}

void TableManager::showTable (int tableNumber, bool shouldShow)
{
    for (auto* view : tables)
        if (view->tableNumber == tableNumber)
            view->setVisible (shouldShow);

    if (shouldShow)
        bringTableToFront (tableNumber);
}

//==============================================================================
void TableManager::setAmpRanges (const juce::Array<float>& ranges)
{
    // juce::Array returns 0 for an index past its end, so a list of fewer than three numbers
    // applies to all the views.
    for (auto* view : tables)
        if (ranges[2] == 0 || ranges[2] == (float) view->tableNumber)
            view->setAmpRanges (ranges);
}

void TableManager::setZoomFactor (double factor)
{
    // The zoom itself stays as it is, and no method sets the flag back to true.
    if (factor < 0)
    {
        showZoomButtons = false;
        return resized();
    }

    for (auto* view : tables)
        view->setZoomFactor (factor);
}

void TableManager::setRange (double startSample, double endSample)
{
    for (auto* view : tables)
        view->setSampleRange (startSample, endSample);
}

void TableManager::setScrubberPos (double position, int tableNumber)
{
    const auto* measure = getTableFromFtNumber (tableNumber);

    // Position 256 in a table of 1024 becomes 0.25 for all the views. If the table is unknown or
    // empty, no scrubber moves.
    if (measure != nullptr && measure->getTableSize() > 0)
        for (auto* view : tables)
            view->setScrubberPos (position / measure->getTableSize(), showZoomButtons);
}

//==============================================================================
void TableManager::configTableSizes (const juce::var& config)
{
    tableConfig = config.isArray() ? *config.getArray() : juce::Array<juce::var>();
    resized();
}

void TableManager::resized()
{
    constexpr int zoomButtonsWidth = 50, marginPerButton = 20, buttonSize = 15, buttonSpacing = 18;

    // A single entry in the configuration hides the table buttons. Otherwise three tables need a
    // margin of 50 + 3 * 20 = 110 beside the scroll bar.
    const bool showTableButtons = tableConfig.size() != 1;
    const auto buttonMargin = zoomButtonsWidth + (showTableButtons ? marginPerButton * tables.size() : 0);

    // Each view first gets the whole area; stack() then overrides this for the tables named in a
    // group, so it has to come second.
    for (auto* view : tables)
    {
        view->setBounds (getLocalBounds());
        view->showScrollbar (showZoomButtons, buttonMargin);
    }

    for (const auto& group : tableConfig)
        if (group.isArray())
            stack (*group.getArray(), buttonMargin);

    ZoomButton::placePair (zoomIn, zoomOut, { getWidth(), getHeight() - ZoomButton::diameter });
    zoomIn.setVisible (showZoomButtons);
    zoomOut.setVisible (showZoomButtons);

    // The buttons run from right to left in the order of adding: in a width of 400, at 335, 317
    // and so on.
    for (int x = getWidth() - zoomButtonsWidth - buttonSize; auto* button : tableButtons)
    {
        button->setBounds (x, getHeight() - buttonSpacing, buttonSize, buttonSize);
        button->setVisible (showTableButtons);
        x -= buttonSpacing;
    }
}

void TableManager::stack (const juce::Array<juce::var>& group, int buttonMargin)
{
    constexpr int bottomMargin = 5;
    const auto sharedHeight = std::max (0, getHeight() - (showZoomButtons ? GenTable::controlStrip : 0));

    for (int row = 0; row < group.size(); ++row)
    {
        auto* view = getTableFromFtNumber (platform::truncateToInt ((double) group[row]));

        if (view == nullptr)
            continue;

        const auto rowHeight = sharedHeight / group.size();
        const auto top = row * rowHeight;
        const bool isLast = row == group.size() - 1;

        // The last row takes what the division left over and the strip for the scroll bar, which
        // it alone shows. Without that strip, three rows in a height of 300 get 100, 100 and 95.
        // An unknown table leaves its row empty.
        view->setBounds (0, top, getWidth(), isLast ? std::max (0, getHeight() - bottomMargin - top) : rowHeight);
        view->showScrollbar (showZoomButtons && isLast, buttonMargin);
    }
}

} // namespace orvanta
