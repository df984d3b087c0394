#pragma once

#include "Designer/Properties/TextField.h"
#include "Dialogs/FileDialog.h"

namespace orvanta
{

/** Shows a path. A click opens a chooser, unless Ctrl is held; the path may also be typed once the arrow keys have
    brought the keyboard here.
*/
class FileBrowserField final : public juce::Component
{
public:
    FileBrowserField (const juce::var& value, FileDialog::Kind, FieldListener&);

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    const FileDialog::Kind kind;
    FieldListener& listener;
    TextField textField;
    FileDialog dialog;
};

} // namespace orvanta
