#include "Editor/SaveAsDialog.h"

#include "Dialogs/FileDialog.h"
#include "Language/OrvantaUtils.h"

namespace orvanta
{

std::optional<juce::File> askWhereToSaveInstrument (juce::LookAndFeel* lookAndFeel)
{
    const juce::WeakReference look (lookAndFeel);
    // The chooser's own warning would be about the name as typed, not the file that is written.
    const auto chosen = FileDialog::ask (FileDialog::Kind::nameFile, "Save Orvanta file as...", {}, "*.csd");

    if (chosen.isEmpty())
        return std::nullopt;

    const auto file = chosen.getFirst().withFileExtension (".csd");
    const auto question = file.getFullPathName() + " already exists. Do you want to replace it?";

    if (file.exists() && OrvantaUtils::showYesNoMessage (question, look.get()) != OrvantaUtils::yes)
        return std::nullopt;

    return file;
}

} // namespace orvanta
