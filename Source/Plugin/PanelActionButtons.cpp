/*
 * Makes the panel buttons that act through the editor itself instead of through a parameter: info
 * page, recording and file choosing. They are built by addActionButton, which puts one shared
 * guard around the action it is given. The actions then work on the instrument, the file dialog or
 * a browser, and where an outcome can fail it goes to report(). Paths and text come from the
 * descriptor, some read when the button is built and some at the click.
 */
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Plugin/Snapshot.h"
#include "Widgets/OrvantaButton.h"

namespace orvanta
{

// Gives the button its click action and hands back the widget, so that callers can go on to set
// its text or keep a pointer to it.
OrvantaButton& OrvantaPluginAudioProcessorEditor::addActionButton (const OrvantaGUIClass& descriptor,
                                                                   std::function<void()> action)
{
    auto& widget = add<OrvantaButton> (descriptor, descriptor);

    // The action is moved into the handler because onClick outlives this call.
    widget.button.onClick = [this, perform = std::move (action)]
    {
        // Tested at each click, not when the button is built, so switching the mode takes effect
        // on buttons that already exist.
        if (! instrument.isGuiEnabled())
            perform();
    };

    return widget;
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertInfoButton (OrvantaGUIClass& descriptor)
{
    // Resolved once and captured by value, so a later change to the descriptor's file does not
    // reach this button.
    const auto page = platform::resolvePath (getInstrumentFolder(), descriptor.getStringProp (OrvantaIDs::file));

    addActionButton (descriptor, [this, page] { showInfoPage (page); })
        .button.setButtonText (descriptor.getStringProp (OrvantaIDs::text));
}

void OrvantaPluginAudioProcessorEditor::showInfoPage (const juce::File& page)
{
    // Checked at the click, so a page that is created after the panel was built still opens.
    if (! page.existsAsFile())
        return report (juce::Result::fail ("Could not open file: " + page.getFullPathName()));

    // The built-in browser is a second process of the running program, which in a plugin is the host.
    if (instrument.isGuest())
    {
        // The failure callback may run after the editor has closed. The SafePointer is then null
        // and the message is dropped.
        return platform::openInWebBrowser (page,
                                           [editor = juce::Component::SafePointer (this)] (const juce::String& failure)
                                           {
                                               if (editor != nullptr)
                                                   editor->report (juce::Result::fail (failure));
                                           });
    }

    // Made at the first page and then reused, so a second info button changes the page in the same
    // window.
    if (infoWindow == nullptr)
    {
        infoWindow = std::make_unique<InfoWindow>();
        infoWindow->setLookAndFeel (&panelLook);
    }

    infoWindow->showPage (page);
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertRecordButton (OrvantaGUIClass& descriptor)
{
    // Pointers to the inner buttons are kept so that every record button changes its text
    // together. The text is set at once because a recording may already be running when the panel
    // is built.
    recordButtons.push_back (&addActionButton (descriptor, [this] { toggleRecording(); }).button);
    updateRecordButtons();
}

void OrvantaPluginAudioProcessorEditor::toggleRecording()
{
    if (! instrument.isRecording())
    {
        // After a failed start isRecording() decides the text below, so the buttons do not claim a
        // recording that never began.
        report (instrument.startRecording());
    }
    else
    {
        // Offered even after a failure: a recording with a gap may still be worth keeping.
        report (instrument.stopRecording());

        if (instrument.getRecordingFile().existsAsFile())
            fileDialog.show (
                FileDialog::Kind::saveFile, "Save", instrument.getRecordingFile(), "*.wav",
                [this] (const juce::File& chosen) { report (instrument.moveRecordingTo (chosen)); }, ".wav");
    }

    updateRecordButtons();
}

void OrvantaPluginAudioProcessorEditor::updateRecordButtons()
{
    // The text is taken from the instrument's state, not from the click, so it holds whichever
    // button was used.
    for (auto* button : recordButtons)
        button->setButtonText (instrument.isRecording() ? "Stop Recording" : "Start Recording");
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertFileButton (OrvantaGUIClass& descriptor)
{
    // Read at the click, since the identifier channel may have changed the folder or the mode by then.
    addActionButton (descriptor,
                     [this, index = layoutComps.size()] { chooseFileFor (instrument.getLayoutDescriptor (index)); });
}

// Called with the descriptor as it stands at the click. Its index was taken from
// layoutComps.size() before the button was listed, which is the place list() then gives it: with 5
// widgets present, the button gets index 5.
void OrvantaPluginAudioProcessorEditor::chooseFileFor (const OrvantaGUIClass& fileButton)
{
    const auto mode = fileButton.getStringProp (OrvantaIDs::mode);
    const auto pattern = fileButton.getStringProp (OrvantaIDs::filetype);

    if (isSnapshotWidget (fileButton))
    {
        // Mode "snapshot", in any letter case, saves under the next free numbered name without
        // asking. Any other mode of a snapshot widget opens the dialog.
        if (mode.equalsIgnoreCase ("snapshot"))
            return saveNumberedSnapshot (fileButton);

        fileDialog.show (
            FileDialog::Kind::saveFile, "Select a file to save", getListedFolder (fileButton), pattern,
            [this] (const juce::File& chosen) { savePresetsFromParameters (chosen); }, snapshot::extension);
    }
    else if (mode == "file" || mode == "directory")
    {
        // These modes are matched with exact case, and with any other mode the click does nothing.
        // The channel name is copied into the callback, which therefore does not need fileButton
        // after this call.
        fileDialog.show (
            mode == "file" ? FileDialog::Kind::openFile : FileDialog::Kind::openFolder, "Open",
            platform::resolvePath (getInstrumentFolder(), fileButton.getStringProp (OrvantaIDs::workingdir)), pattern,
            [this, channel = fileButton.getStringProp (OrvantaIDs::channel)] (const juce::File& chosen)
            {
                instrument.messageQueue.addOutgoingChannelMessageToQueue (channel, chosen.getFullPathName(),
                                                                          OrvantaIDs::stringchannel);
            });
    }
}

} // namespace orvanta
