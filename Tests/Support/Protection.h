#pragma once

#include "Support/Folders.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <vector>

namespace orvanta::test
{

/** A folder on a read-only disk, as a read-only mount of itself, for as long as this exists. Root writes anywhere
    else, whatever the permissions say.
*/
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder (const juce::File& folder);
    ~ReadOnlyFolder();

    /** Why the folder could not be made read-only here; empty if it is. */
    const juce::String& getFailure() const { return failure; }

private:
    const juce::String path;
    juce::String failure;
    bool isMounted = false;

    JUCE_DECLARE_NON_COPYABLE (ReadOnlyFolder)
};

/** A file that nobody, root included, may change, rename or delete, for as long as this exists. */
class ImmutableFile
{
public:
    explicit ImmutableFile (const juce::File& file);
    ~ImmutableFile();

    /** Why the file could not be made immutable here; empty if it is. */
    const juce::String& getFailure() const { return failure; }

private:
    const juce::String path;
    juce::String failure;
    bool isImmutable = false;

    JUCE_DECLARE_NON_COPYABLE (ImmutableFile)
};

/** A way in which the user may keep the settings file. */
struct SettingsRoad
{
    const char* name;

    /** Puts the file there, holding the text; says why it cannot on this machine, if it cannot. */
    std::function<juce::String (const juce::File& settings, const TempFolder& elsewhere)> make;
    bool isRead, isSaved;

    /** What the program tells of it, if anything. */
    const char* told;
};

/** The protections that the roads put in place, until released. */
struct HeldProtections
{
    std::unique_ptr<ReadOnlyFolder> readOnly;
    std::unique_ptr<ImmutableFile> immutable;

    void release()
    {
        readOnly.reset();
        immutable.reset();
    }
};

/** A plain file, a link into a folder of dotfiles, a read-only disk, an immutable file and a folder in its place. */
std::vector<SettingsRoad> getSettingsRoads (const juce::String& text, HeldProtections& held);

} // namespace orvanta::test
