// What the panel, the designer, the source editor and the file selector ask of the main window.

#include "Standalone/StandaloneFilterWindow.h"

#include "Host/ActionMessages.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta
{

void StandaloneFilterWindow::actionListenerCallback (const juce::String& message)
{
    namespace Messages = ActionMessages;

    // clang-format off
    static constexpr std::pair<const char*, void (*) (Window&)> commands[] = {
        { Messages::propertiesUpdated,      [] (Window& w) { w.rebuildPanelFromFile();
                                                             w.codeWindow.codeEditor.highlightLine ({}); } },
        { Messages::scoreUpdated,           [] (Window& w) { w.codeWindow.codeEditor.highlightLine ({}); } },
        { Messages::controlsAddedOrResized, [] (Window& w) { w.codeWindow.codeEditor.highlightLine ({}); } },
        { Messages::controlsDeleted,        [] (Window& w) { (void) w.codeWindow.codeEditor.openInstrument (w.csdFile); } },
        { Messages::fileOpen,               [] (Window& w) { w.openFile ({}); } },
        { Messages::audioSettings,          [] (Window& w) { w.showAudioSettingsDialog(); } },
        { Messages::continueDebug,          [] (Window& w) { w.processor->continueCsoundDebug(); } },
        { Messages::removeAllBreakpoints,   [] (Window& w) { w.processor->cleanCsoundDebug(); } },
        { Messages::nextDebug,              [] (Window& w) { w.processor->nextCsoundDebug(); } },
        { Messages::hideOutputWindow,       [] (Window& w) { if (w.outputConsole) w.outputConsole->setVisible (false); } },
        { Messages::fileSaveAs,             [] (Window& w) { w.saveFileAs(); } },
        { Messages::fileExportSynth,        [] (Window& w) { w.exportPlugin (PluginExporter::Type::synth, false); } },
        { Messages::fileExportEffect,       [] (Window& w) { w.exportPlugin (PluginExporter::Type::effect, false); } },
        { Messages::fileUpdateGui,          [] (Window& w) { w.applyEditorText(); } },
        { Messages::updateInstrument,       [] (Window& w) { w.reloadFile(); } },
        { Messages::openInstrument,         [] (Window& w) { w.openFile ({}); } },
        { Messages::updateGui,              [] (Window& w) { w.rebuildPanelFromFile(); } },
        { Messages::toggleEdit,             [] (Window& w) { if (w.isEditModeUnlocked()) w.toggleEditMode(); } },
        { Messages::suspendAudio,           [] (Window& w) { w.toggleAudio(); } },
    };

    // What follows one of these may come from a file, and is only ever read as a name or a number.
    using Text = const juce::String&;
    static constexpr std::pair<const char*, void (*) (Window&, Text)> commandsWithArgument[] = {
        { Messages::setBreakpointPrefix,    [] (Window& w, Text m) { w.processor->setCsoundInstrumentBreakpoint (Messages::breakpointInstrument (m)); } },
        { Messages::removeBreakpointPrefix, [] (Window& w, Text m) { w.processor->removeCsoundInstrumentBreakpoint (Messages::breakpointInstrument (m)); } },
        { Messages::fileChosenPrefix,       [] (Window& w, Text m) { w.playOfferedFile (m.fromFirstOccurrenceOf (":", false, false).getIntValue()); } },
    };
    // clang-format on

    if (processor == nullptr)
        return;

    if (message.equalsIgnoreCase (Messages::fileSaved))
        return saveFile();

    for (const auto& [text, action] : commands)
        if (message == text)
            return action (*this);

    for (const auto& [prefix, action] : commandsWithArgument)
        if (message.startsWith (prefix))
            return action (*this, message);
}

bool StandaloneFilterWindow::isEditModeUnlocked()
{
    constexpr auto warning =
        "Warning!! This feature is still under development! Please report any problems to the users' forum.\n\n"
        "To use it, tick \"Disable GUI Edit Mode warning\" in Options->Preferences.";

    return check (isOn (SettingKeys::disableGUIEditModeWarning) ? juce::Result::ok() : juce::Result::fail (warning));
}

void StandaloneFilterWindow::toggleEditMode()
{
    // A player has no way to save what would be changed.
    if (csdFile == juce::File() || mode == Mode::player)
        return;

    // The designer rewrites the editor's text, so that has to be the instrument's.
    auto& editor = codeWindow.codeEditor;

    if (! editorHoldsInstrument() && ! editor.openInstrument (csdFile))
        return;

    lendEditorToProcessor();
    const bool shouldEdit = ! processor->isGuiEnabled();

    // It finds a widget's line by number, so the panel has to be the one that this text describes.
    if (shouldEdit && (editor.hasUnsavedChanges() || editor.hasFileChangedOnDisk()))
        processor->createGUI (editor.getAllText(), true);

    toFront (true);
    setEditMode (shouldEdit);
    focusPanel();
}

void StandaloneFilterWindow::setEditMode (bool shouldEdit)
{
    // The panel tells the processor. The generic editor is no panel, and has nothing to edit.
    if (auto* panel = processor->getPanel())
        panel->setEditMode (shouldEdit);
}

void StandaloneFilterWindow::rebuildPanelFromFile()
{
    processor->createGUI (platform::loadTextFile (csdFile), true);
}

void StandaloneFilterWindow::applyEditorText()
{
    if (! editorHoldsInstrument())
        return;

    processor->createGUI (codeWindow.codeEditor.getAllText(), true);

    if (writeEditorText (csdFile))
        codeWindow.setName (csdFile.getFullPathName());
}

void StandaloneFilterWindow::playOfferedFile (int itemId)
{
    if (fileSelector == nullptr || ! fileSelector->getFile (itemId).existsAsFile())
        return;

    openFile (fileSelector->getFile (itemId));
    fileSelector->setMinimised (true);
}

} // namespace orvanta
