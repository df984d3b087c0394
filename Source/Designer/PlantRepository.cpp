/*
 * Finds and writes plant files below a folder that is read from the settings once, when the object
 * is made. Listing and looking up walk the folder anew on each call, so they see files that were
 * added in between. An unset or missing folder reads as an empty repository, while storing creates
 * a missing folder and fails on an unset one.
 */
#include "Designer/PlantRepository.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta
{
namespace
{

const juce::String extension = ".plant";

} // namespace

PlantRepository::PlantRepository()
{
    // A relative or empty path leaves the folder unset, which getShelves() takes for no shelves
    // and store() refuses.
    if (const auto path = OrvantaUtils::getPreference (appProperties.get(), SettingKeys::plantFileDir, {});
        juce::File::isAbsolutePath (path))
        folder = path;
}

std::vector<PlantRepository::Shelf> PlantRepository::getShelves() const
{
    if (! folder.isDirectory())
        return {};

    std::vector<Shelf> shelves { { {}, platform::listFolder (folder, "*" + extension) } };

    // A folder that has sub-folders gets no shelf, so plants lying directly in it are not listed.
    for (const auto& below : platform::listFolder (folder, "*", juce::File::findDirectories, true))
        if (! below.containsSubDirectories())
            shelves.push_back ({ below.getRelativePathFrom (folder).replace (juce::File::getSeparatorString(), "-"),
                                 platform::listFolder (below, "*" + extension) });

    return shelves;
}

bool PlantRepository::contains (const juce::String& name) const
{
    // Looks through the shelves below the folder too, although store() writes to the top folder.
    for (const auto& shelf : getShelves())
        for (const auto& plant : shelf.plants)
            if (plant.getFileNameWithoutExtension() == name)
                return true;

    return false;
}

juce::Result PlantRepository::checkName (const juce::String& name)
{
    // A leading tilde would stand for a home folder.
    if (name.trim().isEmpty() || name.containsAnyOf ("/\\") || name.startsWithChar ('~'))
        return juce::Result::fail (
            "Nothing written to repository:\nA plant needs a name, without slashes or a leading \"~\".");

    return juce::Result::ok();
}

juce::Result PlantRepository::store (const juce::String& name, const juce::StringArray& lines) const
{
    // Has to pass first, as getChildFile() below would follow slashes out of the folder.
    if (auto result = checkName (name); result.failed())
        return result;

    if (folder == juce::File())
        return juce::Result::fail ("Nothing written to repository:\nPlease choose a plant folder in the preferences.");

    if (const auto result = folder.createDirectory(); result.failed())
        return juce::Result::fail ("Could not make " + folder.getFullPathName() + ": " + result.getErrorMessage());

    return platform::writeTextFile (folder.getChildFile (name + extension), lines.joinIntoString ("\r\n"));
}

} // namespace orvanta
