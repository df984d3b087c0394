// Opening, saving and reloading the instrument, and closing the program.

#include "Standalone/StandaloneFilterWindow.h"

#include "Editor/NewFileTemplates.h"
#include "Editor/SaveAsDialog.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Standalone/InstrumentLists.h"

namespace orvanta
{

// With an empty file this only opens the file dialog, whose callback calls the method again with
// the chosen file, so a picked file goes through the same steps as a given one.
void StandaloneFilterWindow::openFile (const juce::File& file)
{
    if (file == juce::File())
        return fileDialog.show (FileDialog::Kind::openFile, "Open a Orvanta .csd file...", {}, "*.csd",
                                [this] (const juce::File& chosen) { openFile (chosen); });

    // If the editor does not take the file, csdFile and the running processor stay as they were.
    if (codeWindow.codeEditor.openInstrument (file))
        play (file, true);

    if (hasKeyboard())
        focusPanel();
}

void StandaloneFilterWindow::newFile (const juce::String& type)
{
    // Asked before a place is chosen or a file written, so a refusal leaves everything untouched.
    if (! codeWindow.codeEditor.askToSaveInstrument())
        return;

    const auto file = askWhereToSaveInstrument (&mainLookAndFeel);
    const auto text = getNewFileTemplate (type);

    if (! file || ! check (platform::writeTextFile (*file, text)))
        return;

    // The editor gets the text before play(), because createFilter() lends the editor to the new
    // processor only if it belongs to csdFile.
    codeWindow.codeEditor.loadInstrument (*file, text);
    play (*file, true);
    openTextEditor();
}

// Writes the instrument in the editor, which need not be the one that plays, and then plays it.
void StandaloneFilterWindow::saveFile()
{
    const auto file = codeWindow.codeEditor.getInstrumentFile();

    if (file == juce::File())
        return saveFileAs();

    if (! writeEditorText (file))
        return;

    // Saving the playing file again passes false, so the processor is kept and only reloads. If
    // a.csd plays while the editor holds b.csd, true builds a new processor.
    play (file, file != csdFile);

    if (processor->isGuiEnabled())
        setEditMode (false);
}

void StandaloneFilterWindow::saveFileAs()
{
    if (const auto file = askWhereToSaveInstrument (&mainLookAndFeel); file && writeEditorText (*file))
        play (*file, true);
}

// With no instrument the processor is simply rebuilt. Otherwise the editor must first agree to
// open the file again, and a refusal leaves the old processor playing.
void StandaloneFilterWindow::reloadFile()
{
    if (csdFile == juce::File() || codeWindow.codeEditor.openInstrument (csdFile))
        resetFilter (true);

    if (hasKeyboard())
        focusPanel();
}

void StandaloneFilterWindow::quitAsked (bool keepingState)
{
    // A false result calls off the quit before anything has been stopped or stored.
    if (! codeWindow.codeEditor.saveAllFiles())
        return;

    tick.stop();
    keepsFilterState = keepingState;

    // Now, while a box can still say why they could not be saved: once the loop has stopped, only the log can.
    storeSettings();
    // The setter lasts to the end of the method, so isQuitting is true during both the save and
    // the call to quit(), and then gets its former value back.
    const juce::ScopedValueSetter tellsAtOnce (isQuitting, true);
    juce::ignoreUnused (appProperties->saveIfNeeded());

    if (juce::JUCEApplicationBase::getInstance() != nullptr)
        juce::JUCEApplicationBase::quit();
}

//==============================================================================
void StandaloneFilterWindow::play (const juce::File& file, bool rebuild)
{
    // Set first, as resetFilter() reads the file's version and compiles from csdFile.
    csdFile = file;
    resetFilter (rebuild);
    addRecentFile (csdFile);
}

bool StandaloneFilterWindow::writeEditorText (const juce::File& file)
{
    return check (file.hasWriteAccess() ? codeWindow.codeEditor.saveInstrument (file)
                                        : juce::Result::fail ("no write access.."));
}

// The text is kept beside the time because createFilter() builds the panel from
// lastSeenVersion.text.
StandaloneFilterWindow::FileVersion StandaloneFilterWindow::FileVersion::of (const juce::File& file)
{
    return { file.getLastModificationTime(), platform::loadTextFile (file) };
}

void StandaloneFilterWindow::followExternalEditor()
{
    // An editor that saves by renaming takes the file away for a moment.
    if (processor->isGuiEnabled() || ! csdFile.existsAsFile())
        return;

    const auto version = FileVersion::of (csdFile);
    auto& editor = codeWindow.codeEditor;

    if (version == lastSeenVersion)
        return;

    // Leaving edit mode writes the editor's own text.
    if (editorHoldsInstrument() && editor.getAllText() == version.text)
        editor.markAsSaved (csdFile);

    // One question at a time, and after a Cancel none until the next change.
    if (editor.hasUnsavedChanges() && getNumCurrentlyModalComponents() > 0)
        return;

    lastSeenVersion = version;

    if (editor.openInstrument (csdFile))
        resetFilter (false);
}

// An empty csdFile never counts as held, whatever the editor contains.
bool StandaloneFilterWindow::editorHoldsInstrument() const
{
    return csdFile != juce::File() && codeWindow.codeEditor.belongsTo (csdFile);
}

// The processor may reach the editor only while it holds the playing instrument. Once the pointer
// is null, edit mode has to end too, as the designer would have no text to rewrite.
void StandaloneFilterWindow::lendEditorToProcessor()
{
    processor->codeEditor = editorHoldsInstrument() ? &codeWindow.codeEditor : nullptr;

    if (processor->codeEditor == nullptr && processor->isGuiEnabled())
        setEditMode (false);
}

bool StandaloneFilterWindow::requireInstrument()
{
    return check (csdFile != juce::File() ? juce::Result::ok()
                                          : juce::Result::fail ("Please open or create a file first"));
}

// Hands the outcome back after arranging the message, so callers can put it straight into a
// condition.
bool StandaloneFilterWindow::check (const juce::Result& result)
{
    if (result.failed())
        OrvantaUtils::showMessageLater (result.getErrorMessage(), &mainLookAndFeel);

    return result.wasOk();
}

} // namespace orvanta
