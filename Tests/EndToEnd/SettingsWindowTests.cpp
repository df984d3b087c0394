/*
 * Runs the program against a settings file kept in different ways, and checks what it reads at the
 * start, what it leaves on disk and how often it tells of a failed save. The test process and the
 * program it starts share one settings path, so the first two tests tear down this process's own
 * settings before they prepare the file and set them up again before the program starts. The last
 * test runs two programs at once on that file. Protections put on the file or its folder must be
 * lifted before the next case can rebuild it.
 */
#include "EndToEnd/Driver/Application.h"
#include "EndToEnd/Tone.h"
#include "Settings/Settings.h"
#include "Support/Protection.h"
#include "Support/Testing.h"
namespace orvanta::test
{
namespace
{

/** Valid settings, kept by hand rather than in the form that the program writes. */
const juce::String handKept (R"(<?xml version="1.0"?>
<!-- by hand -->
<PROPERTIES>
  <VALUE name="windowX" val="300"/>
  <VALUE name="windowY" val="200"/>
</PROPERTIES>
)");

/** A way of keeping the settings file, and what becomes of it once the program has started, then told at the quit,
    with the signal that asks to quit.
*/
struct Road : SettingsRoad
{
    // Returns why it failed, or an empty text once done. Null means that the file's state is
    // settled before the start, so a problem is told then and not at the quit.
    std::function<juce::String (const juce::File& settings)> afterStart = nullptr;
    // Zero closes the window by its button instead; read only where afterStart is set.
    int signal = 0;
};

// Moves on by one character after a match, so overlapping ones count too: "aa" is found twice in
// "aaa", at 0 and 1.
int count (const juce::String& text, const juce::String& part)
{
    int found = 0;

    for (auto at = text.indexOf (part); at >= 0; at = text.indexOf (at + 1, part))
        ++found;

    return found;
}

TEST (SettingsFile, EachRoadIsReadWhereItCanBeSavedAtQuitWhereItCanBeWrittenAndToldOnceWhereNot)
{
    HeldProtections held;
    std::vector<Road> roads;

    for (auto& road : getSettingsRoads (handKept, held))
        roads.push_back ({ road });

    const auto makeReadOnly = [&] (const juce::File& file)
    {
        // Kept in held, not in the lambda, so that the folder stays read-only through the quit
        // until held.release().
        held.readOnly = std::make_unique<ReadOnlyFolder> (file.getParentDirectory());
        return held.readOnly->getFailure();
    };

    // Both borrow only the first road's way of making the file; it is readable at the start, and
    // the save at the quit is what fails.
    for (const auto& [name, signal] : { std::pair ("a disk made read-only after the start, and the close button", 0),
                                        { "a disk made read-only after the start, and SIGTERM", SIGTERM } })
        roads.push_back ({ { name, roads.front().make, true, false, "Read-only file system" }, makeReadOnly, signal });

    // Taken before the loop, as tearDownSettings() leaves no appProperties to ask.
    const auto file = appProperties->getUserSettings()->getFile();
    juce::StringArray skipped;

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        const TempFolder elsewhere;
        tearDownSettings();
        file.getParentDirectory().deleteRecursively();
        file.getParentDirectory().createDirectory();

        if (const auto failure = road.make (file, elsewhere); failure.isNotEmpty())
            skipped.add (juce::String (road.name) + ": " + failure);
        else
        {
            // Through a link, the contents to compare are those of the file it points to, and the
            // link itself must outlast the save.
            const auto target = file.isSymbolicLink() ? file.getLinkedTarget() : file;
            const auto before = target.loadFileAsString();

            // Quietly: the program is to tell, and this process has nothing to save.
            setUpSettings();
            takeSettingsProblems();

            {
                Application app;

                if (road.told != nullptr && road.afterStart == nullptr)
                {
                    Window ("Orvanta Message").waitUntilActive().takePicture ("settings-not-saved");
                    Application::answer ("Ok");
                }

                // 300, 200 are windowX and windowY of handKept; a file that could not be read
                // leaves the window at 100, 100.
                EXPECT_EQ (app.window.getBounds().getPosition(),
                           road.isRead ? juce::Point (300, 200) : juce::Point (100, 100));
                EXPECT_EQ (target.loadFileAsString(), before) << "nothing is written at the start";

                if (road.afterStart == nullptr)
                {
                    // A setting that changes, for the quit to save.
                    app.window.waitUntilActive().press ("ctrl+m");
                    EXPECT_EQ (app.quit(), 0) << "no second message holds the quit up";
                }
                else if (const auto failure = road.afterStart (file); failure.isNotEmpty())
                {
                    skipped.add (juce::String (road.name) + ": " + failure);
                    // The continue passes by the release at the loop's end, so it is done here,
                    // before the quit has to save.
                    held.release();
                    EXPECT_EQ (app.quit(), 0);
                    continue;
                }
                else
                {
                    // Only the quit stores where the window is, so that it is the first save to fail.
                    xdotool ("windowmove " + app.window.getId() + " 400 300");
                    // The window starts at x = 300, so any other x shows that the move has arrived
                    // before the program is asked to quit.
                    waitFor ("the window moved", [&] { return app.window.getBounds().getX() != 300; });

                    if (road.signal != 0)
                        ::kill (app.getPid(), road.signal);
                    else
                        app.window.close();

                    Window ("Orvanta Message").waitUntilActive().takePicture ("settings-not-saved-at-quit");
                    EXPECT_EQ (app.waitForExit ({ "Ok" }), 0);
                }

                const auto log = app.getLog();
                // Both wordings are added up, so a problem told once at the start and again at the
                // quit would give 2 and fail.
                EXPECT_EQ (count (log, "will not be saved") + count (log, "were not saved"),
                           road.told != nullptr ? 1 : 0)
                    << log;

                EXPECT_THAT (log.toStdString(), testing::HasSubstr (road.told != nullptr ? road.told : ""));
            }

            EXPECT_EQ (file.isSymbolicLink(), target != file);
            EXPECT_EQ (target.loadFileAsString().contains ("AudioEnabled"), road.isSaved) << target.loadFileAsString();

            if (! road.isSaved)
            {
                EXPECT_EQ (target.loadFileAsString(), before);
            }
        }

        // The next round deletes the whole folder, which a protection still in place would
        // prevent.
        held.release();

        // A road that could not be made never reached setUpSettings(), yet the code after this
        // needs appProperties.
        if (appProperties == nullptr)
            setUpSettings();
    }

    // Comes after the loop, so one road that cannot be made doesn't keep the others from being
    // checked.
    if (! skipped.isEmpty())
        GTEST_SKIP() << "This machine cannot make " << skipped.joinIntoString ("; ");
}

TEST (SettingsFile, ASaveThatFailsWhileTheProgramRunsIsToldOnce)
{
    const auto file = appProperties->getUserSettings()->getFile();
    tearDownSettings();
    ASSERT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText (handKept));
    const auto before = file.loadFileAsString();
    setUpSettings();

    Application app;
    // Protected only once the program is running, so that the start goes well and the first save
    // is what fails.
    const ImmutableFile immutable (file);

    if (immutable.getFailure().isNotEmpty())
        GTEST_SKIP() << "This machine cannot make " << immutable.getFailure();

    // Each change is saved a few seconds later.
    app.window.waitUntilActive().press ("ctrl+m");
    Window ("Orvanta Message").waitUntilActive().takePicture ("settings-not-saved-while-running");
    Application::answer ("Ok");
    app.window.waitUntilActive().press ("ctrl+m");
    // A message that must not come can't be waited for, so this outlasts the delay before the
    // second change is saved.
    juce::Thread::sleep (4000);
    EXPECT_FALSE (Window ("Orvanta Message").isOpen());

    EXPECT_EQ (app.quit(), 0);
    // Counted after the quit, so a further report made while quitting would show as well.
    EXPECT_EQ (count (app.getLog(), "were not saved"), 1) << app.getLog();
    EXPECT_EQ (file.loadFileAsString(), before);
}

TEST (SettingsFile, TwoCopiesQuittingInTurnKeepEachOthersRecentFiles)
{
    const TempFolder folder;
    const auto t1 = folder.write ("t1.csd", Tone { .caption = "T1" }.toText());
    const auto pop = folder.write ("pop.csd", Tone { .caption = "Pop" }.toText());

    Application first;
    first.open (t1, "T1");

    {
        // Starts while the first copy is running and ends before it quits. The first copy
        // therefore saves last, with a list read before Pop was opened, and would drop Pop if it
        // simply wrote that list back.
        Application second;
        second.open (pop, "Pop");
        EXPECT_EQ (second.quit(), 0);
    }

    EXPECT_EQ (first.quit(), 0);

    const auto recent =
        juce::StringArray::fromLines (appProperties->getUserSettings()->getValue (SettingKeys::recentlyOpenedFiles));
    EXPECT_TRUE (recent.contains (t1.getFullPathName()) && recent.contains (pop.getFullPathName()))
        << recent.joinIntoString (", ");
}

} // namespace
} // namespace orvanta::test
