#pragma once

#include "Editor/CsoundTokeniser.h"
#include "Editor/Gutter.h"
#include "Editor/HelpComp.h"
#include "Editor/OpenFile.h"
#include "Editor/SearchReplaceComp.h"
#include "Host/InstrumentText.h"

namespace orvanta
{

/** The editor panel: the instrument's text and any auxiliary files, shown one at a time, with tabs, a gutter,
    instrument buttons, and the find or the help strip. Message thread only.

    The panel knows which file each text belongs to, and counts a text as changed whenever it differs from that file.
    A function that asks or reports runs modal loops; its false means "stop what you were doing", and the user has
    then already been told why, or has cancelled.

    It sends on the action messages of its editing components, except for opcode help.
*/
class CsoundCodeEditor : public juce::Component,
                         public InstrumentText,
                         public juce::ActionBroadcaster,
                         private juce::ActionListener
{
public:
    /** The instrument's document and its tokeniser must outlive the panel. */
    CsoundCodeEditor (juce::CodeDocument& document, juce::CodeTokeniser* mainTokeniser);

    //==============================================================================
    /** The instrument's text, whichever file is shown, with the line ends of its file. */
    juce::String getAllText() const override;

    /** An edit like any other: one undo step, and unsaved until written. Only the lines that differ are replaced;
        the file's line ends and the first visible line stay.
    */
    void setAllText (const juce::String& text) override;

    /** Acts on the file that is shown. */
    void highlightLine (const juce::String& text) override;

    //==============================================================================
    /** Asks the save question, then reads the file and makes it the instrument; also for reloading.
        If the user cancels or the file cannot be read, nothing changes.
    */
    [[nodiscard]] bool openInstrument (const juce::File& file);

    /** Takes the text as what the file holds, without a question: askToSaveInstrument() comes first. It is saved
        in the format that it was read in. With no file the text is untitled. Loading the same file again keeps the
        view and the undo history.
    */
    void loadInstrument (const juce::File& file, const juce::String& text, const platform::TextFormat& format = {});

    /** Where the instrument's text belongs: none while it is untitled, as after New. It can then differ from the
        file that is playing, so write the text nowhere else unless the user has named the place.
    */
    juce::File getInstrumentFile() const;
    bool belongsTo (const juce::File& file) const override { return getInstrumentFile() == file; }

    /** Whether the instrument's text holds work that its file does not. */
    bool hasUnsavedChanges() const;

    /** Whether another program has changed the instrument's file since it was loaded or saved. */
    bool hasFileChangedOnDisk() const;

    /** Writes the instrument's text into that file, which becomes its file, after a question where its encoding
        cannot hold the text. A failure or a No changes nothing, and its text is for the caller to show.
    */
    [[nodiscard]] juce::Result saveInstrument (const juce::File& file) override;

    /** For a caller that has itself written getAllText() into that file. */
    void markAsSaved (const juce::File& file);

    /** The save question for the instrument, if it has changed. False on Cancel, or if Yes could not be carried out. */
    [[nodiscard]] bool askToSaveInstrument();

    /** The same for every open file, before closing. */
    [[nodiscard]] bool saveAllFiles();

    /** Removes the gutter's marks, for when a new processor takes over. Another instrument starts with none. */
    void clearBreakpoints();

    //==============================================================================
    /** Opens an auxiliary file in a new tab, or shows it if it is open. Reports a file that cannot be read. */
    void addNewFile (const juce::File& file);

    /** Closes the auxiliary file that is shown, after the save question. False if nothing was closed. */
    bool closeCurrentFile();

    /** Writes the auxiliary file that is shown, and reports a failure. */
    bool saveAuxFile();

    bool isInstrumentShown() const { return currentEditor == 0; }
    CsoundCodeEditorComponenet& getMainEditor() const { return openFiles.getFirst()->getEditor(); }
    CsoundCodeEditorComponenet& getCurrentEditor() const { return openFiles[currentEditor]->getEditor(); }

    /** The instrument's file name, or the path of the auxiliary file that is shown. */
    juce::String getShownFileTitle() const;
    std::function<void()> onShownFileChanged;

    //==============================================================================
    /** From line 0 to the last line of the shown text that is the GUI section's closing tag; empty without one. */
    juce::Range<int> getOrvantaSectionRange() const;

    juce::String getCurrentSelectedText() const;
    void enableColumnEdit (bool on);

    /** Shows a fresh column of buttons, one for each instrument, or hides it. */
    void showInstrs (bool show);
    bool areInstrsShown() const { return showInstrButtons; }

    /** Brings up the find strip, with the selection as the search text if it lies on one line. */
    void showSearchStrip();

    /** Selects the next occurrence in the shown text. Returns where the next search starts, or -1 if there was none. */
    int findText (const juce::String& search);

    /** Replaces the selected occurrence, or else the next, and selects the one after. Returns as findText() does. */
    int replaceText (const juce::String& search, const juce::String& replacement);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    /** The instrument has two tabs, so the tab of any other file comes one after the file's index. */
    enum Tab
    {
        orvantaTab,
        csoundTab
    };

    void actionListenerCallback (const juce::String& message) override;

    OpenFile& addEditor (juce::CodeDocument* document, juce::CodeTokeniser* tokeniserToUse);
    void addTab (const juce::String& caption, FlatButton::Type type, std::function<void()> action);
    void showTab (int tab);
    void showSection (Tab tab, const juce::String& tag);
    void showInstrument (const juce::String& caption);
    void showHelpStrip (bool help);
    void announceShownFile();

    bool askToSave (OpenFile& openFile);
    bool reportFailure (const juce::Result& result);

    CsoundTokeniser tokeniser;
    juce::OwnedArray<OpenFile> openFiles;
    int currentEditor = 0;
    int findPosition = 0;

    Gutter gutter;
    HelpComp helpComp;
    SearchReplaceComp searchComp;
    juce::OwnedArray<FlatButton> tabButtons, instrButtons;
    bool showInstrButtons = false;
    int instrColumnWidth = 60;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CsoundCodeEditor)
};

} // namespace orvanta
