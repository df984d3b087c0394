/*
 * Checks how settings are loaded, saved, repaired and shared, by comparing what the settings
 * objects return with what lies on disk. Most tests follow one cycle: tearDownSettings saves
 * pending changes, the file is replaced or altered, and setUpSettings reads it afresh. The file's
 * path comes from the live settings, so it has to be taken before the teardown.
 * takeSettingsProblems hands over the messages gathered so far, and a second call finds none of
 * them. The tests of two program copies open two SettingsFile objects on one path instead of using
 * the shared appProperties.
 */
#include "Platform/Files.h"
#include "Settings/Settings.h"
#include "Support/Protection.h"
#include "Support/Testing.h"

#include <latch>
#include <thread>

namespace orvanta
{
namespace
{

// The -1 shows that a key has neither a stored value nor a default, which a stored 0 could not be
// told from otherwise.
int read (const char* key)
{
    return appProperties->getUserSettings()->getIntValue (key, -1);
}

juce::File getSettingsFile()
{
    return appProperties->getUserSettings()->getFile();
}

/** Starts the settings afresh from a file of this text, and returns that file. */
juce::File startFrom (const juce::String& text)
{
    const auto file = getSettingsFile();
    // A teardown writes changes that are still pending, so it has to come before the new text,
    // which it could otherwise overwrite.
    tearDownSettings();
    // The explicit line feed replaces JUCE's default of CRLF, so the file holds the text unchanged
    // and can be compared with it later.
    EXPECT_TRUE (file.getParentDirectory().createDirectory() && file.replaceWithText (text, false, false, "\n"));
    setUpSettings();
    return file;
}

TEST (Settings, SurviveARestartAndFallBackOnTheDefaults)
{
    appProperties->getUserSettings()->setValue (SettingKeys::setAlwaysOnTop, 0);
    // This value is itself an XML document, and saving it must not keep the plain value beside it
    // from being read back.
    appProperties->getUserSettings()->setValue (SettingKeys::copeRepoXmlData, juce::XmlElement ("SNIPPETS").toString());
    const auto file = getSettingsFile();
    tearDownSettings();
    setUpSettings();

    // The stored 0 wins over the default of 1 that the end of this test shows. The next two keys
    // were never set and give their defaults, and fontSize has no default, hence -1.
    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
    EXPECT_EQ (read (SettingKeys::useOrvantaIO), 1);
    EXPECT_EQ (read (SettingKeys::externalEditor), 0);
    EXPECT_EQ (read (SettingKeys::fontSize), -1);

    tearDownSettings();
    // The text breaks off inside a tag, so the 0 saved earlier is gone and the default 1 must come
    // back.
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name="));
    setUpSettings();

    EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
}

TEST (Settings, ADamagedFileGivesNothingAndIsKeptAsideUntouched)
{
    const auto file = getSettingsFile();
    const auto kept = file.getSiblingFile (file.getFileName() + ".damaged");
    // This element is complete and says 0. Reading 1 below therefore proves that nothing is taken
    // from the readable beginning of a damaged file.
    const juce::String front (R"(<PROPERTIES><VALUE name="SetAlwaysOnTop" val="0"/>)");
    // This text is well formed, but 30000 levels deep, and has to be refused like the one that is
    // cut short. A reader that calls itself for each level would need as many stack frames.
    const auto deep = juce::String::repeatedString ("<a>", 30000) + juce::String::repeatedString ("</a>", 30000);

    for (const auto& damaged :
         { front + R"(<VALUE name="UseOrvantaIO")", front + R"(<VALUE name="x">)" + deep + R"(</VALUE></PROPERTIES>)" })
    {
        SCOPED_TRACE (damaged.substring (0, 100));
        startFrom (damaged);

        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 1);
        EXPECT_THAT (takeSettingsProblems().toStdString(), testing::HasSubstr ("could not be read"));

        // The changed setting makes the teardown write a new file, while the copy set aside must
        // still hold the damaged text to the last character.
        appProperties->getUserSettings()->setValue (SettingKeys::windowX, 5);
        tearDownSettings();
        EXPECT_EQ (kept.loadFileAsString(), damaged);
        // Without this the copy from the first round could satisfy the check of the second.
        EXPECT_TRUE (kept.deleteFile());
        setUpSettings();
        EXPECT_EQ (read (SettingKeys::windowX), 5);
    }
}

TEST (Settings, AValidFileIsReadAsItStandsAndWrittenOnlyWhenSaved)
{
    // JUCE's own parser never returns from an instruction followed by text, in the file or in a value.
    const juce::String valid (R"(<?xml version="1.0"?>
<!-- kept by hand -->
<PROPERTIES><?app?>
  <VALUE name="SetAlwaysOnTop" val="0"/>
  <VALUE name="note" val=" &lt;a&gt;x&lt;?pi?&gt;y&lt;/a&gt;"/>
</PROPERTIES>
)");
    const auto file = startFrom (valid);

    // Runs twice: on the text written by hand, and on the file that the settings wrote from it.
    // The note tests a leading blank, escaped markup and an instruction inside a value.
    const auto expectAllRead = [&]
    {
        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
        EXPECT_EQ (appProperties->getUserSettings()->getValue ("note"), " <a>x<?pi?>y</a>");
        EXPECT_EQ (takeSettingsProblems(), "");
    };

    expectAllRead();
    EXPECT_EQ (file.loadFileAsString(), valid) << "nothing is written before a setting changes";

    // Only a change leads to a write, so this one forces the whole file, note included, through
    // the writer.
    appProperties->getUserSettings()->setValue (SettingKeys::windowX, 5);
    tearDownSettings();
    EXPECT_NE (file.loadFileAsString(), valid);
    setUpSettings();
    expectAllRead();
    EXPECT_EQ (read (SettingKeys::windowX), 5);
}

TEST (Settings, AValueOfTextBesideElementsIsReadSetAndSavedWhole)
{
    // The twenty attributes come to 160 characters, from p0="0" to p19="19".
    juce::String attributes;

    for (int i = 0; i < 20; ++i)
        attributes << " p" << i << "=\"" << i << "\"";

    // JUCE's own writer of a value fails on an element after text that holds elements, or attributes past a line.
    for (const auto& tree :
         juce::StringArray { "<a>t<b><c/></b></a>", "<a>t<b" + attributes + "/></a>", "<a><b>x</b>y &amp;<c/></a>" })
    {
        SCOPED_TRACE (tree);
        // The same tree takes both ways in: "read" arrives as an element in the file, and "set" is
        // handed over as an XmlElement.
        startFrom (R"(<PROPERTIES><VALUE name="read">)" + tree + "</VALUE></PROPERTIES>");
        const auto element = juce::parseXML (tree);
        ASSERT_NE (element, nullptr);
        appProperties->getUserSettings()->setValue ("set", element.get());

        // The restart at the end of the first pass makes the second pass check what was saved. The
        // restart after the second leaves the settings set up for the next tree.
        for (const auto* when : { "held", "saved and read again" })
        {
            SCOPED_TRACE (when);
            EXPECT_EQ (appProperties->getUserSettings()->getValue ("read"), tree);
            EXPECT_EQ (appProperties->getUserSettings()->getValue ("set"), tree);
            EXPECT_EQ (takeSettingsProblems(), "");
            tearDownSettings();
            setUpSettings();
        }
    }
}

TEST (Settings, AValueThatDoesNotReadAsXmlIsReportedAndNotUsedAndTheRestIsKept)
{
    struct Value
    {
        // The element as it stands in the file, the key to ask for, and the words by which the
        // message must name it: a quoted key, or a description for a known setting.
        const char *stored, *key, *named;
    };

    // Three values begin with "<", one of them after blanks, but do not parse. The last has no "<"
    // at all and is still refused, because its key is one that holds XML.
    const Value values[] = {
        { R"(<VALUE name="zzlt" val="&lt;abc"/>)", "zzlt", "\"zzlt\"" },
        { R"(<VALUE name="audioSetup" val="&lt;DEVICESETUP"/>)", SettingKeys::audioSetup, "audio setup" },
        { R"(<VALUE name="PlantRepository" val="  &lt;PLANTS&gt;"/>)", SettingKeys::plantRepository,
          "plant repository" },
        { R"(<VALUE name="KeyboardShortcutXmlData" val="KEYMAPPINGS"/>)", SettingKeys::keyboardShortcutXmlData,
          "keyboard shortcuts" },
    };

    for (const auto& [stored, key, named] : values)
    {
        SCOPED_TRACE (stored);
        const auto file = startFrom (juce::String (R"(<PROPERTIES><VALUE name="SetAlwaysOnTop" val="0"/>)") + stored
                                     + "</PROPERTIES>");
        const auto problems = takeSettingsProblems();

        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), 0);
        EXPECT_EQ (appProperties->getUserSettings()->getValue (key), defaultPropSet->getValue (key));
        EXPECT_THAT (problems.toStdString(), testing::HasSubstr (named));
        EXPECT_THAT (problems.toStdString(), testing::HasSubstr ("is not used"));
        // Only one value is bad and the file itself could be read, so no copy is set aside.
        EXPECT_FALSE (file.getSiblingFile (file.getFileName() + ".damaged").exists());
    }
}

const juce::String stored (R"(<PROPERTIES>
  <VALUE name="SetAlwaysOnTop" val="0"/>
</PROPERTIES>
)");

TEST (Settings, EachRoadIsReadWhereItCanBeAndSavedWhereItCanBeWrittenAndToldOnceWhereNot)
{
    // Each is read if it can be, and saved if it can be written.
    test::HeldProtections held;
    const auto roads = test::getSettingsRoads (stored, held);
    juce::StringArray skipped;

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);
        test::TempFolder elsewhere;
        const auto file = getSettingsFile();
        tearDownSettings();
        file.getParentDirectory().deleteRecursively();
        ASSERT_TRUE (file.getParentDirectory().createDirectory());

        // A road that this machine cannot make is noted and passed over. The others still run, and
        // the test is marked as skipped only after the loop.
        if (const auto failure = road.make (file, elsewhere); failure.isNotEmpty())
        {
            skipped.add (juce::String (road.name) + ": " + failure);
            held.release();
            setUpSettings();
            continue;
        }

        // The link is resolved before the settings touch the file. The later check can then tell
        // whether a save wrote through the link or put a plain file in its place.
        const auto target = file.isSymbolicLink() ? file.getLinkedTarget() : file;
        const auto before = target.loadFileAsString();
        setUpSettings();
        EXPECT_EQ (target.loadFileAsString(), before) << "nothing is written at the start";

        EXPECT_EQ (read (SettingKeys::setAlwaysOnTop), road.isRead ? 0 : 1);
        const auto told = takeSettingsProblems();

        EXPECT_EQ (told.isNotEmpty(), road.told != nullptr) << told;
        // An empty substring matches any text, so for a road without a message the line above is
        // the one that decides.
        EXPECT_THAT (told.toStdString(), testing::HasSubstr (road.told != nullptr ? road.told : ""));

        appProperties->getUserSettings()->setValue (SettingKeys::windowX, 5);
        EXPECT_EQ (appProperties->saveIfNeeded(), road.isSaved);
        tearDownSettings();

        // The messages were taken after loading. A failed save and the teardown have run since
        // then, and neither may repeat them.
        EXPECT_EQ (takeSettingsProblems(), "") << "told once";
        EXPECT_EQ (file.isSymbolicLink(), target != file);
        EXPECT_EQ (target.loadFileAsString().contains ("windowX"), road.isSaved);

        if (! road.isSaved)
        {
            EXPECT_EQ (target.loadFileAsString(), before);
        }

        // Protections are released on both ways out of a round, because the next round starts by
        // deleting this folder.
        held.release();
        setUpSettings();
    }

    if (! skipped.isEmpty())
        GTEST_SKIP() << "This machine cannot make " << skipped.joinIntoString ("; ");
}

/** The recent files, one a line, as the program lists them: the file opened last in front, ten at most. */
juce::String open (const juce::String& list, const juce::String& file)
{
    auto files = juce::StringArray::fromLines (list);
    // Removing the file before inserting it avoids a duplicate: opening b in a, b, c gives b, a,
    // c.
    files.removeString (file);
    files.insert (0, file);
    files.removeEmptyStrings();
    files.removeRange (recentFilesKept, files.size());
    return files.joinIntoString ("\n");
}

TEST (Settings, TwoCopiesKeepTheRecentFilesThatEachOtherOpenedAndTheRestIsTheLastSaversOwn)
{
    juce::StringArray older;

    for (int i = 0; i < recentFilesKept; ++i)
        older.add ("/songs/old" + juce::String (i) + ".csd");

    appProperties->getUserSettings()->setValue (SettingKeys::recentlyOpenedFiles, older.joinIntoString ("\n"));
    const auto file = getSettingsFile();
    tearDownSettings();

    const auto quiet = [] (const juce::String& problem) { ADD_FAILURE() << problem; };
    // Both copies are made before either saves, so each starts from the same ten old files and
    // learns of the other's only through the file.
    SettingsFile first (file, quiet), second (file, quiet);
    const auto openIn = [] (SettingsFile& copy, const char* song)
    {
        copy.setValue (SettingKeys::recentlyOpenedFiles, open (copy.getValue (SettingKeys::recentlyOpenedFiles), song));
        copy.setValue (SettingKeys::windowX, song);
        ASSERT_TRUE (copy.saveIfNeeded());
    };

    openIn (first, "/songs/t1.csd");
    openIn (second, "/songs/pop.csd");
    // The first save stores t1 and old0 to old8, the second pop, t1 and old0 to old7. This copy
    // never opened pop, yet has to place it between t2 and t1, which leaves room for old0 to old6.
    openIn (first, "/songs/t2.csd");

    const SettingsFile after (file, quiet);
    const auto recent = juce::StringArray::fromLines (after.getValue (SettingKeys::recentlyOpenedFiles));
    EXPECT_EQ (recent, juce::StringArray ("/songs/t2.csd", "/songs/pop.csd", "/songs/t1.csd", older[0], older[1],
                                          older[2], older[3], older[4], older[5], older[6]));
    EXPECT_EQ (after.getValue (SettingKeys::windowX), "/songs/t2.csd");
    EXPECT_EQ (first.getValue (SettingKeys::recentlyOpenedFiles), after.getValue (SettingKeys::recentlyOpenedFiles))
        << "and this copy offers them too";

    setUpSettings();
}

TEST (Settings, TwoCopiesSavingInTheSameInstantKeepEachOthersRecentFiles)
{
    const test::TempFolder folder;
    const auto file = folder["Orvanta.settings"];
    const auto quiet = [] (const juce::String& problem) { ADD_FAILURE() << problem; };
    constexpr int rounds = 300;
    int lost = 0;

    for (int round = 0; round < rounds; ++round)
    {
        file.deleteFile();
        SettingsFile copies[] = { { file, quiet }, { file, quiet } };
        const juce::String songs[] = { "/songs/a" + juce::String (round), "/songs/b" + juce::String (round) };
        // Holds each thread until both have arrived, so that the two saves start as close together
        // as possible.
        std::latch ready (2);
        std::vector<std::thread> savers;

        for (int i = 0; i < 2; ++i)
        {
            copies[i].setValue (SettingKeys::recentlyOpenedFiles, songs[i]);
            // The index is captured by value because the loop goes on changing it. The references
            // stay valid because both threads are joined within the round.
            savers.emplace_back (
                [&, i]
                {
                    ready.arrive_and_wait();
                    EXPECT_TRUE (copies[i].saveIfNeeded());
                });
        }

        for (auto& saver : savers)
            saver.join();

        const auto recent =
            juce::StringArray::fromLines (SettingsFile (file, quiet).getValue (SettingKeys::recentlyOpenedFiles));
        lost += recent.contains (songs[0]) && recent.contains (songs[1]) ? 0 : 1;
    }

    EXPECT_EQ (lost, 0) << "rounds of " << rounds << " lost a file";
}

TEST (Settings, RecentFilesMergeBehindThoseThatThisCopyOpened)
{
    struct Merge
    {
        // The list in this copy, the list as this copy last knew it in the file, the list in the
        // file now, and the expected result. What differs between the first two was opened here.
        const char *held, *lastStored, *storedNow, *merged;
    };

    constexpr Merge merges[] = {
        { "a\nb", "a\nb", "c\na\nb", "c\na\nb" },       // nothing opened here: another's stay in front
        { "d\na\nb", "a\nb", "c\na\nb", "d\nc\na\nb" }, // this copy's come first
        { "b\na", "a\nb", "a\nb", "b\na" },             // opened again here, and so moved to the front
        { "a", "", "", "a" },                           // the first save
        { "a\nb", "a\nb", "", "a\nb" },                 // the stored file has gone
        { "x\ny\nz", "", "p\nq\nr", "x\ny\nz\np" },     // at most four, here
    };

    // With the limit of 4, the last row keeps x, y and z and has room for p alone, so q and r drop
    // out.
    for (const auto& [held, lastStored, storedNow, merged] : merges)
        EXPECT_EQ (SettingsFile::mergeRecentFiles (held, lastStored, storedNow, 4), merged) << held;
}

} // namespace
} // namespace orvanta
