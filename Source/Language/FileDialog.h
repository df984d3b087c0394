#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A file chooser that runs no modal loop, closes with its owner and never opens behind a window that is always on
    top. Message thread only.
*/
class FileDialog
{
public:
    enum class Kind
    {
        openFile,
        openFolder,
        saveFile // warns before overwriting
    };

    /** Replaces a dialog that is still open. The callback is not called if the user cancels. */
    void show (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern,
               std::function<void (const juce::File&)> onChosen);

    /** The desktop's own dialog is another program's window, which one of ours that is on top would cover. */
    static bool canUseNativeDialog();

private:
    std::unique_ptr<juce::FileChooser> chooser;
};

} // namespace orvanta
