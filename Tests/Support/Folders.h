#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::test
{

/** The top of the project. */
juce::File getSourceFolder();

/** The build folder of this preset; the programs are in its "bin". */
juce::File getBuildFolder();

/** A new, empty folder that is deleted with this object. */
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    const juce::File& get() const { return folder; }
    juce::File operator[] (const juce::String& relativePath) const { return folder.getChildFile (relativePath); }

    /** Writes a file, and the folders on its way, and returns it. */
    juce::File write (const juce::String& relativePath, const juce::String& text) const;

private:
    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (TempFolder)
};

} // namespace orvanta::test
