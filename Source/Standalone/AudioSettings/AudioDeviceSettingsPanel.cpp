/*
 * Shows the audio device manager's current setup as controls and turns the user's choices into new
 * setups. A choice goes through changeSetup(), which edits a copy of the manager's setup, hands it
 * back and then calls showSetup() to fill the controls again from what the manager now holds. The
 * manager's change messages lead to showSetup() as well, so the controls follow changes made
 * elsewhere. Output and input share their code through Side, which knows which members of the
 * setup are its own.
 */
#include "Standalone/AudioSettings/AudioDeviceSettingsPanel.h"

namespace orvanta
{
namespace
{

constexpr int noDeviceId = -1;
constexpr int channelsPerPair = 2;

/** Such as "playback_1 + 2": the list is too narrow to repeat what the names share. */
juce::String namePair (const juce::String& first, const juce::String& second)
{
    // From "playback_1" the stem is "playback_", so "playback_2" adds only its "2". Names with no
    // common stem stay whole, as in "Left + Right", and an empty second name leaves the first
    // alone.
    const auto stem = first.trimCharactersAtEnd ("0123456789");
    return second.isEmpty() ? first : first + " + " + second.substring (second.startsWith (stem) ? stem.length() : 0);
}

} // namespace

// Pointers to members let one piece of code serve both directions: setup.*side.channels is
// inputChannels for the input side and outputChannels for the output side.
AudioDeviceSettingsPanel::Side::Side (bool forInput, const juce::String& deviceLabel, int numChannelsNeeded)
    : isInput (forInput),
      numChannels (numChannelsNeeded),
      deviceName (isInput ? &Setup::inputDeviceName : &Setup::outputDeviceName),
      channels (isInput ? &Setup::inputChannels : &Setup::outputChannels),
      useDefaultChannels (isInput ? &Setup::useDefaultInputChannels : &Setup::useDefaultOutputChannels),
      deviceBox (deviceLabel),
      channelList (isInput ? "active input channels:" : "active output channels:",
                   isInput ? "(no audio input channels found)" : "(no audio output channels found)")
{
    channelList.selectionColour = juce::Colour (50, 50, 50);
}

AudioDeviceSettingsPanel::AudioDeviceSettingsPanel (juce::AudioDeviceManager& deviceManager,
                                                    juce::AudioIODeviceType& driverType, int numInputs, int numOutputs)
    : type (driverType),
      manager (deviceManager),
      output (false, type.hasSeparateInputsAndOutputs() ? "output:" : "device:", numOutputs),
      input (true, "input:", numInputs)
{
    for (auto* side : { &output, &input })
    {
        // The captured side is a member of this panel, as is the box that holds the callback, so
        // the pointer lasts as long as it is needed.
        side->deviceBox.onChange = [this, side] { chooseDevice (*side); };
        side->channelList.onToggle = [this, side] (int pair) { chooseChannelPair (*side, pair); };
        addAndMakeVisible (side->deviceBox);
        addAndMakeVisible (side->channelList);
    }

    testButton.onClick = [this] { manager.playTestSound(); };
    // The item ids in this box and the next are the rates and sizes themselves, so a selected id
    // goes straight into the setup.
    rateBox.onChange = [this] { changeSetup ([this] (Setup& s) { s.sampleRate = rateBox.getSelectedId(); }); };
    bufferBox.onChange = [this] { changeSetup ([this] (Setup& s) { s.bufferSize = bufferBox.getSelectedId(); }); };
    controlPanelButton.onClick = [this] { showControlPanel(); };

    for (auto* control :
         std::initializer_list<Component*> { &testButton, &levelMeter, &rateBox, &bufferBox, &controlPanelButton })
        addAndMakeVisible (control);

    // Where one device serves both directions, the output's box stands for both, and
    // chooseDevice() sets both sides from it.
    input.deviceBox.setVisible (type.hasSeparateInputsAndOutputs());
    levelMeter.setVisible (type.hasSeparateInputsAndOutputs());

    // JUCE requires a scan before a driver type is asked for its device names, which showSetup()
    // does.
    type.scanForDevices();
    manager.addChangeListener (this);
    showSetup();
}

AudioDeviceSettingsPanel::~AudioDeviceSettingsPanel()
{
    manager.removeChangeListener (this);
}

void AudioDeviceSettingsPanel::resized()
{
    constexpr int fewestRowsShown = 2, mostRowsShown = 4;

    // The inner call runs first, so the output's box is placed above the input's.
    auto y = form::placeRow (input.deviceBox, form::placeRow (output.deviceBox, 0));

    testButton.setTopLeftPosition (proportionOfWidth (0.77f), output.deviceBox.getY());
    testButton.changeWidthToFitText (form::rowHeight);
    levelMeter.setBounds (testButton.getBounds().withY (input.deviceBox.getY()));

    // One pair still gets the height of 2 rows, three pairs get 3, and eight get 4.
    for (auto* list : { &output.channelList, &input.channelList })
        y = form::placeRow (*list, y,
                            list->getHeightForRows (juce::jlimit (fewestRowsShown, mostRowsShown, list->getNumRows())));

    y = form::placeRow (bufferBox, form::placeRow (rateBox, y + 2 * form::gap));
    y = form::placeRow (controlPanelButton, y);
    controlPanelButton.changeWidthToFitText (form::rowHeight);

    // The panel sets its own height from its rows. JUCE calls resized() again only if the size
    // really changed, so this settles once the height is the same.
    setSize (getWidth(), y - form::gap);
}

//==============================================================================
void AudioDeviceSettingsPanel::changeListenerCallback (juce::ChangeBroadcaster*)
{
    showSetup();
}

void AudioDeviceSettingsPanel::showSetup()
{
    for (auto* side : { &output, &input })
    {
        showDevices (*side);
        showChannels (*side);
    }

    showRatesAndSizes();

    const auto* device = manager.getCurrentAudioDevice();
    controlPanelButton.setVisible (device != nullptr && device->hasControlPanel());
    // Called directly, because the number of channel rows may have changed while the panel's size
    // has not.
    resized();
}

void AudioDeviceSettingsPanel::showDevices (Side& side)
{
    const auto index = type.getIndexOfDevice (manager.getCurrentAudioDevice(), side.isInput);

    // Filled without notification: otherwise onChange would take the refresh for a choice by the
    // user and set the device again.
    side.deviceBox.clear (juce::dontSendNotification);
    side.deviceBox.addItemList (type.getDeviceNames (side.isInput), 1);
    side.deviceBox.addItem ("<< none >>", noDeviceId);
    // JUCE keeps id 0 for "nothing selected", so the device at index 0 has id 1. An index below 0
    // means that no device of this type is open on this side, and selects "none".
    side.deviceBox.setSelectedId (index < 0 ? noDeviceId : index + 1, juce::dontSendNotification);

    if (! side.isInput)
        testButton.setEnabled (index >= 0);
}

void AudioDeviceSettingsPanel::showChannels (Side& side)
{
    auto* device = manager.getCurrentAudioDevice();
    const auto names = device == nullptr ? juce::StringArray()
                       : side.isInput    ? device->getInputChannelNames()
                                         : device->getOutputChannelNames();
    const auto active = manager.getAudioDeviceSetup().*side.channels;
    std::vector<TickList::Row> rows;

    // Five channels give three rows, the last with a single name: past its end the StringArray
    // returns an empty string and the BigInteger a clear bit. A row is ticked if either of its
    // channels is active.
    for (int first = 0; first < names.size(); first += channelsPerPair)
        rows.push_back ({ namePair (names[first], names[first + 1]), active[first] || active[first + 1] });

    side.channelList.setRows (std::move (rows));

    // A device with no channels to spare leaves nothing to choose.
    side.channelList.setVisible (names.size() > side.numChannels);
}

void AudioDeviceSettingsPanel::showRatesAndSizes()
{
    auto* device = manager.getCurrentAudioDevice();

    // Emptied and hidden before the early return, so that no rates or sizes of a closed device
    // stay behind.
    for (auto* box : { &rateBox, &bufferBox })
    {
        box->clear (juce::dontSendNotification);
        box->setVisible (device != nullptr);
    }

    if (device == nullptr)
        return;

    for (const auto rate : device->getAvailableSampleRates())
        rateBox.addItem (juce::String (juce::roundToInt (rate)) + " Hz", juce::roundToInt (rate));

    const auto rate = device->getCurrentSampleRate();

    // The time is the length of one buffer: 512 samples at 44100 Hz are 11.6 ms. It is left out
    // while the rate is unknown, which also avoids dividing by 0.
    for (const auto size : device->getAvailableBufferSizes())
        bufferBox.addItem (juce::String (size) + " samples"
                               + (rate > 0 ? " (" + juce::String (1000 * size / rate, 1) + " ms)" : juce::String()),
                           size);

    // Selected after the items are in, and rounded as their ids were, or the id would match none
    // of them.
    rateBox.setSelectedId (juce::roundToInt (rate), juce::dontSendNotification);
    bufferBox.setSelectedId (device->getCurrentBufferSizeSamples(), juce::dontSendNotification);
}

//==============================================================================
void AudioDeviceSettingsPanel::chooseDevice (Side& side)
{
    // In a setup, an empty device name stands for no device.
    const auto name = side.deviceBox.getSelectedId() == noDeviceId ? juce::String() : side.deviceBox.getText();

    changeSetup (
        [&] (Setup& setup)
        {
            for (auto* changed : { &output, &input })
            {
                if (changed == &side || ! type.hasSeparateInputsAndOutputs())
                {
                    setup.*changed->deviceName = name;
                    // Channels chosen on the previous device say nothing about this one, so it
                    // starts with its first ones: bits 0 and 1 where two are needed.
                    setup.*changed->channels = juce::BigInteger().setRange (0, changed->numChannels, true);
                    // While this flag is set, the manager picks the channels itself and ignores
                    // those given above.
                    setup.*changed->useDefaultChannels = false;
                }
            }
        });
}

/** The number of active channels is fixed, so a pair can only take the place of another. */
void AudioDeviceSettingsPanel::chooseChannelPair (Side& side, int pair)
{
    const auto first = pair * channelsPerPair;

    changeSetup (
        [&] (Setup& setup)
        {
            auto others = setup.*side.channels;
            // The chosen pair is taken out first, so that it is not counted twice; choosing a pair
            // that is already active then leaves the others as they are.
            others.setRange (first, channelsPerPair, false);

            // Makes room by dropping the lowest channels. With 4 needed, 0 to 3 active and pair 2
            // chosen, 4 + 2 is too many: channels 0 and 1 go, and 2 to 5 end up active. The test
            // for zero ends the loop where fewer channels than a pair are needed.
            while (! others.isZero() && others.countNumberOfSetBits() + channelsPerPair > side.numChannels)
                others.clearBit (others.findNextSetBit (0));

            setup.*side.channels = others.setRange (first, channelsPerPair, true);
            setup.*side.useDefaultChannels = false;
        });
}

void AudioDeviceSettingsPanel::showControlPanel()
{
    // The driver's panel may have changed anything, which only a fresh start picks up.
    if (auto* device = manager.getCurrentAudioDevice(); device != nullptr && device->showControlPanel())
    {
        // The manager restarts its last device only if none is open, so it has to be closed first.
        manager.closeAudioDevice();
        manager.restartLastAudioDevice();
    }
}

void AudioDeviceSettingsPanel::changeSetup (const std::function<void (Setup&)>& change)
{
    // Starting from the current setup keeps whatever the change does not touch.
    auto setup = manager.getAudioDeviceSetup();
    change (setup);

    // The true marks the setup as the user's own choice, which the manager then includes in the
    // state it gives out for storing.
    if (const auto error = manager.setAudioDeviceSetup (setup, true); error.isNotEmpty())
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon,
                                                "Error when trying to open audio device!", error, {}, this);

    // Run after a failure too, so that the controls return to what the manager holds instead of
    // showing the refused choice.
    showSetup();
}

} // namespace orvanta
