/*
 * Shows an asynchronous file chooser held by the object, and falls back to JUCE's own browser
 * while an always-on-top window is showing.
 */
#include "Language/FileDialog.h"

namespace orvanta
{

void FileDialog::show (Kind kind, const juce::String& title, const juce::File& start, const juce::String& pattern,
                       std::function<void (const juce::File&)> onChosen)
{
    using Browser = juce::FileBrowserComponent;

    const auto flags = kind == Kind::saveFile
                           ? Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting
                       : kind == Kind::openFile ? Browser::openMode | Browser::canSelectFiles
                                                : Browser::openMode | Browser::canSelectDirectories;

    // Has to be a member: the dialog lives on after show() returns, and destroying the chooser
    // closes it.
    chooser = std::make_unique<juce::FileChooser> (title, start, pattern, canUseNativeDialog());
    chooser->launchAsync (flags,
                          [callback = std::move (onChosen)] (const juce::FileChooser& finished)
                          {
                              // A cancelled dialog yields an empty File, which is filtered out
                              // here.
                              if (const auto file = finished.getResult(); file != juce::File())
                                  callback (file);
                          });
}

bool FileDialog::canUseNativeDialog()
{
    const auto& desktop = juce::Desktop::getInstance();

    // Both tests are needed, as a hidden window covers nothing.
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (const auto* window = desktop.getComponent (i); window->isAlwaysOnTop() && window->isShowing())
            return false;

    return true;
}

} // namespace orvanta
