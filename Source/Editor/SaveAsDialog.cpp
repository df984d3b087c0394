#include "Editor/SaveAsDialog.h"

#include "Language/FileDialog.h"
#include "Language/OrvantaUtils.h"

namespace orvanta
{

std::optional<juce::File> askWhereToSaveInstrument (juce::LookAndFeel* lookAndFeel)
{
    const juce::WeakReference look (lookAndFeel);
    juce::FileChooser chooser ("Save Orvanta file as...", {}, "*.csd", FileDialog::canUseNativeDialog());

    // The chooser's own warning would be about the name as typed, not the file that is written.
    if (! chooser.browseForFileToSave (false))
        return std::nullopt;

    const auto file = chooser.getResult().withFileExtension (".csd");
    const auto question = file.getFullPathName() + " already exists. Do you want to replace it?";

    if (file.exists() && OrvantaUtils::showYesNoMessage (question, look.get()) != OrvantaUtils::yes)
        return std::nullopt;

    return file;
}

} // namespace orvanta
