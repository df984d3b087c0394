#pragma once

#include <juce_core/juce_core.h>

// The instruments that the Options menu offers. Message thread only.
namespace orvanta
{

/** Those of the last ten instruments that still exist, the newest first. */
juce::Array<juce::File> listRecentFiles();
void addRecentFile (const juce::File& file);

/** The instruments of one folder, named by its path within the examples folder, as "Synths-Pads". */
struct ExampleGroup
{
    juce::String name;
    juce::Array<juce::File> files;

    bool operator== (const ExampleGroup&) const = default;
};

/** How far a search for examples goes. A folder as large as the whole disk then takes a second or two. */
struct ExampleLimits
{
    int depth = 8, folders = 5000, examples = 1000;
};

/** One group for each innermost folder below the top that holds instruments, sorted by path. It follows no links to
    folders, and stops as soon as it is told to. Any thread.
*/
std::vector<ExampleGroup> findExamples (const juce::File& top, const std::function<bool()>& shouldStop,
                                        ExampleLimits limits = {});

/** The examples below "ExamplesDir", or below Examples beside the program if that is missing. They are looked for on a
    thread of their own, once for each folder that the setting names, so that a large one holds up no menu. Message
    thread only.
*/
class ExampleFinder
{
public:
    ExampleFinder();
    ~ExampleFinder();

    /** What has been found; none while the search goes on. Starts one if the folder is not the one searched. */
    std::vector<ExampleGroup> getExamples();

private:
    class Search;
    std::unique_ptr<Search> search;

    JUCE_DECLARE_NON_COPYABLE (ExampleFinder)
};

} // namespace orvanta
