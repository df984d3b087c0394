#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A file chooser that closes with its owner and never opens behind a window that is always on top. Message thread
    only.

    It is used from the keyboard as it opens: typing goes into the name field, and Return there takes the file that it
    names, or enters the folder that it names and empties the field; a folder dialog takes the folder, or the one shown
    if the field is empty. A name that leads nowhere is said so in the dialog. Escape cancels, wherever the keyboard
    is, and so does closing it by the window manager's title bar or Alt+F4. The dialog has gone, and the window that
    had the keyboard before has it again, when the answer is given, so that a question that follows stands alone.
*/
class FileDialog
{
public:
    enum class Kind
    {
        openFile,
        openFiles,
        openFolder,
        saveFile, // warns before replacing a file
        nameFile  // a name to save under, which the caller checks itself
    };

    FileDialog();
    ~FileDialog();

    /** Runs no modal loop, and replaces a dialog that is still open. The callback is not called if the user cancels.
        With Kind::saveFile, a name typed without an extension gets this one before the dialog asks about replacing it.
    */
    void show (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern,
               std::function<void (const juce::File&)> onChosen, const juce::String& extension = {});

    /** Runs a modal loop, and returns what was chosen: nothing if the user cancelled. */
    static juce::Array<juce::File> ask (Kind kind, const juce::String& title, const juce::File& start,
                                        const juce::String& pattern);

    /** The desktop's own dialog is another program's window, which one of ours that is on top would cover. */
    static bool canUseNativeDialog();

private:
    class Box;

    std::unique_ptr<juce::FileChooser> chooser;
    std::unique_ptr<Box> box;

    JUCE_DECLARE_NON_COPYABLE (FileDialog)
};

} // namespace orvanta
