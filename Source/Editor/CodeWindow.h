#pragma once

#include "Dialogs/FileDialog.h"
#include "Editor/Consoles.h"
#include "Editor/CsoundCodeEditor.h"
#include "Editor/SplitComponent.h"

namespace orvanta
{

/** The source editor's window: the editor panel above the two consoles, with a menu bar. Message thread only.

    It starts hidden, and closing only hides it. Its title follows the file that is shown. Its owner installs a look,
    loads and saves the instrument through codeEditor, fills the consoles, and listens to its action messages:

    - "fileSaved": save into codeEditor.getInstrumentFile(), which is not always the file that is playing;
    - "fileSaveAs": ask for a name (askWhereToSaveInstrument()) and save. Save sends this for an untitled text;
    - the debugger's messages, and "hideOutputWindow".

    A breakpoint message carries an instrument's name from the file, so tell messages apart only by their start.
*/
class CodeWindow : public juce::DocumentWindow,
                   public juce::ApplicationCommandTarget,
                   public juce::MenuBarModel,
                   public juce::ActionBroadcaster,
                   private juce::ActionListener
{
    // First, so that they outlive the panel.
    juce::CodeDocument csdDocument;
    CsoundTokeniser csoundTokeniser;

public:
    explicit CodeWindow (const juce::String& title);
    ~CodeWindow() override;

    CsoundCodeEditor codeEditor { csdDocument, &csoundTokeniser };
    CsoundOutputComponent outputConsole;
    CsoundDebuggerComponent debuggerConsole;
    SplitComponent consoleSplit { outputConsole, debuggerConsole, true };
    SplitComponent editorSplit { codeEditor, consoleSplit, false };

    /** Shows it over the whole screen, in front of the windows of ours that are not always on top, and with the
        keyboard. Those that are stay in front of it.
    */
    void showFullScreen();

    /** Shows or hides the consoles as "ShowEditorConsole" says. They keep their share when the window is resized. */
    void placeSplitBars();

    /** After the save question, starts an untitled text from a template; false if the user cancelled.
        To change nothing until a name has been chosen, write getNewFileTemplate() into the file and open that.
    */
    bool newFile (const juce::String& type);

    /** Applies "white" or "dark" to the file that is shown, and stores the choice for files opened later. */
    void setColourScheme (const juce::String& name);

    /** Offers the snippets in a menu at the caret. */
    void insertFromRepo();

    /** Opens the "Orvanta" manual, or else the Csound manual at the word under the caret, in the web browser. */
    void toggleManuals (const juce::String& which);
    void showOrvantaHelp();

    //==============================================================================
    void closeButtonPressed() override;
    void maximiseButtonPressed() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int index, const juce::String& name) override;

    /** Ids 100 to 199 load that entry of the recent files in place of the file that is shown. */
    void menuItemSelected (int itemId, int topLevelMenuIndex) override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override;
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override;
    bool perform (const InvocationInfo& invocation) override;

private:
    struct Command;
    static const std::vector<Command>& getCommands();
    static const Command* findCommand (juce::CommandID id);

    void actionListenerCallback (const juce::String& message) override;

    static bool areConsolesShown();
    void toggleConsoles();
    void loadOpcodeList();
    void loadUntitledCopy (const juce::File& file);
    void openAuxiliaryFile();
    void save();
    void closeEditor();
    void showManual (const juce::String& which);

    juce::ApplicationCommandManager commandManager;
    FileDialog auxFileDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CodeWindow)
};

} // namespace orvanta
