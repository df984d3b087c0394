#pragma once

#include <juce_events/juce_events.h>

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
    thread of their own, so that a large folder holds up no menu. Message thread only.
*/
class ExampleFinder : private juce::AsyncUpdater
{
public:
    ExampleFinder();
    ~ExampleFinder() override;

    /** Looks at the folder afresh, in place of a search that goes on. */
    void search();

    /** Waits at most that long for the search to end, and tells whether it has. */
    bool waitForSearch (int milliseconds);

    /** What the last search that ended found, if the folder is still the one that it searched; else none. */
    std::vector<ExampleGroup> getExamples();

    /** Called when a search has ended. */
    std::function<void()> onFound;

private:
    class Search;

    void takeFound();
    void handleAsyncUpdate() override;

    std::unique_ptr<Search> running;
    juce::File searched;
    std::vector<ExampleGroup> found;

    JUCE_DECLARE_NON_COPYABLE (ExampleFinder)
};

} // namespace orvanta
