#include "Standalone/AudioSettings/OrvantaAudioDeviceSelectorComponent.h"

namespace orvanta
{

OrvantaAudioDeviceSelectorComponent::OrvantaAudioDeviceSelectorComponent (juce::AudioDeviceManager& deviceManager,
                                                                          int numInputs, int numOutputs)
    : manager (deviceManager),
      numInputChannels (numInputs),
      numOutputChannels (numOutputs)
{
    for (const auto* type : manager.getAvailableDeviceTypes())
        typeBox.addItem (type->getTypeName(), typeBox.getNumItems() + 1);

    typeBox.onChange = [this] { manager.setCurrentAudioDeviceType (typeBox.getText(), true); };
    typeBox.setVisible (typeBox.getNumItems() > 1);
    addChildComponent (typeBox);

    midiList.onToggle = [this] (int index) { toggleMidiInput (index); };
    midiList.caption.setJustificationType (juce::Justification::topRight);
    addAndMakeVisible (midiList);

    showDriverType();
    showMidiInputs();
    setSize (400, 450);
    manager.addChangeListener (this);
}

OrvantaAudioDeviceSelectorComponent::~OrvantaAudioDeviceSelectorComponent()
{
    manager.removeChangeListener (this);
}

void OrvantaAudioDeviceSelectorComponent::resized()
{
    constexpr int top = 15, belowTypeBox = 57;

    typeBox.setBounds (proportionOfWidth (form::controlLeft), top, proportionOfWidth (0.3f), form::rowHeight);
    auto y = typeBox.isVisible() ? belowTypeBox : top;

    if (settingsPanel != nullptr)
    {
        settingsPanel->setBounds (0, y, getWidth(), settingsPanel->getHeight());
        y = settingsPanel->getBottom() + form::gap;
    }

    setSize (getWidth(), form::placeRow (midiList, y, midiList.getHeightForRows (midiList.getNumRows())));
}

void OrvantaAudioDeviceSelectorComponent::childBoundsChanged (juce::Component* child)
{
    if (child == settingsPanel.get())
        resized();
}

void OrvantaAudioDeviceSelectorComponent::changeListenerCallback (juce::ChangeBroadcaster*)
{
    showDriverType();
    showMidiInputs();
    resized();
}

void OrvantaAudioDeviceSelectorComponent::showDriverType()
{
    auto* type = manager.getCurrentDeviceTypeObject();

    if (type == nullptr || (settingsPanel != nullptr && &settingsPanel->type == type))
        return;

    typeBox.setText (type->getTypeName(), juce::dontSendNotification);
    settingsPanel = std::make_unique<AudioDeviceSettingsPanel> (manager, *type, numInputChannels, numOutputChannels);
    addAndMakeVisible (*settingsPanel);

    // Being added tells a component nothing of the look that it inherits.
    settingsPanel->sendLookAndFeelChange();
}

void OrvantaAudioDeviceSelectorComponent::showMidiInputs()
{
    midiInputs = juce::MidiInput::getAvailableDevices();
    std::vector<TickList::Row> rows;

    for (const auto& input : midiInputs)
        rows.push_back ({ input.name, manager.isMidiInputDeviceEnabled (input.identifier) });

    midiList.setRows (std::move (rows));

    // Beside an empty list there is room for only a sliver of the caption.
    midiList.caption.setAlpha (midiInputs.isEmpty() ? 0.0f : 1.0f);
}

void OrvantaAudioDeviceSelectorComponent::toggleMidiInput (int index)
{
    const auto identifier = midiInputs[index].identifier;
    manager.setMidiInputDeviceEnabled (identifier, ! manager.isMidiInputDeviceEnabled (identifier));
}

} // namespace orvanta
