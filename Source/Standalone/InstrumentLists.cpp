#include "Standalone/InstrumentLists.h"

#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"
#include "Platform/Process.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <deque>

namespace orvanta
{
namespace
{

juce::RecentlyOpenedFilesList readRecentFiles()
{
    juce::RecentlyOpenedFilesList list;
    list.restoreFromString (OrvantaUtils::getPreference (appProperties.get(), SettingKeys::recentlyOpenedFiles, {}));
    return list;
}

juce::File findExamplesFolder()
{
    const auto chosen = OrvantaUtils::getPreference (appProperties.get(), SettingKeys::examplesDir, {});

    return juce::File::isAbsolutePath (chosen) && juce::File (chosen).isDirectory()
               ? juce::File (chosen)
               : platform::getExecutableFolder().getChildFile ("Examples");
}

} // namespace

juce::Array<juce::File> listRecentFiles()
{
    const auto list = readRecentFiles();
    juce::Array<juce::File> files;

    for (int i = 0; i < list.getNumFiles(); ++i)
        if (list.getFile (i).existsAsFile())
            files.add (list.getFile (i));

    return files;
}

void addRecentFile (const juce::File& file)
{
    auto list = readRecentFiles();
    list.addFile (file);
    OrvantaUtils::setPreference (appProperties.get(), SettingKeys::recentlyOpenedFiles, list.toString());
}

std::vector<ExampleGroup> findExamples (const juce::File& top, const std::function<bool()>& shouldStop,
                                        ExampleLimits limits)
{
    struct Folder
    {
        juce::File file;
        int depth;
    };

    std::vector<ExampleGroup> groups;
    std::deque<Folder> unread { { top, 0 } };
    int numExamples = 0;

    // Breadth first, so that the limits leave out the deepest.
    for (int numRead = 0; ! unread.empty() && numRead < limits.folders && numExamples < limits.examples; ++numRead)
    {
        const auto folder = unread.front();
        unread.pop_front();

        juce::Array<juce::File> examples, subFolders;

        for (const auto& entry :
             juce::RangedDirectoryIterator (folder.file, false, "*", juce::File::findFilesAndDirectories))
        {
            if (shouldStop())
                return {};

            if (! entry.isDirectory())
            {
                if (entry.getFile().hasFileExtension ("csd"))
                    examples.add (entry.getFile());
            }
            else if (! entry.getFile().isSymbolicLink())
            {
                subFolders.add (entry.getFile());
            }
        }

        // Sorted, so that the limits always leave out the same.
        std::sort (subFolders.begin(), subFolders.end(), platform::isBeforeByPath);
        std::sort (examples.begin(), examples.end(), platform::isBeforeByPath);

        for (const auto& subFolder : subFolders)
            if (folder.depth < limits.depth)
                unread.push_back ({ subFolder, folder.depth + 1 });

        if (folder.depth == 0 || ! subFolders.isEmpty() || examples.isEmpty())
            continue;

        examples.removeRange (limits.examples - numExamples, examples.size());
        numExamples += examples.size();
        groups.push_back (
            { folder.file.getRelativePathFrom (top).replaceCharacter (juce::File::getSeparatorChar(), '-'), examples });
    }

    std::ranges::sort (groups, platform::isBeforeByPath,
                       [] (const ExampleGroup& group) { return group.files.getFirst().getParentDirectory(); });
    return groups;
}

//==============================================================================
class ExampleFinder::Search : private juce::Thread
{
public:
    Search (const juce::File& folder, juce::AsyncUpdater& whenEnded)
        : Thread ("Examples search"),
          top (folder),
          onEnded (whenEnded)
    {
        startThread();
    }

    ~Search() override { stopThread (-1); }

    const juce::File top;

    bool hasEnded() const { return ended.wait (0); }
    bool waitUntilEnded (int milliseconds) const { return ended.wait (milliseconds); }

    /** Only once it has ended. */
    std::vector<ExampleGroup> takeFound() { return std::move (found); }

private:
    void run() override
    {
        found = findExamples (top, [this] { return threadShouldExit(); });

        if (threadShouldExit())
            return;

        ended.signal();
        onEnded.triggerAsyncUpdate();
    }

    juce::AsyncUpdater& onEnded;
    std::vector<ExampleGroup> found;
    juce::WaitableEvent ended { true };
};

ExampleFinder::ExampleFinder() = default;

ExampleFinder::~ExampleFinder()
{
    running.reset();
    cancelPendingUpdate();
}

void ExampleFinder::search()
{
    takeFound();
    juce::AsyncUpdater& whenEnded = *this;
    running = std::make_unique<Search> (findExamplesFolder(), whenEnded);
}

bool ExampleFinder::waitForSearch (int milliseconds)
{
    return running == nullptr || running->waitUntilEnded (milliseconds);
}

std::vector<ExampleGroup> ExampleFinder::getExamples()
{
    takeFound();
    return searched == findExamplesFolder() ? found : std::vector<ExampleGroup>();
}

void ExampleFinder::takeFound()
{
    if (running != nullptr && running->hasEnded())
    {
        searched = running->top;
        found = running->takeFound();
        running.reset();
    }
}

void ExampleFinder::handleAsyncUpdate()
{
    takeFound();

    if (onFound)
        onFound();
}

} // namespace orvanta
