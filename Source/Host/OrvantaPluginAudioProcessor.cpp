/*
 * Connects the host, the widgets and the Csound performance. An instrument's text is read for its
 * channel values and then compiled; after that, audio blocks pass through the keyboard state, the
 * performance and the recorder, in that order. If the processor is not host driven, the
 * performance runs on its own thread and blocks stay silent. A timer on the message thread passes
 * on what the performance and the console have flagged. Recompiling holds the performance's
 * compile lock from reading the old channels to starting the new text.
 */
#include "Host/OrvantaPluginAudioProcessor.h"

#include "Host/Performance.h"
#include "Host/Recorder.h"
#include "Host/TableGenerator.h"
#include "Host/Utf8.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"

namespace orvanta
{
namespace
{

constexpr double defaultSampleRate = 44100;
constexpr int defaultBlockSize = 512;

/** How often the message thread looks for what the audio thread has done, which cannot post messages itself. */
constexpr int notificationMilliseconds = 10;

// A bundled folder wins over the environment variable. A relative path counts from the current
// directory, so this has to run before compile() changes that directory. The variable for Csound
// is set only if the folder exists.
void chooseOpcodeFolder (ConsoleLog& console)
{
    constexpr auto csoundVariable = "OPCODE6DIR64";
    const auto bundled = platform::getExecutableFolder().getChildFile ("CsoundPlugins");
    const auto folder =
        bundled.exists() ? bundled.getFullPathName() : platform::getEnvironmentVariable ("ORVANTA_OPCODE_PATH");

    console.log (bytesOf ("\n================================\nOrvanta opcode plugins are located at:" + folder));

    if (const auto found = juce::File::getCurrentWorkingDirectory().getChildFile (folder);
        folder.isNotEmpty() && found.exists())
    {
        platform::setEnvironmentVariable (csoundVariable, found.getFullPathName());
        console.log (bytesOf ("Current opcodeDir is:" + platform::getEnvironmentVariable (csoundVariable)));
    }
}

// Builds the widgets only to ask for their values and then discards them; the processor's own
// widgets are not touched.
ChannelValues readChannelValues (const juce::String& text, const juce::File& instrument)
{
    return WidgetStore::Widgets (GuiSection (text), instrument.getParentDirectory()).getChannelValues();
}

} // namespace

// Without a settings file the answer is yes.
bool settingsAskForHostDriving()
{
    return appProperties == nullptr
           || OrvantaUtils::getPreference (appProperties.get(), SettingKeys::useOrvantaIO) != 0;
}

// A relative path counts from the current directory. An empty one gives a processor without an
// instrument file.
std::unique_ptr<OrvantaPluginAudioProcessor> createOrvantaPluginFilter (const juce::String& path, double hostRate)
{
    return std::make_unique<OrvantaPluginAudioProcessor> (
        path.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (path),
        OrvantaPluginAudioProcessor::Role::application, hostRate, StartWait::whileResponding);
}

// The performance is built from the widgets and the console, and the watch comes from the
// performance, so these members must be declared in that order.
OrvantaPluginAudioProcessor::OrvantaPluginAudioProcessor (const juce::File& instrument, Role roleToPlay,
                                                          double hostRate, StartWait startWait)
    : role (roleToPlay),
      hostDriven (isGuest() || settingsAskForHostDriving()),
      hostSampleRate (hostRate),
      console (std::make_unique<ConsoleLog> (! isGuest())),
      widgets (std::make_unique<WidgetStore>()),
      recorder (std::make_unique<Recorder>()),
      performance (std::make_unique<Performance> (*widgets, messageQueue, *console, startWait)),
      watch (performance->getWatch())
{
    constexpr auto numChannels = CsoundEngine::numOutputs;
    // These are provisional values, replaced below by the engine's own rate and k-cycle length
    // once the instrument has been compiled.
    setPlayConfigDetails (numChannels, numChannels, defaultSampleRate, defaultBlockSize);

    const auto text = platform::loadTextFile (instrument);
    console->openLogFileIfWanted (instrument, text);

    if (! isGuest())
    {
        chooseOpcodeFolder (*console);
        platform::ignoreBrokenPipes();
    }

    // Must come before compile(), which asks for the file to set the current directory and to
    // start the performance.
    setCsdFile (instrument);
    initialChannels = readChannelValues (text, instrument);
    compile (text, *initialChannels);

    performance->withEngine ([this] (CsoundEngine& engine)
                             { setRateAndBufferSizeDetails (std::trunc (engine.getSampleRate()), engine.getKsmps()); });

    startTimer (notificationTimer, notificationMilliseconds);
}

OrvantaPluginAudioProcessor::~OrvantaPluginAudioProcessor()
{
    // The timers stop first, because their callback uses the performance and the console.
    stopTimer (notificationTimer);
    stopTimer (automationTimer);

    for (const auto& automation : xyAutomations)
        automation->removeChangeListener (this);

    console->log ("about to cleanup Csound");
    // Ended by hand while the console and the widgets that it was given still exist, and so that
    // the next log line comes after the cleanup.
    performance.reset();
    console->log ("Csound cleaned up");
}

juce::File OrvantaPluginAudioProcessor::getCsdFile() const
{
    // The lock covers the copy that is returned, so a caller on another thread cannot catch the
    // file half replaced. The plugin's name shares this lock.
    const juce::ScopedLock sl (nameLock);
    return csdFile;
}

void OrvantaPluginAudioProcessor::setCsdFile (const juce::File& file)
{
    const juce::ScopedLock sl (nameLock);
    csdFile = file;
}

const juce::String OrvantaPluginAudioProcessor::getName() const
{
    const juce::ScopedLock sl (nameLock);
    return pluginName;
}

void OrvantaPluginAudioProcessor::setPluginName (const juce::String& name)
{
    const juce::ScopedLock sl (nameLock);
    pluginName = name;
}

juce::AudioProcessorEditor* OrvantaPluginAudioProcessor::createEditor()
{
    return editorFactory != nullptr ? editorFactory (*this) : nullptr;
}

void OrvantaPluginAudioProcessor::timerCallback (int timerId)
{
    if (timerId == automationTimer)
    {
        updateXYAutomations();
        return;
    }

    // The exchange stores the new state while comparing it with the old one, so each stop and each
    // recovery is reported once and not at every tick.
    if (const auto hasStopped = hasStoppedResponding(); hasStopped != std::exchange (hasReportedStopping, hasStopped))
        reportStopping (hasStopped);

    console->flushLog();
    // Taken into a variable first, because the || below may skip its right side. The flag would
    // then stay set and cause a second change message at the next tick.
    const bool hasPrinted = console->takeHasPrinted();

    if (performance->takeHasExchanged() || hasPrinted)
        sendChangeMessage();
}

//==============================================================================
void OrvantaPluginAudioProcessor::compile (const juce::String& text, ChannelValues channels)
{
    const auto file = getCsdFile();

    // The current directory belongs to the whole process, so a guest leaves the host's alone.
    if (! isGuest() && file != juce::File())
        file.getParentDirectory().setAsCurrentWorkingDirectory();

    performance->start ({ .file = file,
                          .text = text,
                          .hostDriven = hostDriven,
                          .isGuest = isGuest(),
                          .sampleRate = hostDriven ? hostSampleRate.load() : 0.0,
                          .channels = std::move (channels) });
    console->flushLog();

    // A k-cycle length of 0 leaves the keyboard and the latency as they were.
    if (const auto ksmps = performance->withEngine ([] (CsoundEngine& engine) { return engine.getKsmps(); }))
    {
        // The order matters: this sends note-offs for the held keys to the listeners, while
        // reset() clears the state silently. After a reset there would be no held keys left to
        // report.
        keyboardState.allNotesOff (0);
        keyboardState.reset();
        setLatencySamples (ksmps);
    }
}

// Joins the values that the widgets hold with the texts that must be fetched from the running
// engine. It therefore has to be called before a new performance starts.
ChannelValues OrvantaPluginAudioProcessor::getChannelsToKeep() const
{
    auto channels = widgets->getChannelValues();

    // What the user has chosen or typed lives only in its channel.
    auto textChannels = widgets->getChannelsOf (WidgetStore::List::interactive, OrvantaIDs::combobox);

    for (const auto& type : { OrvantaIDs::filebutton, OrvantaIDs::texteditor })
        textChannels.addArray (widgets->getChannelsOf (WidgetStore::List::layout, type));

    for (const auto& name : textChannels)
        if (const auto text = performance->withEngine ([&] (CsoundEngine& e) { return e.getStringChannel (name); }))
            channels.push_back ({ name, *text });

    return channels;
}

// Values from the new file come first in the list, followed by those kept from the old
// performance. The old ones are collected before compile() starts the new text. The lock can be
// taken again by the same thread, as happens when prepareToPlay() calls this.
void OrvantaPluginAudioProcessor::reCompileCsound (const juce::File& file)
{
    const juce::ScopedLock compiling (performance->getCompileLock());
    const auto text = platform::loadTextFile (file);

    auto channels = readChannelValues (text, file);
    std::ranges::move (getChannelsToKeep(), std::back_inserter (channels));

    setCsdFile (file);
    compile (text, std::move (channels));
}

bool OrvantaPluginAudioProcessor::compiledOk() const
{
    return performance->hasCompiled();
}

bool OrvantaPluginAudioProcessor::isPerforming() const
{
    return performance->isPerforming();
}

void OrvantaPluginAudioProcessor::reportStopping (bool hasStopped)
{
    const auto text = hasStopped ? "Csound stopped responding: one k-cycle, or the start of the instrument, has run "
                                   "for more than "
                                       + juce::String (CsoundWatch::patienceSeconds)
                                       + " seconds, and there is no sound until it ends, which it may never do. "
                                         "Closing the program ends it."
                                 : juce::String ("Csound responds again.");
    printToConsole ("\n" + text);
    console->log (bytesOf (text));
}

// Does nothing for a host-driven processor, whose k-cycles come from processBlock(). The result is
// 1 either way.
int OrvantaPluginAudioProcessor::performEntireScore()
{
    if (! hostDriven)
        performance->runOnOwnThread();

    return 1;
}

void OrvantaPluginAudioProcessor::exchangeSoon()
{
    performance->exchangeSoon();
}

void OrvantaPluginAudioProcessor::setMuted (bool shouldBeMuted)
{
    muted = shouldBeMuted;
    // Either reason is enough to hold the performance, so unmuting while guiEnabled is set does
    // not release it.
    performance->setHeld (muted || guiEnabled);
}

//==============================================================================
void OrvantaPluginAudioProcessor::prepareToPlay (double sampleRate, int)
{
    keyboardState.reset();

    const juce::ScopedLock compiling (performance->getCompileLock());
    // Stored before the recompilation, because compile() reads the rate from here.
    hostSampleRate = sampleRate;

    const auto runsAtAnotherRate = [&] (CsoundEngine& engine) { return engine.getSampleRate() != sampleRate; };

    // Only a different rate restarts the instrument. With an engine at 44100, a host at 48000
    // causes a recompilation, but preparing again at 48000 lets the performance go on.
    if (hostDriven && sampleRate > 0 && performance->withEngine (runsAtAnotherRate))
        reCompileCsound (getCsdFile());
}

void OrvantaPluginAudioProcessor::releaseResources()
{
    keyboardState.reset();
}

void OrvantaPluginAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    if (! hostDriven)
    {
        buffer.clear();
        return;
    }

    // Adds the notes played on the on-screen keyboard to the block's events, so it must come
    // before Csound reads them.
    if (buffer.getNumSamples() > 0)
        keyboardState.processNextMidiBuffer (midi, 0, buffer.getNumSamples(), true);

    // The recorder gets the buffer after Csound has processed it, and nothing for a block in which
    // process() returns false.
    if (performance->process (buffer, getTotalNumInputChannels(), midi))
        recorder->write (buffer);
}

std::vector<ControllerMove> OrvantaPluginAudioProcessor::takeMovedControllers()
{
    return performance->midi.takeMovedControllers();
}

const juce::String OrvantaPluginAudioProcessor::getInputChannelName (int index) const
{
    // Channels are named from 1, so index 0 gives "1". An index past the last interactive
    // descriptor gives an empty name.
    return index < getNumInteractiveDescriptors() ? juce::String (index + 1) : juce::String();
}

const juce::String OrvantaPluginAudioProcessor::getOutputChannelName (int index) const
{
    return getInputChannelName (index);
}

} // namespace orvanta
