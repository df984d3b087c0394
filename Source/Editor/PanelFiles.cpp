// Opening, saving and closing the files of the editor panel.

#include "Editor/CsoundCodeEditor.h"

#include "Editor/SaveAsDialog.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta
{

// Reading goes into a local first, so a file that cannot be read leaves the open instrument as it
// was. The order of the two tests matters too: once askToSaveInstrument() gives false the panel
// may be deleted, and the short circuit keeps reportFailure() from being called on it.
bool CsoundCodeEditor::openInstrument (const juce::File& file)
{
    platform::DecodedText read;

    // The question comes first: its answer may write this very file.
    if (! askToSaveInstrument() || reportFailure (platform::readTextFile (file, read)))
        return false;

    loadInstrument (file, read.text, read.format);
    return true;
}

void CsoundCodeEditor::loadInstrument (const juce::File& file, const juce::String& text,
                                       const platform::TextFormat& format)
{
    // This has to be worked out before load(), as getInstrumentFile() asks the same entry that is
    // about to be loaded. Loading the same file again keeps the search position, breakpoints and
    // tab. An empty file always counts as another instrument, since two unsaved ones could not be
    // told apart by path.
    const bool isAnotherInstrument = file != getInstrumentFile() || file == juce::File();
    openFiles.getFirst()->load (file, text, format);

    if (isAnotherInstrument)
    {
        findPosition = 0;
        // The instrument is entry 0 of openFiles; the files added by addNewFile() come after it.
        currentEditor = 0;
        clearBreakpoints();
        showInstrs (showInstrButtons);
        showTab (orvantaTab);
    }
}

juce::File CsoundCodeEditor::getInstrumentFile() const
{
    return openFiles.getFirst()->getFile();
}

bool CsoundCodeEditor::hasUnsavedChanges() const
{
    return openFiles.getFirst()->hasUnsavedChanges();
}

bool CsoundCodeEditor::hasFileChangedOnDisk() const
{
    return openFiles.getFirst()->hasFileChangedOnDisk();
}

// The listener is told whether or not the save worked, and the result is left to the caller to
// show, unlike in saveAuxFile().
juce::Result CsoundCodeEditor::saveInstrument (const juce::File& file)
{
    const auto result = openFiles.getFirst()->saveAs (file);
    announceShownFile();
    return result;
}

void CsoundCodeEditor::markAsSaved (const juce::File& file)
{
    openFiles.getFirst()->markAsSaved (file);
    announceShownFile();
}

//==============================================================================
void CsoundCodeEditor::addNewFile (const juce::File& file)
{
    // Two texts of one file would overwrite each other.
    for (int i = 0; i < openFiles.size(); ++i)
        if (openFiles[i]->getFile() == file)
            return showTab (i + 1);

    platform::DecodedText read;

    if (reportFailure (platform::readTextFile (file, read)))
        return;

    // The editor is added only once the file has been read, so a failure leaves no empty tab
    // behind.
    auto& added = addEditor (nullptr, &tokeniser);
    added.load (file, read.text, read.format);

    addTab (added.getDisplayName(), FlatButton::Type::aux,
            [this, &added]
            {
                // The index is looked up at each click, because closing an earlier file moves the
                // later ones down: the file at index 3 has tab 4, and tab 3 once the file at index
                // 1 is closed.
                showTab (openFiles.indexOf (&added) + 1);
                enableColumnEdit (false);
                showInstrs (false);
            });
    showTab (tabButtons.size() - 1);
}

// The instrument cannot be closed here. False also covers a cancelled question, a failed save and
// a panel that is gone.
bool CsoundCodeEditor::closeCurrentFile()
{
    auto* shown = openFiles[currentEditor];

    if (isInstrumentShown() || ! askToSave (*shown))
        return false;

    const auto index = openFiles.indexOf (shown);
    // Holds the file until the function returns, so its editor still exists while showTab()
    // switches away from it.
    const std::unique_ptr<OpenFile> closed (openFiles.removeAndReturn (index));

    // Tab index + 1 belongs to openFiles[index], so the tab numbered index is that of the file
    // before. Closing openFiles[2] removes tab 3 and shows tab 2, which belongs to openFiles[1].
    tabButtons.remove (index + 1);
    showTab (index);
    return true;
}

bool CsoundCodeEditor::saveAuxFile()
{
    auto& shown = *openFiles[currentEditor];
    return ! reportFailure (shown.saveAs (shown.getFile()));
}

//==============================================================================
bool CsoundCodeEditor::askToSaveInstrument()
{
    return askToSave (*openFiles.getFirst());
}

// Stops at the first file that is not settled; those saved before it stay saved. Returning at once
// is also needed because the panel, and openFiles with it, may be gone after a false.
bool CsoundCodeEditor::saveAllFiles()
{
    for (int i = 0; i < openFiles.size(); ++i)
        if (! askToSave (*openFiles[i]))
            return false;

    return true;
}

/** Also false if the panel was deleted meanwhile, so a caller that gets true may go on using it. */
bool CsoundCodeEditor::askToSave (OpenFile& openFile)
{
    if (! openFile.hasUnsavedChanges())
        return true;

    // The panel can be deleted while a question is open. This pointer turns null when the file's
    // editor is deleted, so it is tested after each modal loop before openFile or a member is
    // used.
    const SafePointer<juce::Component> alive (&openFile.getEditor());
    const auto answer = OrvantaUtils::showYesNoMessage (
        openFile.getDisplayName() + " has changed. Would like to save your changes?", &getLookAndFeel(), 1);

    // Only a yes goes on to save. A no gives true with the changes left unsaved, and any other
    // answer gives false, which stops the caller.
    if (alive == nullptr || answer != OrvantaUtils::yes)
        return alive != nullptr && answer == OrvantaUtils::no;

    const auto target =
        openFile.getFile() != juce::File() ? openFile.getFile() : askWhereToSaveInstrument (&getLookAndFeel());

    // The target is empty if the user backed out of choosing one. The pointer is tested first, as
    // that dialog runs modal loops of its own.
    if (alive == nullptr || ! target || reportFailure (openFile.saveAs (*target)))
        return false;

    announceShownFile();
    return true;
}

/** True if there was one; the panel may be gone by then. */
bool CsoundCodeEditor::reportFailure (const juce::Result& result)
{
    if (result.failed())
        OrvantaUtils::showMessage (result.getErrorMessage(), &getLookAndFeel());

    // Reads only the argument and no member, which keeps it valid after the message.
    return result.failed();
}

//==============================================================================
juce::String CsoundCodeEditor::getShownFileTitle() const
{
    const auto& shown = *openFiles[currentEditor];
    return isInstrumentShown() ? shown.getDisplayName() : shown.getFile().getFullPathName();
}

void CsoundCodeEditor::announceShownFile()
{
    if (onShownFileChanged)
        onShownFileChanged();
}

} // namespace orvanta
