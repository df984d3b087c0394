#include "Language/ListedFiles.h"

#include "Platform/Files.h"

namespace orvanta
{
namespace
{

juce::String getItemName (const juce::File& file, const juce::String& pattern)
{
    return isSnapshotPattern (pattern) ? file.getFileNameWithoutExtension() : file.getFileName();
}

juce::Array<juce::File> listFiles (const juce::File& folder, const juce::String& pattern)
{
    return folder.isDirectory() ? platform::listFolder (folder, pattern) : juce::Array<juce::File>();
}

} // namespace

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

    for (const auto& file : listFiles (folder, pattern))
        items.add (getItemName (file, pattern));

    return items;
}

std::optional<juce::File> findListedFile (const juce::File& folder, const juce::String& pattern,
                                          const juce::String& item, int index)
{
    const auto files = listFiles (folder, pattern);
    const auto shows = [&] (const juce::File& file) { return getItemName (file, pattern) == item; };

    if (juce::isPositiveAndBelow (index, files.size()) && shows (files[index]))
        return files[index];

    if (const auto* found = std::find_if (files.begin(), files.end(), shows); found != files.end())
        return *found;

    return {};
}

} // namespace orvanta
