#include "Standalone/InstrumentLists.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvanta
{
namespace
{

juce::RecentlyOpenedFilesList readRecentFiles()
{
    juce::RecentlyOpenedFilesList list;
    list.restoreFromString (OrvantaUtils::getPreference (appProperties.get(), SettingKeys::recentlyOpenedFiles, {}));
    return list;
}

juce::File findExamplesFolder()
{
    const auto chosen = OrvantaUtils::getPreference (appProperties.get(), SettingKeys::examplesDir, {});

    return juce::File::isAbsolutePath (chosen) && juce::File (chosen).isDirectory()
               ? juce::File (chosen)
               : platform::getExecutableFolder().getChildFile ("Examples");
}

} // namespace

juce::Array<juce::File> listRecentFiles()
{
    const auto list = readRecentFiles();
    juce::Array<juce::File> files;

    for (int i = 0; i < list.getNumFiles(); ++i)
        if (list.getFile (i).existsAsFile())
            files.add (list.getFile (i));

    return files;
}

void addRecentFile (const juce::File& file)
{
    auto list = readRecentFiles();
    list.addFile (file);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::recentlyOpenedFiles, list.toString());
}

std::vector<ExampleGroup> listExamples()
{
    const auto top = findExamplesFolder();
    std::vector<ExampleGroup> groups;

    for (const auto& folder : platform::listFolder (top, "*", juce::File::findDirectories, true))
        if (! folder.containsSubDirectories())
            groups.push_back ({ folder.getRelativePathFrom (top).replaceCharacter (juce::File::getSeparatorChar(), '-'),
                                platform::listFolder (folder, "*.csd") });

    return groups;
}

} // namespace orvanta
