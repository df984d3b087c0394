#include "Standalone/Export/PluginExporter.h"

#include "Dialogs/FileDialog.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Standalone/Export/LibraryPatch.h"

namespace orvanta
{
namespace
{

std::optional<juce::Array<juce::File>> askForInstruments (bool fromDirectory)
{
    using enum FileDialog::Kind;
    const auto chosen = FileDialog::ask (fromDirectory ? openFolder : openFiles, "Select files...", {}, "*.csd;");

    if (chosen.isEmpty())
        return {};

    return fromDirectory ? platform::listFolder (chosen.getFirst(), "*.csd", juce::File::findFiles, true) : chosen;
}

juce::Result copyFile (const juce::File& source, const juce::File& destination)
{
    juce::MemoryBlock bytes;
    const auto read = platform::readFile (source, bytes);
    return read.failed() ? read : platform::writeFile (destination, bytes.getData(), bytes.getSize());
}

} // namespace

PluginExporter::PluginExporter (juce::File folderOfTemplates, juce::LookAndFeel* lookAndFeel)
    : templateFolder (std::move (folderOfTemplates)),
      look (lookAndFeel)
{
}

void PluginExporter::exportPlugin (const juce::File& csdFile, Type type, bool saveAs)
{
    if (! csdFile.existsAsFile())
        return tell ("You need to open a Orvanta instrument before you can export one as a plugin!");

    if (! getTemplate (type).existsAsFile())
        return tell (
            "Orvanta cannot find the plugin libraries. Make sure that Orvanta is situated in the same directory as OrvantaPluginSynth.dat and OrvantaPluginEffect.dat");

    // The chooser's own warning would be about the name as typed, not about the files that are written.
    const auto chosen = saveAs ? FileDialog::ask (FileDialog::Kind::nameFile, "Save plugin as...", {},
                                                  juce::String ("*") + platform::libraryExtension)
                               : juce::Array { csdFile };

    if (chosen.isEmpty())
        return;

    const auto target = chosen.getFirst();
    const auto library = target.withFileExtension (platform::libraryExtension);
    const auto instrument = target.withFileExtension (".csd");
    const bool copiesInstrument = instrument != csdFile;

    if (! mayReplace ({ saveAs ? library : juce::File(), copiesInstrument ? instrument : juce::File() }))
        return;

    auto result = writeLibrary (type, csdFile, library,
                                "Problem moving plugin lib, make sure it's not currently open in your plugin host!");

    if (result.wasOk() && copiesInstrument)
        result = copyFile (csdFile, instrument);

    if (result.failed())
        tell (result.getErrorMessage());
    else if (OrvantaUtils::getPreference (appProperties.get(), SettingKeys::disablePluginInfo) == 0)
        tell ("Your plugin has been created. It's called:\n\n" + library.getFullPathName()
              + "\n\nIn order to modify this plugin you only have to edit the associated .csd file. "
                "You do not need to export every time you make changes."
                "\n\nTo turn off this notice visit 'Preferences' in the main 'options' menu");
}

void PluginExporter::batchProcess (Type type, bool fromDirectory)
{
    const auto instruments = askForInstruments (fromDirectory);

    if (! instruments)
        return;

    if (! getTemplate (type).existsAsFile())
        return tell ("Cannot find plugin libs");

    juce::StringArray failures;

    for (const auto& instrument : *instruments)
    {
        const auto library = instrument.withFileExtension (platform::libraryExtension);

        if (const auto result = writeLibrary (type, instrument, library, "problem moving plugin lib"); result.failed())
            failures.add (instrument.getFileName() + ": " + result.getErrorMessage());
    }

    tell (failures.isEmpty() ? "Batch Convertion Complete"
                             : juce::String (failures.size()) + " of " + juce::String (instruments->size())
                                   + " instruments were not converted:\n\n" + failures.joinIntoString ("\n\n"));
}

//==============================================================================
juce::File PluginExporter::getTemplate (Type type) const
{
    return templateFolder.getChildFile (type == Type::synth ? "OrvantaPluginSynth.dat" : "OrvantaPluginEffect.dat");
}

bool PluginExporter::mayReplace (const juce::Array<juce::File>& files)
{
    juce::StringArray existing;

    for (const auto& file : files)
        if (file.exists())
            existing.add (file.getFullPathName());

    return existing.isEmpty()
           || OrvantaUtils::showYesNoMessage ("Do you want to replace\n\n" + existing.joinIntoString ("\n"), look.get())
                  == OrvantaUtils::yes;
}

juce::Result PluginExporter::writeLibrary (Type type, const juce::File& source, const juce::File& library,
                                           const juce::String& copyFailure)
{
    juce::String text;
    juce::MemoryBlock bytes;

    if (auto read = platform::readTextFile (source, text); read.failed())
        return read;

    if (const auto read = platform::readFile (getTemplate (type), bytes); read.failed())
        return juce::Result::fail ("File could not be opened\n" + read.getErrorMessage());

    if (const auto usable = checkPluginTemplate (bytes, getTemplate (type)); usable.failed())
        return usable;

    if (! setUniquePluginID (bytes, text, library.withFileExtension (".csd")))
        return juce::Result::fail ("Plugin name could not be set?!?");

    const auto written = platform::writeFile (library, bytes.getData(), bytes.getSize());
    return written.wasOk() ? written : juce::Result::fail (copyFailure + "\n" + written.getErrorMessage());
}

/** False if the library is not fit to be written. Without a usable identifier it stays unpatched, and still works. */
bool PluginExporter::setUniquePluginID (juce::MemoryBlock& library, const juce::String& text,
                                        const juce::File& instrument)
{
    if (patchIdentifier (library, readPluginIdentifier (text)))
        return patchName (library, instrument.getFileNameWithoutExtension());

    tell (
        "Your plugin ID is not the right size. It MUST be 4 characters long. Some hosts may not be able to load your plugin\n\n"
        + instrument.getFullPathName());
    return true;
}

void PluginExporter::tell (const juce::String& message)
{
    OrvantaUtils::showMessage (message, look.get());
}

} // namespace orvanta
