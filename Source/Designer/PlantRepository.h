#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** The folder in which the user keeps plants, one to a ".plant" file. */
class PlantRepository
{
public:
    /** The one that the settings name. Message thread only. */
    PlantRepository();

    struct Shelf
    {
        /** The path below the repository, as "Synths-Pads"; empty for the repository's own folder. */
        juce::String title;

        juce::Array<juce::File> plants;
    };

    /** The repository's own folder, then each folder below it that has no sub-folders. */
    std::vector<Shelf> getShelves() const;

    bool contains (const juce::String& name) const;

    /** Fails for a name that is empty or would lead out of the folder. Failures are fit to show the user. */
    [[nodiscard]] static juce::Result checkName (const juce::String& name);

    /** Writes a plant into the repository's own folder, which is made if it is missing. */
    [[nodiscard]] juce::Result store (const juce::String& name, const juce::StringArray& lines) const;

private:
    juce::File folder;
};

} // namespace orvanta
