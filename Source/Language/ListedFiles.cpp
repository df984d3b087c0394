#include "Language/ListedFiles.h"

#include "Platform/Files.h"

namespace orvanta
{

bool isSnapshotPattern (const juce::String& pattern)
{
    return pattern.contains ("snaps");
}

bool isSnapshotWidget (const OrvantaGUIClass& descriptor)
{
    return isSnapshotPattern (descriptor.getStringProp (OrvantaIDs::filetype));
}

juce::File getListedFolder (const OrvantaGUIClass& descriptor, const juce::File& instrumentFolder)
{
    const auto folder = descriptor.getStringProp (OrvantaIDs::workingdir);
    return juce::File::isAbsolutePath (folder) ? juce::File (folder) : instrumentFolder;
}

juce::StringArray listFileItems (const juce::File& folder, const juce::String& pattern)
{
    juce::StringArray items;

    if (folder.isDirectory())
        for (const auto& file : platform::listFolder (folder, pattern))
            items.add (isSnapshotPattern (pattern) ? file.getFileNameWithoutExtension() : file.getFileName());

    return items;
}

} // namespace orvanta
