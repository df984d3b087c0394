/*
 * Connects table widgets and directory lists to the instrument's function tables. An edit in a
 * table view becomes an f-statement that is queued for the instrument and kept in the view. A
 * later command writes that kept statement into the score text of the source editor, so an edit
 * has to come before a write. Directory lists use the same queue, with one statement for each row.
 */
#include "Host/ActionMessages.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Plugin/ScoreText.h"
#include "Widgets/DirectoryList/OrvantaDirectoryList.h"
#include "Widgets/Table/OrvantaTable.h"

namespace orvanta
{

void OrvantaPluginAudioProcessorEditor::InsertTable (OrvantaGUIClass& descriptor)
{
    auto& widget = add<OrvantaTable> (descriptor, descriptor);
    widget.addTables (descriptor, *this);
    fillTableWidget (widget, descriptor);
}

void OrvantaPluginAudioProcessorEditor::updateTableWidget (juce::Component& widget, OrvantaGUIClass& descriptor)
{
    // A message that does not mention table numbers leaves the views with the data they already
    // show.
    if (auto* table = dynamic_cast<OrvantaTable*> (&widget);
        table != nullptr && descriptor.getStringProp (OrvantaIDs::identchannelmessage).contains ("tablenumber"))
        fillTableWidget (*table, descriptor);
}

void OrvantaPluginAudioProcessorEditor::fillTableWidget (OrvantaTable& widget, const OrvantaGUIClass& descriptor)
{
    widget.tableManager.showTables (OrvantaTable::getTableNumbers (descriptor),
                                    [this] (int number) { return instrument.getTableFloats (number); });
}

void OrvantaPluginAudioProcessorEditor::obeyTable (Table& table)
{
    // Taking the command out of the view makes sure that it is obeyed once. Text that is neither
    // of the two write commands, an empty one included, counts as an edit.
    const auto command = std::exchange (table.eventText, {});

    if (command != Table::overwriteFunctionTable && command != Table::writeNewFunctionTable)
        return createfTableData (table);

    insertScoreStatementText (table, command == Table::overwriteFunctionTable);
    instrument.sendActionMessage (ActionMessages::scoreUpdated);
}

void OrvantaPluginAudioProcessorEditor::createfTableData (Table& table)
{
    // The view may have been given another table since the edit.
    if (! table.isInEditMode())
        return;

    // The statement is kept as well as queued, because insertScoreStatementText writes this text
    // and makes none itself.
    table.statementText = table.makeStatement();
    instrument.messageQueue.addTableStatement (table.statementText, table.getTableNumber());
}

void OrvantaPluginAudioProcessorEditor::insertScoreStatementText (Table& table, bool overwrite)
{
    // Each refusal leaves the score and the kept statement as they were, so the user can remove
    // the cause and write again without repeating the edit.
    const auto refuse = [&] (const juce::String& reason)
    {
        instrument.printToConsole ("Table " + juce::String (table.getTableNumber())
                                   + " was not written to the score: " + reason);
    };

    auto* source = instrument.codeEditor;

    if (table.statementText.isEmpty())
        return refuse ("there is no new edit of it.");

    // The text is changed through the editor, so the editor must be showing this very instrument
    // and not another file.
    if (source == nullptr || ! source->belongsTo (instrument.getCsdFile()))
        return refuse ("the instrument is not open in the source editor.");

    // Overwriting needs both number and size to match: for table 1 with 1024 points, a line "f1 0
    // 4096 10 1" is passed over.
    const auto text = overwrite ? scoreText::replaceTable (source->getAllText(), table.getTableNumber(),
                                                           table.getTableSize(), table.statementText)
                                : scoreText::insertStatement (source->getAllText(), table.statementText);

    if (! text)
        return refuse (overwrite ? "no f-statement there has its number and the size "
                                       + juce::String (table.getTableSize()) + "."
                                 : "the instrument has no score section.");

    source->setAllText (*text);
    // The statement is cleared only now that it has been written. A second write without a new
    // edit is therefore refused by the first check above, which keeps an insertion from being
    // doubled.
    source->highlightLine (std::exchange (table.statementText, {}));
    instrument.printToConsole (overwrite ? "!!Orvanta has overwritten score f-statement!!"
                                         : "!!Orvanta has inserted new score f-statement!!");
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertDirectoryList (OrvantaGUIClass& descriptor)
{
    // The folder has to be resolved before the widget is built from the descriptor.
    resolveFile (descriptor, OrvantaIDs::workingdir);
    auto& widget = add<OrvantaDirectoryList> (descriptor, descriptor);

    // The callback belongs to the widget whose contents it refers to, so the reference lasts as
    // long as the callback.
    widget.onMessage = [this, &body = widget.directoryContents] (const juce::String& message)
    {
        juce::Logger::writeToLog (message);
        const auto statements = body.getFunctionTables();

        // The message is only logged. Whatever it says, the statements of all rows are queued, and
        // row n goes to the table number that the current bank gives for row n.
        for (int row = 0; row < statements.size(); ++row)
            instrument.messageQueue.addTableStatement (statements[row], body.getCurrentBank().getTableNumber (row));
    };
}

} // namespace orvanta
