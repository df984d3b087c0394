/*
 * Presents an instrument to a plugin host. Audio, MIDI and state pass straight through, and each
 * parameter of the instrument has a WidgetParameter with the same index that speaks to the host.
 * Changes come back in two ways: as listener calls for a single parameter, and as a change message
 * after which all parameters are gone through. While the panel is closed, that message also
 * applies controller moves and loads newly chosen snapshots.
 */
#include "PluginClient/ExportedPlugin.h"

#include "Platform/Numbers.h"
#include "Plugin/InitialText.h"
#include "Plugin/MidiControllers.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Plugin/Snapshot.h"

namespace orvanta
{

ExportedPlugin::ExportedPlugin (const juce::File& csdFile)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      instrument (csdFile, OrvantaPluginAudioProcessor::Role::guest)
{
    instrument.editorFactory = OrvantaPluginAudioProcessorEditor::create;
    instrument.createGUI (instrument.getInstrumentText(), true);
    setLatencySamples (instrument.getLatencySamples());

    for (int i = 0; i < instrument.getNumLayoutDescriptors(); ++i)
        if (const auto widget = instrument.getLayoutDescriptor (i);
            widget.getStringProp (OrvantaIDs::type) == OrvantaIDs::texteditor)
            sendInitialText (instrument, widget);

    for (int i = 0; i < instrument.getNumParameters(); ++i)
    {
        const auto widget = instrument.getInteractiveDescriptor (i);

        if (widget.getStringProp (OrvantaIDs::type) != OrvantaIDs::combobox)
            continue;

        if (widget.getStringProp (OrvantaIDs::channeltype) == OrvantaIDs::stringchannel)
            instrument.setParameter (i, instrument.getParameter (i));

        // Items count from 1, so a list that starts on an item differs from this 0 and gets its
        // snapshot loaded below.
        if (isSnapshotWidget (widget))
            chosenSnapshots[i] = 0;
    }

    followSnapshotLists (true);

    for (int i = 0; i < instrument.getNumParameters(); ++i)
        addParameter (parameters.emplace_back (new WidgetParameter (instrument, i)));

    // Listening starts last, because the callbacks index parameters, which is still empty while
    // the first snapshots are loaded.
    instrument.addListener (this);
    instrument.addChangeListener (this);
}

ExportedPlugin::~ExportedPlugin()
{
    // The instrument is declared before parameters and chosenSnapshots and so outlives them. Once
    // it has no listener, nothing it sends while it is destroyed can reach them.
    instrument.removeChangeListener (this);
    instrument.removeListener (this);
}

bool ExportedPlugin::isBusesLayoutSupported (const BusesLayout& layout) const
{
    // Both sides must be stereo, so a host that offers mono or no input is refused.
    return layout.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
           && layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void ExportedPlugin::prepareToPlay (double sampleRate, int blockSize)
{
    // The host has set rate and block size on this outer processor only, so the inner one has to
    // be given them too.
    instrument.setRateAndBufferSizeDetails (sampleRate, blockSize);
    instrument.prepareToPlay (sampleRate, blockSize);
    setLatencySamples (instrument.getLatencySamples());

    // What the host has set before it starts to play belongs to the very beginning.
    instrument.exchangeSoon();
}

void ExportedPlugin::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    instrument.processBlock (buffer, midi);
}

void ExportedPlugin::setStateInformation (const void* data, int size)
{
    {
        // Held over the whole restoring, so that followSnapshotLists on another thread sees either
        // the old state or the new one. It takes the lock again on this thread, which is why the
        // mutex is recursive.
        const std::scoped_lock lock (stateLock);
        instrument.setStateInformation (data, size);
        instrument.exchangeSoon();
        // The restored items are noted as chosen without loading their files, which would
        // overwrite the values just restored.
        followSnapshotLists (false);

        for (auto* parameter : parameters)
            parameter->noteValue();
    }

    // The host is told after the lock is released, since it may answer with calls of its own.
    updateHostDisplay (AudioProcessor::ChangeDetails().withParameterInfoChanged (true));
}

//==============================================================================
void ExportedPlugin::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float)
{
    parameters[(size_t) index]->updateRange();
    parameters[(size_t) index]->tellHostOfChange();
}

void ExportedPlugin::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    // Gestures are passed on in pairs, this begin and the end below, so the host can tell where
    // one movement of a control starts and stops.
    parameters[(size_t) index]->beginChangeGesture();
}

void ExportedPlugin::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    parameters[(size_t) index]->endChangeGesture();
}

void ExportedPlugin::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const bool isPanelClosed = instrument.getPanel() == nullptr;

    // An open panel applies the controller moves itself, in updateGUIControls.
    if (isPanelClosed)
        applyControllerMoves (instrument);

    // The lists are followed with the panel open too, but only noted. If one goes from 2 to 3
    // then, 3 is already known when the panel closes and is not loaded a second time.
    followSnapshotLists (isPanelClosed);

    for (auto* parameter : parameters)
    {
        parameter->updateRange();
        parameter->tellHostOfChange();
    }
}

void ExportedPlugin::followSnapshotLists (bool shouldLoad)
{
    for (auto& [index, chosen] : chosenSnapshots)
    {
        // Loading tells the host, and no lock of ours may be held across that.
        std::unique_lock notRestoring (stateLock);
        const auto item = platform::truncateToInt (instrument.getParameter (index));
        // Reading the item and noting it happen under one lock, so no state can be restored
        // between the two.
        const bool isNew = std::exchange (chosen, item) != item;
        notRestoring.unlock();

        if (isNew && shouldLoad)
            snapshot::load (instrument, index, item);
    }
}

} // namespace orvanta
