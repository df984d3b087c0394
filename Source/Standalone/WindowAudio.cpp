// The main window's processor, and its way to the audio device.

#include "Standalone/StandaloneFilterWindow.h"

#include "Host/CsoundEngine.h"
#include "Language/OrvantaUtils.h"
#include "Platform/EventLoop.h"
#include "Platform/Process.h"
#include "Platform/Questions.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Standalone/AudioSettings/OrvantaAudioDeviceSelectorComponent.h"

namespace orvanta
{

void StandaloneFilterWindow::resetFilter (bool rebuild)
{
    if (! requireResponsiveCsound())
        return;

    // A save must leave the keyboard with the source editor.
    const bool hadFocus = hasKeyboard();
    lastSeenVersion = FileVersion::of (csdFile);

    if (rebuild)
    {
        deleteFilter();
        createFilter();
        showPanel();
        startAudio();
    }
    else
    {
        lendEditorToProcessor();
        processor->reloadInstrument (csdFile);

        // Only the instrument's own panel follows a reload; the generic editor does not.
        if (processor->getPanel() == nullptr)
            showPanel();
    }

    if (csdFile != juce::File())
        setName (processor->getName());

    if (hadFocus)
        focusPanel();

    appProperties->getUserSettings()->removeValue (SettingKeys::filterState);
}

bool StandaloneFilterWindow::requireResponsiveCsound()
{
    // Neither a new processor, nor a new compile, nor a change of device can start while Csound holds the audio
    // thread: each would wait for it.
    return processor == nullptr || ! processor->hasStoppedResponding()
           || check (juce::Result::fail (
               "Csound stopped responding, so neither the instrument nor the audio device can start again. "
               "Save what you need to keep, and close the program."));
}

void StandaloneFilterWindow::createFilter()
{
    // Compiled for the device's rate, the instrument need not be compiled again as it starts to play there.
    constexpr auto numChannels = CsoundEngine::numOutputs;
    const auto rate = settingsAskForHostDriving() ? devices.openForRate (numChannels, numChannels) : 0.0;

    processor = createOrvantaPluginFilter (csdFile.getFullPathName(), rate);
    processor->editorFactory = OrvantaPluginAudioProcessorEditor::create;
    processor->addActionListener (this);
    lendEditorToProcessor();
    processor->createGUI (lastSeenVersion.text, true);

    codeWindow.codeEditor.clearBreakpoints();
    messageConsolePosition = editorConsolePosition = 0;
}

void StandaloneFilterWindow::deleteFilter (bool storingState)
{
    constexpr int patienceMs = 10000;
    const auto saveSettings = [] { juce::ignoreUnused (appProperties->saveIfNeeded()); };

    // What is stored must reach the disk before anything that may wait for good.
    saveSettings();

    const auto watch = processor != nullptr ? processor->getCsoundWatch() : nullptr;
    const platform::ProcessDeadline deadline (
        patienceMs, [watch] { return watch != nullptr && watch->hasStoppedResponding(); },
        "Csound stopped responding, so the program ends without waiting for it.", EXIT_SUCCESS);

    if (storingState)
    {
        storeFilterState();
        saveSettings();
    }

    devices.close();
    clearContentComponent();
    processor.reset();
}

void StandaloneFilterWindow::showPanel()
{
    clearContentComponent();
    setContentOwned (processor->createEditorIfNeeded(), true);
}

void StandaloneFilterWindow::startAudio()
{
    processor->setMuted (! isOn (SettingKeys::audioEnabled));

    if (processor->isMuted())
        processor->printToConsole ("There is no sound because \"Audio Enabled\" is off. Ctrl+M switches it on.");

    // Csound then opens the devices itself, and could not have one that is held here.
    if (! processor->isHostDriven())
    {
        processor->performEntireScore();
        return;
    }

    if (const auto result = devices.play (*processor); result.failed())
        processor->printToConsole ("There is no sound: " + result.getErrorMessage()
                                   + "\nChoose a device with \"Audio Settings...\" in the Options menu.");
}

void StandaloneFilterWindow::toggleAudio()
{
    OrvantaUtils::toggleOnOffPreference (appProperties.get(), SettingKeys::audioEnabled);
    processor->setMuted (! isOn (SettingKeys::audioEnabled));
}

void StandaloneFilterWindow::showAudioSettingsDialog()
{
    if (! requireResponsiveCsound())
        return;

    const auto orStereo = [] (int numChannels) { return numChannels < 1 ? 2 : numChannels; };
    const auto numInputs = orStereo (processor->getTotalNumInputChannels());
    const auto numOutputs = orStereo (processor->getTotalNumOutputChannels());

    processor->setMuted (true);

    // The selector shows an open device's choices, or that there is none.
    if (! processor->isHostDriven())
        devices.open (numInputs, numOutputs);

    OrvantaAudioDeviceSelectorComponent selector (devices.manager, numInputs, numOutputs);
    selector.setLookAndFeel (&mainLookAndFeel);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Audio Settings";
    options.dialogBackgroundColour = juce::Colour (24, 24, 24);
    options.content.setNonOwned (&selector);
    options.componentToCentreAround = this;
    options.useNativeTitleBar = false;
    options.resizable = false;

    const std::unique_ptr<juce::DialogWindow> dialog (options.create());
    dialog->setLookAndFeel (&mainLookAndFeel);
    platform::keepInFrontOfTheProgram (*dialog);
    platform::runModalLoop (*dialog);

    devices.storeSetup();
    resetFilter (true);
}

//==============================================================================
void StandaloneFilterWindow::restoreFilterState()
{
    const auto stored = OrvantaUtils::getPreference (appProperties.get(), SettingKeys::filterState, {});

    // The text starts with its own size, which in a damaged file could be anything.
    if (! processor->isHostDriven() || ! juce::isPositiveAndBelow (stored.getIntValue(), stored.length()))
        return;

    if (juce::MemoryBlock state; state.fromBase64Encoding (stored) && ! state.isEmpty())
        processor->setStateInformation (state.getData(), (int) state.getSize());
}

void StandaloneFilterWindow::storeFilterState()
{
    if (processor == nullptr)
        return;

    juce::MemoryBlock state;
    processor->getStateInformation (state);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::filterState, state.toBase64Encoding());
}

} // namespace orvanta
