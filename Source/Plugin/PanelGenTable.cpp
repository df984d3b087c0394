/*
 * Builds the table views and carries edits between them and Csound. An edit calls the view's
 * regenerate function, which writes the view out as an f-statement, has the instrument make the
 * table from it, and queues the statement only if that worked. In the other direction, an
 * identifier message that names tables makes their views fetch the values again.
 */
#include "Platform/Numbers.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/GenTable/OrvantaGenTable.h"

namespace orvanta
{
namespace
{

// Writes the view as "f number 0 size routine fields", so table 1 with 1024 points and routine -7
// begins "f 1 0 1024 -7".
juce::String makeStatement (const GenTable& view)
{
    // GEN 5 takes no zeros, not even as lengths.
    constexpr double smallestExponentialField = 0.00001;

    juce::String statement;
    statement << "f " << view.tableNumber << " 0 " << view.getTableSize() << " " << view.signedGenRoutine;

    for (auto field : view.getPfields())
    {
        // A length of 0 becomes 0.00001, while 0.5 stays as it is.
        if (view.genRoutine == GenRoutine::exponentials)
            field = std::max (field, smallestExponentialField);

        // Values that came through a float get no more digits than it has.
        const bool fitsFloat = std::abs (field) <= std::numeric_limits<float>::max() && (float) field == field;
        // The range is tested before the cast because converting a double beyond the float range
        // is undefined.
        statement << " " << (fitsFloat ? platform::toExactText ((float) field) : platform::toExactText (field));
    }

    return statement;
}

} // namespace

void OrvantaPluginAudioProcessorEditor::InsertGenTable (OrvantaGUIClass& descriptor)
{
    // Counted from 0, the parts of the statement are "f", number, time, size and routine, so the
    // routine is part 4.
    constexpr int genToken = 4;

    auto& widget = add<OrvantaGenTable> (descriptor, descriptor);
    const auto numbers = descriptor.getIntArrayProp (OrvantaIDs::tablenumber);

    for (int i = 0; i < numbers.size(); ++i)
    {
        // A skipped number still uses up its place in the list, which keeps colours aligned: with
        // tables 1, 0, 2 the view of table 2 takes the third colour.
        if (numbers[i] <= 0)
            continue;

        const auto statement = instrument.getTableStatement (numbers[i]);
        const auto colourName = descriptor.getStringArrayPropValue (OrvantaIDs::tablecolour, i);

        auto& view =
            widget.tableManager.addTable (numbers[i], platform::truncateToInt (statement[genToken].getDoubleValue()),
                                          juce::Colours::findColourForName (colourName, juce::Colours::white));

        view.setAmpRanges (descriptor.getFloatArrayProp (OrvantaIDs::amprange));
        view.setWaveform (instrument.getTableFloats (numbers[i]));
        view.enableEditMode (statement);
        view.setVuMode (descriptor.getStringProp (OrvantaIDs::drawmode).equalsIgnoreCase ("vu"));

        // The function refers to the view that stores it, so the view must stay at the same
        // address. Each view has its own wasRefused, which lasts from one call to the next.
        view.regenerate = [this, &view, wasRefused = false]() mutable
        {
            auto values = updatefTableData (view);

            // A drag tries again at every step, so a run of refusals is reported once.
            if (values.isEmpty() && ! wasRefused)
                instrument.printToConsole ("The edit of table " + juce::String (view.tableNumber)
                                           + " was undone: Csound cannot make a table from it.");

            // A successful edit clears the flag, so the next refusal is reported again.
            wasRefused = values.isEmpty();
            return values;
        };
    }

    widget.arrangeViews (descriptor);
}

void OrvantaPluginAudioProcessorEditor::updateGenTable (juce::Component& component, OrvantaGUIClass& descriptor)
{
    auto* widget = dynamic_cast<OrvantaGenTable*> (&component);

    if (widget == nullptr)
        return;

    // Values are fetched only when the message itself mentions the table numbers, so a change of
    // colour or position does not reread tables.
    if (descriptor.getStringProp (OrvantaIDs::identchannelmessage).contains (OrvantaIDs::tablenumber))
    {
        const auto numbers = descriptor.getIntArrayProp (OrvantaIDs::tablenumber);

        // Only views that already exist are refreshed. A number without a view adds none.
        for (auto* view : widget->tableManager.getTables())
            if (numbers.contains (view->tableNumber))
                view->setWaveform (instrument.getTableFloats (view->tableNumber));
    }

    widget->update (descriptor);
}

juce::Array<float> OrvantaPluginAudioProcessorEditor::updatefTableData (const GenTable& view)
{
    const auto statement = makeStatement (view);
    // An empty result means that no table could be made. The statement then never reaches the
    // queue, and the caller sees the refusal by the same empty array.
    auto values = instrument.generateTable (statement);

    if (! values.isEmpty())
        instrument.messageQueue.addTableStatement (statement, view.tableNumber);

    return values;
}

} // namespace orvanta
