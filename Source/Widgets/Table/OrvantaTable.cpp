/*
 * Turns a widget descriptor into a captioned panel of function tables. The constructor settles the
 * amplitude range, the stacking and the read-only state, which the manager then keeps for good;
 * addTables() creates the views and connects the listener to each. Both take the tables from
 * getTableNumbers(), so the rows match the views in number.
 */
#include "Widgets/Table/OrvantaTable.h"

#include "LookAndFeel/LookProperties.h"

namespace orvanta
{
namespace
{

OrvantaTableManager::Options getOptions (const OrvantaGUIClass& descriptor)
{
    const auto amps = descriptor.getFloatArrayProp (OrvantaIDs::amprange);
    const bool isStacked = descriptor.getNumProp (OrvantaIDs::stack) != 0;

    return { .ampRange = { amps[0], amps[1] },
             .numStackedRows = isStacked ? OrvantaTable::getTableNumbers (descriptor).size() : 0,
             .readOnly = descriptor.getNumProp (OrvantaIDs::readonly) != 0 };
}

} // namespace

OrvantaTable::OrvantaTable (const OrvantaGUIClass& descriptor)
    : CaptionedWidget (descriptor.getStringProp (OrvantaIDs::name), descriptor.getStringProp (OrvantaIDs::caption),
                       juce::Colours::white, CaptionInsets::display),
      tableManager (getOptions (descriptor))
{
    groupbox.getProperties().remove (LookProperties::groupLine);
    addAndMakeVisible (tableManager);
}

void OrvantaTable::addTables (const OrvantaGUIClass& descriptor, juce::ChangeListener& listener)
{
    const auto numbers = getTableNumbers (descriptor);
    const auto drawModes = descriptor.getIntArrayProp (OrvantaIDs::drawmode);
    const auto colours = descriptor.getStringArrayProp (OrvantaIDs::tablecolour);

    // The position in the list ties a table number to its draw mode and colour, and sets the order
    // of the views in the manager. A colour name that JUCE does not know gives white.
    for (int i = 0; i < numbers.size(); ++i)
        tableManager
            .addTable (numbers[i], TableStyle::forDrawMode (drawModes[i]),
                       juce::Colours::findColourForName (colours[i], juce::Colours::white))
            .addChangeListener (&listener);
}

juce::Array<int> OrvantaTable::getTableNumbers (const OrvantaGUIClass& descriptor)
{
    // The keyword's default is a single number, not a list.
    const auto listed = descriptor.getIntArrayProp (OrvantaIDs::tablenumber);
    // An empty list is taken to mean a lone number, so 5 becomes the list { 5 }.
    return listed.isEmpty() ? juce::Array<int> { descriptor.getIntProp (OrvantaIDs::tablenumber) } : listed;
}

} // namespace orvanta
