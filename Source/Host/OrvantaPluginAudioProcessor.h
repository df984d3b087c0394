#pragma once

#include "Host/ChannelValue.h"
#include "Host/CsoundWatch.h"
#include "Host/InstrumentPanel.h"
#include "Host/InstrumentText.h"
#include "Host/OrvantaMessageQueue.h"
#include "Host/WidgetChanges.h"
#include "Host/XYPadAutomation.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace orvanta
{

class ConsoleLog;
class Performance;
class Recorder;
class TableGenerator;
class WidgetStore;
struct GuiContext;
struct GuiSection;

/** One loaded instrument: its Csound, the descriptors of its widgets, and all that passes between the two.

    Each interactive descriptor is a parameter, in the widget's own units; an XY pad takes two, X then Y. Change
    listeners hear, on the message thread, of each channel exchange, of new console text and of new descriptors.
    Action messages (see ActionMessages.h) only pass through, from the panel to the main window.

    Any thread may call a member unless its section says otherwise, and no caller needs a lock. It shows no windows.
*/
class OrvantaPluginAudioProcessor : public juce::AudioProcessor,
                                    public juce::ChangeBroadcaster,
                                    public juce::ActionBroadcaster,
                                    private juce::ChangeListener,
                                    private juce::MultiTimer
{
public:
    enum class Role
    {
        /** Follows the settings; sets the working folder, the opcode folder and the process's logger. */
        application,

        /** Inside another program: always host-driven, reads no settings and changes nothing process-wide. */
        guest
    };

    /** Compiles the instrument, whose first init pass sees the values that its GUI section gives. The descriptor
        lists stay empty until createGUI(). Without a file it is silent.

        Given the rate that the host will play at, it compiles for that rate at once, and prepareToPlay() at that
        rate then has nothing to recompile.

        Each start (this one, and those of reCompileCsound() and reloadInstrument()) waits for Csound as the given
        way says; one that was left to go on alone makes the processor silent until it ends.
    */
    explicit OrvantaPluginAudioProcessor (const juce::File& instrument, Role role = Role::application,
                                          double hostRate = 0, StartWait startWait = StartWait::untilDone);

    /** Delete the editor first. */
    ~OrvantaPluginAudioProcessor() override;

    bool isGuest() const { return role == Role::guest; }

    /** The file that was last given to the constructor, reCompileCsound() or reloadInstrument(). */
    juce::File getCsdFile() const;

    //==============================================================================
    // Compiling and playing

    /** Starts the instrument afresh from the file. The descriptors stay, and their channels keep their values. */
    void reCompileCsound (const juce::File& file);

    /** What a save needs: reCompileCsound() and a rebuilding createGUI() of the file's text as one step, so that the
        first init pass sees the new widgets' values and nothing that it sends to them is lost. Message thread only.
    */
    void reloadInstrument (const juce::File& file);

    /** Whether the last compile succeeded. If not, the panel shows its failure screen. */
    bool compiledOk() const;

    /** Compiled, and neither at the end of its score nor stopped by an error. */
    bool isPerforming() const;

    /** Whether Csound has been in one call of its performance for seconds, as some values make it for good. Until it
        returns, which it may never do, a call that waits for the audio thread waits too, and so do the deletion of this
        processor and the detaching of the device. The console says so when it happens.
    */
    bool hasStoppedResponding() const { return watch->hasStoppedResponding(); }

    /** The same, to be asked from another thread while this processor is deleted. */
    std::shared_ptr<const CsoundWatch> getCsoundWatch() const { return watch; }

    /** False if Csound plays through its own devices: call performEntireScore() then, and not processBlock(). */
    bool isHostDriven() const { return hostDriven; }

    /** Starts a Csound-driven performance, which then also starts after each recompile. Returns 1. */
    int performEntireScore();

    /** While muted, the output is silent and the score stands still. Nothing but this call changes the state. */
    void setMuted (bool shouldBeMuted);
    bool isMuted() const { return muted; }

    /** The designer's edit mode, which silences as muting does. Leaving it with a panel open and an external editor
        in use writes the source editor's text to the instrument file, unless it is another file's text or the
        file has changed since edit mode began; the result is to be shown if that fails. Message thread only.
    */
    juce::Result setGuiEnabled (bool shouldEdit);
    bool isGuiEnabled() const { return guiEnabled; }

    //==============================================================================
    // The GUI section and the panel: message thread only

    /** Reads the widget lines of a text, seeds their channels and hands their descriptors to the open panel. A
        rebuild replaces all descriptors and XY automations; otherwise the lines are appended, and numbered by where
        they stand in getInstrumentText().
    */
    void createGUI (const juce::String& text, bool rebuild);

    /** Removes one descriptor; the kind is OrvantaIDs::interactive or OrvantaIDs::layout. Later ones move up. */
    void removeGUIComponent (int index, const juce::String& kind);

    /** The panel gives itself when it is built, and null before it is deleted. */
    void setPanel (InstrumentPanel* openPanel) { panel = openPanel; }
    InstrumentPanel* getPanel() const { return panel; }

    /** The source editor's text, or the file's if there is no source editor. */
    juce::String getInstrumentText() const;

    /** The text of the last rebuild, to which the descriptors' line numbers refer. */
    const juce::String& getTextOfLastRebuild() const { return textOfLastRebuild; }

    /** The automation of the pad whose X or Y entry has that index; null for any other. Every pad has one from
        createGUI() on, with its ranges and parameterIndex set. One whose pad is gone sets no parameters.
    */
    std::shared_ptr<XYPadAutomation> getXYAutomation (int parameterIndex) const;

    /** Moves every automated ball one step. */
    void updateXYAutomations();

    /** Makes the editor for createEditor(), which gives null without it. */
    std::function<juce::AudioProcessorEditor*(OrvantaPluginAudioProcessor&)> editorFactory;

    /** Asks the factory for the generic parameter editor instead of the panel. */
    bool useGenericEditor = false;

    /** The source editor; not owned, and may be null. */
    InstrumentText* codeEditor = nullptr;

    //==============================================================================
    // Descriptors: copies that hold the current values and properties; empty ones for an index outside the list

    int getNumLayoutDescriptors() const;
    int getNumInteractiveDescriptors() const;
    OrvantaGUIClass getLayoutDescriptor (int index) const;
    OrvantaGUIClass getInteractiveDescriptor (int index) const;

    /** Everything since the last call or rebuild, taken in one step. For one reader: the panel. */
    WidgetChanges takeWidgetChanges();

    /** The items that a combo box really shows, of which a string combo box sends the chosen one. */
    void setComboBoxItems (int index, const juce::StringArray& items);
    juce::StringArray getComboBoxItems (int index) const;

    //==============================================================================
    // Channels, MIDI and the console

    OrvantaMessageQueue messageQueue;

    /** Has the queue drained at the next k-cycle, without waiting for the exchange that is due. */
    void exchangeSoon();

    /** These reach Csound at once, but wait for the current audio block: not for the audio thread. */
    void setChannel (const juce::String& name, double value);
    double getChannel (const juce::String& name) const;
    juce::String getStringChannel (const juce::String& name) const;

    /** The notes of the on-screen keyboards, which are merged into the incoming MIDI. */
    juce::MidiKeyboardState keyboardState;

    /** Each controller that has moved since the last call. For one reader: the panel. */
    std::vector<ControllerMove> takeMovedControllers();

    /** The newest mebibyte of Csound's console. */
    juce::String getCsoundOutput() const;

    /** The console text after a position, which starts at 0 and is moved to the end; at most its newest maxBytes. */
    juce::String readCsoundOutput (juce::uint64& position, size_t maxBytes = std::numeric_limits<size_t>::max()) const;

    /** Adds a line to the console. */
    void printToConsole (const juce::String& line);

    //==============================================================================
    // Function tables: not for the audio thread

    /** Empty if there is no such table. */
    juce::Array<float> getTableFloats (int tableNumber) const;
    juce::Array<double> getTable (int tableNumber) const;

    /** The table's length; -1 if there is no such table. */
    int checkTable (int tableNumber) const;

    /** "f", the number, the time, the size, the signed GEN routine and its arguments, of which a text reads as a pair
        of quotes. One empty string if there is no such table.
    */
    juce::StringArray getTableStatement (int tableNumber) const;

    /** The values that an f-statement of numbers, such as "f 1 0 16 7 0 16 1", would give; empty if Csound refuses
        it. The instrument's tables are not touched: queue the statement for that. Message thread only.
    */
    juce::Array<float> generateTable (const juce::String& statement);

    //==============================================================================
    // Recording: message thread only. A failure's text is fit to show the user.

    /** Starts recording the output into getRecordingFile(), replacing the last recording. */
    [[nodiscard]] juce::Result startRecording();

    /** Completes the file; fails if some of the sound is missing from it, or all. Then, if the file exists, ask the
        user where it should go.
    */
    [[nodiscard]] juce::Result stopRecording();

    /** Moves the finished recording. After a failure both files are as they were. */
    [[nodiscard]] juce::Result moveRecordingTo (const juce::File& destination);

    bool isRecording() const;
    juce::File getRecordingFile() const;

    //==============================================================================
    // The debugger. Breakpoints outlast a recompile. An instrument is named as its instr line names it: "12", "Tone",
    // or a list such as "Tone, 3"; a name that Csound does not know is warned of in its output and armed once it does.

    void setCsoundInstrumentBreakpoint (const juce::String& instrument);
    void setCsoundInstrumentBreakpoint (int instrument) { setCsoundInstrumentBreakpoint (juce::String (instrument)); }

    /** Removing the last one lets a stopped instrument go on. */
    void removeCsoundInstrumentBreakpoint (const juce::String& instrument);
    void removeCsoundInstrumentBreakpoint (int instrument)
    {
        removeCsoundInstrumentBreakpoint (juce::String (instrument));
    }

    void continueCsoundDebug();

    /** Csound cannot step, so a stopped instrument stays where it is. */
    void nextCsoundDebug() {}

    /** Disarms every breakpoint until the next recompile. */
    void cleanCsoundDebug();

    /** The instrument and its variables at the last breakpoint that was hit. */
    juce::String getDebugText() const;

    //==============================================================================
    // Parameters and state

    int getNumParameters() override;
    float getParameter (int index) override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;

    /** Stores the value, and queues it for the next exchange. The audio thread may call it too. */
    void setParameter (int index, float value) override;

    /** These stand in for the base class's deprecated calls. Listeners get values in the widget's own units. */
    virtual void setParameterNotifyingHost (int index, float value);
    void beginParameterChangeGesture (int index);
    void endParameterChangeGesture (int index);

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int size) override;

    //==============================================================================
    /** Restarts a host-driven instrument if it runs at another rate, keeping its ksmps and its widgets' values. */
    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override;

    /** If the instrument opens a MIDI output, the host gets what it writes; otherwise the input passes through. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    /** Named by the form line. */
    const juce::String getName() const override;
    void setPluginName (const juce::String& name);

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getInputChannelName (int index) const override;
    const juce::String getOutputChannelName (int index) const override;
    bool isInputChannelStereoPair (int) const override { return true; }
    bool isOutputChannelStereoPair (int) const override { return true; }
    bool silenceInProducesSilenceOut() const override { return true; }
    double getTailLengthSeconds() const override { return 1.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }

    int getNumPrograms() override { return 0; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    enum TimerId
    {
        notificationTimer,
        automationTimer
    };

    void timerCallback (int timerId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void setCsdFile (const juce::File& file);
    void reportStopping (bool hasStopped);
    void compile (const juce::String& text, ChannelValues channels);
    ChannelValues getChannelsToKeep() const;

    void clearPanel();
    void adoptSection (const GuiSection& section, bool rebuild);
    void fillPanel (const GuiSection& section, bool rebuild);
    void addXYAutomations (const GuiSection& section, int firstIndex);
    void removeXYAutomations (const std::function<bool (int parameterIndex)>& isGone);

    const Role role;
    const bool hostDriven;
    std::atomic<bool> muted { false }, guiEnabled { false };
    std::atomic<double> hostSampleRate { 0 };

    /** Guards the two names. */
    juce::CriticalSection nameLock;
    juce::File csdFile;
    juce::String pluginName;

    const std::unique_ptr<ConsoleLog> console;
    const std::unique_ptr<WidgetStore> widgets;
    const std::unique_ptr<Recorder> recorder;
    std::unique_ptr<Performance> performance;
    const std::shared_ptr<const CsoundWatch> watch;

    // Message thread only
    InstrumentPanel* panel = nullptr;
    std::unique_ptr<GuiContext> guiContext;
    std::vector<std::shared_ptr<XYPadAutomation>> xyAutomations;
    std::unique_ptr<TableGenerator> tableGenerator;
    juce::String fileTextBeforeEditing, textOfLastRebuild;

    bool hasReportedStopping = false;

    /** What the constructor's compile put into the channels, until the first createGUI(). */
    std::optional<ChannelValues> initialChannels;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaPluginAudioProcessor)
};

/** The application's processor for an instrument file; an empty path gives a silent one. */
std::unique_ptr<OrvantaPluginAudioProcessor> createOrvantaPluginFilter (const juce::String& path, double hostRate = 0);

/** Whether the application's processors play on the host's device, as the settings say, rather than on Csound's. */
bool settingsAskForHostDriving();

} // namespace orvanta
