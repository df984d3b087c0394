#pragma once

#include <juce_core/juce_core.h>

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

} // namespace orvanta::test
