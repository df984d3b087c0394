/*
 * Resolves the panel's file names against the instrument's folder, saves snapshots, and keeps
 * file-listing combo boxes in step with the disk. Saving a snapshot ends in
 * refreshDiskReadingGUIControls, which rereads each such box, publishes its items again and
 * corrects the selected number.
 */
#include "Language/ListedFiles.h"
#include "Platform/Files.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Plugin/Snapshot.h"
#include "Widgets/OrvantaComboBox.h"

namespace orvanta
{
namespace
{

// Collects the item texts in menu order. refreshDiskReadingGUIControls relies on that order,
// taking an item's id to be its position plus one.
juce::StringArray getItems (const juce::ComboBox& box)
{
    juce::StringArray items;

    for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu()); item.next();)
        items.add (item.getItem().text);

    return items;
}

} // namespace

juce::File OrvantaPluginAudioProcessorEditor::getInstrumentFolder() const
{
    // While there is no instrument file, relative names are resolved against the working
    // directory.
    const auto file = instrument.getCsdFile();
    return file != juce::File() ? file.getParentDirectory() : juce::File::getCurrentWorkingDirectory();
}

void OrvantaPluginAudioProcessorEditor::resolveFile (OrvantaGUIClass& descriptor,
                                                     const juce::Identifier& property) const
{
    // An empty property stays empty, so a widget can still tell that no file was given.
    if (const auto name = descriptor.getStringProp (property); name.isNotEmpty())
        descriptor.setStringProp (property, platform::resolvePath (getInstrumentFolder(), name).getFullPathName());
}

juce::File OrvantaPluginAudioProcessorEditor::getListedFolder (const OrvantaGUIClass& descriptor) const
{
    return orvanta::getListedFolder (descriptor, getInstrumentFolder());
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::saveNumberedSnapshot (const OrvantaGUIClass& fileButton)
{
    const auto folder = getListedFolder (fileButton);

    if (const auto file = snapshot::findFreeFile (folder, instrument.getCsdFile().getFileNameWithoutExtension()))
        savePresetsFromParameters (*file);
    else
        report (juce::Result::fail ("The snapshot was not saved: all 100 numbered names are taken in "
                                    + folder.getFullPathName()));
}

void OrvantaPluginAudioProcessorEditor::savePresetsFromParameters (const juce::File& file)
{
    // The file is written before the lists are reread, so that they include it.
    report (platform::writeTextFile (file, snapshot::capture (instrument).toString()));
    refreshDiskReadingGUIControls();
}

void OrvantaPluginAudioProcessorEditor::refreshDiskReadingGUIControls()
{
    for (auto* component : comps)
    {
        auto* widget = dynamic_cast<OrvantaComboBox*> (component);

        if (widget == nullptr || ! widget->getItemList().listsFiles())
            continue;

        // Taken before the refresh, because the choice is found again by its text, not by its
        // number.
        const auto chosenFile = widget->combo.getText();
        widget->refreshFileList();
        publishItems (*widget);

        // A new file may sort before the chosen one, whose number then changes.
        const auto id = getItems (widget->combo).indexOf (chosenFile) + 1;
        // If the chosen file was second and a new one sorts before it, its index is now 2 and its
        // id 3. If the file is gone, indexOf gives -1 and the id becomes 0, which selects nothing.
        widget->setValue (id, juce::dontSendNotification);

        // The box was changed without a notification, so comboBoxChanged does not run and the
        // instrument has to be told here, but only if the number or text differs.
        if (noteState (widget->combo))
            instrument.setParameterNotifyingHost (getIndexOf (*widget), (float) id);
    }
}

void OrvantaPluginAudioProcessorEditor::publishItems (const OrvantaComboBox& widget)
{
    instrument.setComboBoxItems (getIndexOf (widget), getItems (widget.combo));
}

} // namespace orvanta
