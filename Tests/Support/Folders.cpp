/*
 * Finds the project's folders through two paths fixed at compile time, and gives each TempFolder a
 * random name, so that test programs running at once do not share one.
 */
#include "Support/Folders.h"

#include "Platform/Files.h"

namespace orvanta::test
{

juce::File getSourceFolder()
{
    return juce::File (ORVANTA_SOURCE_DIR);
}

juce::File getBuildFolder()
{
    return juce::File (ORVANTA_BUILD_DIR);
}

TempFolder::TempFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  .getChildFile ("orvanta-test-" + juce::Uuid().toString().substring (0, 12)))
{
    folder.createDirectory();
}

TempFolder::~TempFolder()
{
    folder.deleteRecursively();
}

juce::File TempFolder::write (const juce::String& relativePath, const juce::String& text) const
{
    auto file = folder.getChildFile (relativePath);
    file.getParentDirectory().createDirectory();

    // A test stops here with the reason, and not later on a file that is missing.
    if (const auto result = platform::writeTextFile (file, text); result.failed())
        throw std::runtime_error (result.getErrorMessage().toStdString());

    return file;
}

} // namespace orvanta::test
