#include "Standalone/BundledCsound.h"

#include "Platform/Process.h"

#include <filesystem>

namespace orvanta
{
namespace
{

struct Piece
{
    const char* name;
    const char* cannotEnable;
    const char* cannotDisable;
};

constexpr Piece pieces[] = {
    { "CsoundPlugins", "Could not find Csound plugins folder?", "Could not find Disable_CsoundPlugins folder?" },
    { platform::csoundLibraryName, "Could not find Csound library dll?", "Could not find Disabled_Csound64.dll?" },
};

/** File::moveFileTo() would delete what is in its way, and copy what it cannot rename. */
bool rename (const juce::File& from, const juce::File& to)
{
    if (to.exists())
        return false;

    std::error_code error;
    std::filesystem::rename (from.getFullPathName().toStdString(), to.getFullPathName().toStdString(), error);
    return ! error;
}

} // namespace

juce::StringArray useBundledCsound (const juce::File& programFolder, bool shouldUse)
{
    juce::StringArray failures;

    for (const auto& piece : pieces)
    {
        const auto enabled = programFolder.getChildFile (piece.name);
        const auto disabled = programFolder.getChildFile (juce::String ("Disabled_") + piece.name);

        if (! (shouldUse ? rename (disabled, enabled) : rename (enabled, disabled)))
            failures.add (shouldUse ? piece.cannotEnable : piece.cannotDisable);
    }

    return failures;
}

} // namespace orvanta
