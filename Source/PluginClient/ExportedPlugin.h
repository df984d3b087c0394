#pragma once

#include "PluginClient/WidgetParameter.h"

namespace orvanta
{

/** An instrument inside a plugin host: the application's processor and panel, behind parameters that run from 0 to 1.

    The host opens and closes the panel as it likes, so what the panel does for the sound is done here while it is
    closed: the first texts, the snapshot lists and the MIDI controllers.
*/
class ExportedPlugin : public juce::AudioProcessor, private juce::AudioProcessorListener, private juce::ChangeListener
{
public:
    explicit ExportedPlugin (const juce::File& csdFile);
    ~ExportedPlugin() override;

    OrvantaPluginAudioProcessor& getInstrument() { return instrument; }

    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override { instrument.releaseResources(); }
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    void getStateInformation (juce::MemoryBlock& destination) override { instrument.getStateInformation (destination); }
    void setStateInformation (const void* data, int size) override;

    juce::AudioProcessorEditor* createEditor() override { return instrument.createEditor(); }
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return instrument.getName(); }
    double getTailLengthSeconds() const override { return instrument.getTailLengthSeconds(); }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override;
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void audioProcessorChanged (juce::AudioProcessor*, const AudioProcessorListener::ChangeDetails&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    void followSnapshotLists (bool shouldLoad);

    OrvantaPluginAudioProcessor instrument;

    /** Owned by the base class. The widgets never change: a plugin reads its file once. */
    std::vector<WidgetParameter*> parameters;

    /** The item last chosen in each snapshot list, by parameter. Under the lock, a state is restored as one step. */
    std::map<int, int> chosenSnapshots;
    std::recursive_mutex stateLock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExportedPlugin)
};

} // namespace orvanta
