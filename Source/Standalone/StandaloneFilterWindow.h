#pragma once

#include "Editor/CodeWindow.h"
#include "Host/OrvantaPluginAudioProcessor.h"
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "Platform/RefreshTimer.h"
#include "Standalone/AudioDevices.h"
#include "Standalone/CsoundMessageConsole.h"
#include "Standalone/Export/PluginExporter.h"
#include "Standalone/InstrumentLists.h"
#include "Standalone/StandaloneFileDialogue.h"

namespace orvanta
{

/** The main window. It plays one instrument on the audio device, shows that instrument's panel, and owns the source
    editor and the message console. Message thread only.

    Its duties each have a source file, named in the headings below. Many of them ask questions in a modal loop,
    during which the processor may be replaced, so keep no pointer to it across one. The window itself must outlive
    those loops, as it does in the application, where quitting ends them first.
*/
class StandaloneFilterWindow : public juce::DocumentWindow, public juce::ActionListener
{
    // Declared first, to outlive every component that draws with it.
    OrvantaLookAndFeel mainLookAndFeel;

public:
    enum class Mode
    {
        /** Opens, edits and plays instruments. It ignores the command line. */
        studio,

        /** Plays the file on the command line, or the one named like the program, or offers those beside it. */
        player
    };

    /** The window starts hidden. */
    StandaloneFilterWindow (const juce::String& title, juce::Colour background, const juce::String& commandLine,
                            Mode mode);

    /** Stores the window's place, the audio setup and, unless the close button was used, the instrument's state; then
        lets go of the instrument and the device, within seconds whatever Csound does.
    */
    ~StandaloneFilterWindow() override;

    /** Another one after each rebuild. */
    OrvantaPluginAudioProcessor* getProcessor() const { return processor.get(); }

    /** The instrument that is playing; none until one has been opened. */
    const juce::File& getCsdFile() const { return csdFile; }

    CodeWindow codeWindow { {} };
    AudioDevices devices;

    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;

    //==============================================================================
    // WindowFiles.cpp. Nothing here drops unsaved text without the save question, and a cancel changes nothing.

    /** Edits and plays that instrument. Without a file, it asks for one. */
    void openFile (const juce::File& file);

    /** Asks for a name, writes the template of an "effect" or an "instrument" there, and opens it. */
    void newFile (const juce::String& type);

    /** Writes the source editor's text to the file that it belongs to, plays that, and leaves edit mode. */
    void saveFile();
    void saveFileAs();

    /** Reads the instrument again, into the source editor and into a new processor. */
    void reloadFile();

    /** Asks about unsaved text, saves the settings, and then quits the application, which deletes the window. A quit
        that the system asks for keeps the instrument's state for the next start; the close button does not.
    */
    void quitAsked (bool keepingState);
    void closeButtonPressed() override { quitAsked (false); }

    //==============================================================================
    // WindowAudio.cpp

    /** Plays the instrument's file afresh: in a new processor on a reopened device, or else in the same one.
        The source editor's text stays as it is.
    */
    void resetFilter (bool rebuild);

    /** Silences the instrument while the dialog is open, and rebuilds it on the new setup. */
    void showAudioSettingsDialog();

    //==============================================================================
    // WindowMessages.cpp

    /** Acts on the texts of ActionMessages.h, and ignores any other. */
    void actionListenerCallback (const juce::String& message) override;

    //==============================================================================
    // WindowMenu.cpp

    /** A row of the Options menu. One without an action is a sub-menu, and one without a text a separator. */
    struct Option
    {
        juce::String text = {};
        std::function<void (StandaloneFilterWindow&)> action = {};
        std::function<bool (StandaloneFilterWindow&)> isTicked = {};
        std::vector<Option> subMenu = {};
    };

    /** The Options menu, with the recent files as they are now, and those examples. */
    static std::vector<Option> getOptions (Mode mode, const std::vector<ExampleGroup>& examples = {});

    ExampleFinder examples;

private:
    using Window = StandaloneFilterWindow;

    static bool isOn (const char* settingKey);

    void restorePosition();

    /** Sets the settings that the window keeps to what they are now. */
    void storeSettings();

    /** Shows a problem with the settings in a box: after the step that found it, or at once as the program quits. */
    void tellSettingsProblem (const juce::String& problem);

    juce::Point<int> getSmallestSize();
    void startPlayer (const juce::String& commandLine);
    /** Whether the keys go to this window, and not to another one, such as the source editor. */
    bool hasKeyboard() const;

    void focusPanel();
    void openTextEditor();
    void showConsole();
    void setDancing (bool shouldDance);

    /** The window's timer: it rides the window's refresh, so that it costs no wake of its own. */
    void timerCallback();
    void dance();
    void updateConsoles();

    //==============================================================================
    // WindowFiles.cpp

    /** Tells two versions of a file apart. The time alone cannot: it counts whole seconds. */
    struct FileVersion
    {
        static FileVersion of (const juce::File& file);
        bool operator== (const FileVersion&) const = default;

        juce::Time modified;
        juce::String text;
    };

    /** Makes the file the instrument, and the newest of the recent files. */
    void play (const juce::File& file, bool rebuild);

    bool writeEditorText (const juce::File& file);
    void followExternalEditor();

    /** The editor's New command leaves it with a text that is not the playing instrument's. */
    bool editorHoldsInstrument() const;

    /** Lets the panel read and rewrite the editor's text for as long as that is the instrument's. */
    void lendEditorToProcessor();

    /** Tells the user if there is no instrument. */
    bool requireInstrument();

    /** Shows a failure; true if there was none. */
    bool check (const juce::Result& result);

    //==============================================================================
    // WindowAudio.cpp

    /** Tells the user if Csound has stopped responding: the audio device and the instrument can then be let go of
        only by ending the program.
    */
    bool requireResponsiveCsound();

    void createFilter();

    /** The one way to let go of the processor and the device, which may wait for the audio thread. If Csound does not
        let go of it, this ends the program, after saving the settings. It may first store the instrument's state.
    */
    void deleteFilter (bool storingState = false);
    void showPanel();
    void startAudio();
    void toggleAudio();
    void restoreFilterState();
    void storeFilterState();

    //==============================================================================
    // WindowMessages.cpp

    /** Shows the warning if edit mode is still locked by it. */
    bool isEditModeUnlocked();

    void toggleEditMode();
    void setEditMode (bool shouldEdit);
    void rebuildPanelFromFile();
    void applyEditorText();
    void playOfferedFile (int itemId);

    //==============================================================================
    // WindowMenu.cpp

    static std::vector<Option> getPreferences();
    juce::PopupMenu makeMenu (const std::vector<Option>& options);
    void showOptionsMenu();
    void openOptionsMenu();
    void showFoundExamples();
    void viewSourceEditor();
    void toggleEditModeFromMenu();
    void toggleAlwaysOnTop();
    void toggleBundledCsound();
    void showAbout();
    void exportPlugin (PluginExporter::Type type, bool saveAs);
    void batchProcess (PluginExporter::Type type, bool fromDirectory);

    //==============================================================================
    const Mode mode;
    juce::File csdFile;
    FileVersion lastSeenVersion;
    std::unique_ptr<OrvantaPluginAudioProcessor> processor;

    juce::TextButton optionsButton { "Options" };
    FileDialog fileDialog;
    std::unique_ptr<StandaloneFileDialogue> fileSelector;
    std::unique_ptr<CsoundMessageConsole> outputConsole;

    /** How much of the processor's output each console has been given. */
    juce::uint64 messageConsolePosition = 0, editorConsolePosition = 0;

    /** The examples that the open Options menu shows, and which of the menus opened that is. */
    std::optional<std::vector<ExampleGroup>> examplesShown;
    int numOptionsMenus = 0;

    bool isSourceEditorShown = false, isDancing = false, keepsFilterState = true, hasToldOfStopping = false;

    // While it quits, the loop will not run for long enough to show a box later.
    bool isQuitting = false;

    float danceCounter = 0;
    platform::RefreshTimer tick { *this, [this] { timerCallback(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StandaloneFilterWindow)
};

} // namespace orvanta
