#pragma once

#include "Designer/Properties/TextField.h"
#include "Language/FileDialog.h"

namespace orvanta
{

/** Shows a path. A click opens a chooser; with Ctrl held, it lets the user type instead. */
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
