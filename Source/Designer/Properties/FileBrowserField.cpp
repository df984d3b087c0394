/*
 * Lays a text field over an area that opens a file dialog when clicked, and passes typed and
 * chosen paths alike to the listener.
 */
#include "Designer/Properties/FileBrowserField.h"

namespace orvanta
{

FileBrowserField::FileBrowserField (const juce::var& value, FileDialog::Kind toChoose, FieldListener& toTell)
    : Component ("FileBrowserField"),
      kind (toChoose),
      listener (toTell),
      textField (value.toString())
{
    // Lets clicks through to this component, whose mouseDown() opens the dialog.
    textField.setInterceptsMouseClicks (false, false);
    textField.onEdit = [this] (const juce::String& path) { listener.valueEdited (path); };
    textField.onCommit = [this] { listener.commit(); };
    addAndMakeVisible (textField);
}

void FileBrowserField::resized()
{
    textField.setBounds (getLocalBounds());
}

void FileBrowserField::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isCtrlDown())
        return;

    dialog.show (kind, "Open a file...", {}, "*.*",
                 [this] (const juce::File& file)
                 {
                     // Sends no change message, so the edit is reported by hand, and before the
                     // commit that is to include it.
                     textField.setText (file.getFullPathName(), false);
                     listener.valueEdited (file.getFullPathName());
                     getTopLevelComponent()->grabKeyboardFocus();
                     listener.commit();
                 });
}

} // namespace orvanta
