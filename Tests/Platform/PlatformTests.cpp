/*
 * Checks the platform layer against real files, signals, processes and fonts. Files are made in
 * temporary folders, and many tests bring about a failure on purpose to see that it is reported
 * and leaves the old data alone. Some change state that belongs to the whole process, such as a
 * size limit or a signal handler, and put it back before going on. Others need a second process: a
 * forked child that plays another user, or this program started again through a link.
 */
#include "Platform/Files.h"
#include "Platform/Fonts.h"
#include "Platform/Numbers.h"
#include "Platform/Process.h"
#include "Platform/Xml.h"
#include "Platform/XmlNames.h"
#include "Support/Testing.h"

#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace orvanta::platform
{
namespace
{

namespace fs = std::filesystem;

// Goes by way of UTF-8, the form in which std::filesystem takes paths on Linux.
fs::path pathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

TEST (Files, WritingKeepsLinksPermissionsAndLineEnds)
{
    const test::TempFolder folder;
    const auto real = folder.write ("songs/real.csd", "old");
    // Mode 0740, which a newly created file would not get by default, so a save that lost the mode
    // would show.
    const auto mode = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions (pathOf (real), mode);
    // The target is relative and is resolved from the folder that holds the link.
    fs::create_symlink ("songs/real.csd", pathOf (folder["link.csd"]));

    ASSERT_TRUE (writeTextFile (folder["link.csd"], "a\nb\r\n"));

    juce::String text;
    ASSERT_TRUE (readTextFile (real, text));
    EXPECT_EQ (text, "a\nb\r\n");
    // A save that renamed a new file over the link's own path would have put a plain file in its
    // place.
    EXPECT_TRUE (folder["link.csd"].isSymbolicLink());
    EXPECT_EQ (fs::status (pathOf (real)).permissions(), mode);
}

TEST (Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole)
{
    const test::TempFolder folder;
    const auto file = folder.write ("song.csd", "old");

    // A limit on the file size fails a write half way, as a full disk does.
    rlimit usual {};
    ::getrlimit (RLIMIT_FSIZE, &usual);
    // 100 bytes against a text of 300, so the write runs out part of the way through.
    const rlimit full { 100, usual.rlim_max };
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    std::signal (SIGXFSZ, SIG_IGN);
    ::setrlimit (RLIMIT_FSIZE, &full);
    // The result is kept and the limit lifted before any check, since it holds for whatever else
    // the process writes, test messages included.
    const auto result = writeTextFile (file, juce::String::repeatedString ("new", 100));
    ::setrlimit (RLIMIT_FSIZE, &usual);

    EXPECT_TRUE (result.getErrorMessage().contains ("song.csd"));

    file.setReadOnly (true);
    EXPECT_FALSE (writeTextFile (file, "new"));
    EXPECT_FALSE (writeTextFile (folder["missing/song.csd"], "new"));
    EXPECT_FALSE (writeTextFile (folder.get(), "new"));

    EXPECT_EQ (file.loadFileAsString(), "old");
    // A single entry means that none of the failed writes left a temporary file behind.
    EXPECT_EQ (listFolder (folder.get()).size(), 1);
}

/** The group that a file has after another user of its group saves it, run in a child that is that user. */
gid_t groupAfterASaveByAMember (const juce::File& file)
{
    constexpr uid_t owner = 4242, member = 4243;
    // The member belongs to this group besides its own, 4243, which a file it creates would
    // normally get. The file's mode lets the group write, and the folder's lets the member create
    // files beside it.
    constexpr gid_t shared = 4244;
    ::chown (file.getFullPathName().toRawUTF8(), owner, shared);
    ::chmod (file.getFullPathName().toRawUTF8(), 0664);
    ::chmod (file.getParentDirectory().getFullPathName().toRawUTF8(), 0777);

    // A child does the save because giving up root can't be undone, and the tests after this one
    // still need it.
    if (const auto child = ::fork(); child == 0)
    {
        // The user comes last: once root is given up, the groups can no longer be changed. The
        // child leaves through _exit, so it neither runs the parent's exit handlers nor writes out
        // its buffered output a second time.
        const bool saved = ::setgroups (1, &shared) == 0 && ::setresgid (member, member, member) == 0
                           && ::setresuid (member, member, member) == 0 && writeTextFile (file, "new").wasOk();
        ::_exit (saved ? 0 : 1);
    }
    else
    {
        int status = 0;
        ::waitpid (child, &status, 0);
        // Zero stands for a normal exit with code 0, so a child ended by a signal fails here too.
        EXPECT_EQ (status, 0);
    }

    struct stat saved = {};
    ::stat (file.getFullPathName().toRawUTF8(), &saved);
    return saved.st_gid;
}

TEST (Files, ASaveKeepsTheGroupAndNamesAReadOnlyFileSystem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to play two users";

    const test::TempFolder folder;
    const auto file = folder.write ("shared/song.csd", "old");
    EXPECT_EQ (groupAfterASaveByAMember (file), 4244);
    EXPECT_EQ (file.loadFileAsString(), "new");

    const auto mountPoint = folder["readonly"].getFullPathName();
    ASSERT_TRUE (folder["readonly"].createDirectory());
    // An empty file system in memory, mounted over the folder. It has to be writable first, so
    // that there is a file to save over when it turns read-only.
    ASSERT_EQ (::mount ("none", mountPoint.toRawUTF8(), "tmpfs", 0, nullptr), 0);
    const auto written = writeTextFile (folder["readonly/song.csd"], "old");
    ::mount ("none", mountPoint.toRawUTF8(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr);
    // Both results are checked after the unmount, so that no failed check can leave the mount in
    // place when the temporary folder is removed.
    const auto refused = writeTextFile (folder["readonly/song.csd"], "new");
    ::umount (mountPoint.toRawUTF8());

    EXPECT_TRUE (written.wasOk());
    EXPECT_THAT (refused.getErrorMessage().toStdString(), testing::HasSubstr ("Read-only file system"));
}

TEST (Files, WhatCannotBeReadWholeAsTextIsNotRead)
{
    const test::TempFolder folder;
    // The length is given because the text holds a zero byte, where a C string would end after
    // "abc".
    ASSERT_TRUE (writeFile (folder["binary"], "abc\0def", 7));

    for (const auto& file : { folder["binary"], folder["missing"], folder.get() })
    {
        juce::String text ("kept");
        EXPECT_FALSE (readTextFile (file, text));
        // A failed read must leave the caller's text as it was.
        EXPECT_EQ (text, "kept");
    }

    // Only a byte order mark: empty, and under the address checker, read without going past the end.
    juce::String text ("kept");
    ASSERT_TRUE (writeFile (folder["mark"], "\xef\xbb\xbf", 3));
    EXPECT_TRUE (readTextFile (folder["mark"], text));
    EXPECT_EQ (text, "");
}

TEST (Files, ListingsAreSortedAndWindowsNamesResolve)
{
    const test::TempFolder folder;

    for (const auto* name : { "loops/c.wav", "loops/a.WAV", "loops/B.wav", "loops/d.txt" })
        folder.write (name, "");

    // The order ignores case: sorted by bytes, B.wav would come before a.WAV. The pattern ignores
    // case as well.
    EXPECT_EQ (listFolder (folder["loops"], "*.wav"),
               juce::Array<juce::File> (folder["loops/a.WAV"], folder["loops/B.wav"], folder["loops/c.wav"]));
    // Semicolons separate patterns, and the last argument makes the search go into subfolders.
    EXPECT_EQ (listFolder (folder.get(), "*.wav;*.TXT", juce::File::findFiles, true),
               juce::Array<juce::File> (folder["loops/a.WAV"], folder["loops/B.wav"], folder["loops/c.wav"],
                                        folder["loops/d.txt"]));
    EXPECT_EQ (listFolder (folder["loops"], "A*"), juce::Array<juce::File> (folder["loops/a.WAV"]));
    EXPECT_EQ (resolvePath (folder.get(), "loops\\c.wav"), folder["loops/c.wav"]);
    EXPECT_EQ (resolvePath (folder["loops"], "..\\x"), folder["x"]);
    // An absolute path stands as it is, whatever the base folder.
    EXPECT_EQ (resolvePath (folder.get(), "/usr/x"), juce::File ("/usr/x"));
}

TEST (XmlNames, AnyTextSurvivesAsAnElementAndAnAttribute)
{
    for (const auto* valid : { "gain", "osc_x1_level", "a-b.c", "_x" })
        EXPECT_EQ (encodeXmlName (valid), valid);

    // Text that looks like an escape has to come back as itself. If "_x0041 " merely had its space
    // turned into _x0020_, the result "_x0041_x0020_" would read from the left as "A" and then
    // "x0020_". The empty text needs a legal name as well.
    for (const auto* utf8 :
         { "My Synth", "1st", "", "a<b>\"&'=", "_x0020_", "_x0041 ", "h\xc3\xb6he \xf0\x9f\x8e\xb9" })
    {
        const auto text = juce::String::fromUTF8 (utf8);
        juce::XmlElement element (encodeXmlName (text));
        element.setAttribute (encodeXmlName (text), 1);

        // Goes through JUCE's parser, which gives null if an encoded name is not legal XML.
        const auto parsed = juce::parseXML (element.toString());
        ASSERT_NE (parsed, nullptr) << utf8;
        EXPECT_EQ (decodeXmlName (parsed->getTagName()), text);
        EXPECT_EQ (decodeXmlName (parsed->getAttributeName (0)), text);
    }
}

TEST (Xml, OnlyAWholeDocumentIsRead)
{
    constexpr const char* whole = R"(<?xml version="1.0"?><synth preset="0" gain="0.4"><a b="1"/></synth>)";

    for (const auto* damaged :
         { "", "<synth preset=\"0\" gain=\"0.4\" freq=\"800\"", "<synth gain=\"0.4", "<synth><a b=\"1\"/>",
           "<synth></other>", "text", "<synth gain=0.4/>", "<synth gain=\"caf\xe9\"/>", "<synth/><synth/>" })
    {
        juce::String error;
        // Passed as bytes and not as a juce::String, so that the lone byte 0xe9, which is not
        // valid UTF-8, reaches the parser unchanged.
        EXPECT_EQ (parseWholeXml (damaged, std::strlen (damaged), &error), nullptr) << damaged;
        EXPECT_TRUE (error.isNotEmpty()) << damaged;
    }

    const auto parsed = parseWholeXml (juce::String (whole));
    ASSERT_NE (parsed, nullptr);
    EXPECT_EQ (parsed->getDoubleAttribute ("gain"), 0.4);

    juce::MemoryOutputStream stored;
    // Builds the binary form by hand: a marker of four bytes, the length in four more, the text
    // and a zero byte.
    stored.writeInt (0x21324356);
    stored.writeInt ((int) std::strlen (whole));
    stored << whole;
    stored.writeByte (0);
    EXPECT_NE (parseWholeXmlFromBinary (stored.getData(), stored.getDataSize()), nullptr);

    // The stated length stays while the data gets shorter: cut within the text, four bytes of text
    // after the header of eight, less than a header, and nothing.
    for (const auto size : { stored.getDataSize() - 20, size_t (12), size_t (7), size_t (0) })
        EXPECT_EQ (parseWholeXmlFromBinary (stored.getData(), size), nullptr) << size;
}

TEST (Xml, ReadsAsJuceDoesWhatJuceReadsRightAndNestsNoDeeperThanTheLimit)
{
    // JUCE keeps each section of character data as a text, drops text of white space alone, and joins the rest
    // across comments. It never returns from an instruction followed by text.
    const juce::String document (R"(<a x='&lt;1&gt;'>
  <b/> <![CDATA[ ]]> one <!-- c --> two&#10;<![CDATA[<c/>]]><d>
</d></a>)");
    const auto parsed = parseWholeXml (document);
    ASSERT_NE (parsed, nullptr);
    // Of the two spaces before "one", the first is the CDATA section and the second belongs to the
    // text. The space between <b/> and the section is dropped, as are the line breaks after <a>
    // and inside <d>.
    EXPECT_EQ (parsed->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
               "<a x=\"&lt;1&gt;\"><b/>  one  two\n&lt;c/&gt;<d/></a>");
    EXPECT_EQ (parsed->toString(), juce::parseXML (document)->toString());

    const auto withInstruction = parseWholeXml (juce::String ("<a>x<?pi?>y</a>"));
    ASSERT_NE (withInstruction, nullptr);
    // Checked against a fixed text, as JUCE's parser can't be asked for this one.
    EXPECT_EQ (withInstruction->getAllSubText(), "xy");

    // Opens the given number of elements inside one another and closes them again, so the limit
    // itself passes and one level more fails.
    const auto nest = [] (int levels)
    { return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels); };

    juce::String error;
    EXPECT_NE (parseWholeXml (nest (deepestXml)), nullptr);
    EXPECT_EQ (parseWholeXml (nest (deepestXml + 1), &error), nullptr);
    EXPECT_THAT (error.toStdString(), testing::StartsWith ("it is nested deeper than 256 levels"));

    // JUCE writes the characters that XML leaves out as references, and earlier versions read them; a document may
    // hold them no other way.
    juce::XmlElement controls ("a");
    controls.setAttribute ("b", juce::String ("\x01\x1b\t") + juce::String::charToString (0xffff));
    // A form feed, then the five characters "&#1;" as plain text, which must not come back as the
    // control character they would stand for as a reference.
    controls.addTextElement ("\x0c&#1;");
    const auto readBack = parseWholeXml (controls.toString());
    ASSERT_NE (readBack, nullptr);
    // With false, the attributes also have to be in the same order.
    EXPECT_TRUE (readBack->isEquivalentTo (&controls, false));
    EXPECT_EQ (parseWholeXml (juce::String ("<a>&#0;</a>")), nullptr);
    // The same character that is accepted above as a reference is refused when it stands there
    // raw.
    EXPECT_EQ (parseWholeXml (juce::String ("<a b='\x01'/>")), nullptr);

    // Held as characters, a text is read as them whatever it says its bytes were.
    const auto latin1 =
        parseWholeXml (juce::String::fromUTF8 ("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xc3\xa9\"/>"));
    ASSERT_NE (latin1, nullptr);
    // One character, held as two bytes in UTF-8. Had the declared encoding been applied to those
    // bytes, two characters would come back.
    EXPECT_EQ (latin1->getStringAttribute ("b"), juce::String::fromUTF8 ("\xc3\xa9"));
}

TEST (Numbers, AreWrittenWithTheDigitsAskedFor)
{
    EXPECT_EQ (toSixDigitText (100) + " " + toSixDigitText (1234567) + " " + toSixDigitText (0.1f),
               "100 1.23457e+06 0.1");
    // The float 0.1f has to be handled as a float: widened to a double, its shortest exact form
    // would be 0.10000000149011612.
    EXPECT_EQ (toExactText (1.0e6) + " " + toExactText (0.1f) + " " + toExactText (-1.0e300), "1000000 0.1 -1e+300");
}

TEST (Fonts, EveryStandInIsInstalled)
{
    // Asks for a bold style too, since a family with a plain face alone would not do for bold
    // text.
    for (const auto* name : { "Verdana", "Helvetica", "Arial", "Consolas" })
        EXPECT_TRUE (juce::Font::findAllTypefaceStyles (getInstalledTypefaceName (name)).contains ("Bold")) << name;
}

TEST (ShellCommand, EndsAsTheCLibrarysDoesButLeavesCtrlCToTheProgram)
{
    // What is compared is the wait status, not the exit code: "exit 3" gives 768, which is 3
    // shifted by eight bits, and the killed shell gives 9. The fourth command checks the name that
    // the shell is started under.
    for (const auto* command : { "true", "exit 3", "kill -KILL $$", "test \"$0\" = sh", "exec 2>&-; nonsense" })
        EXPECT_EQ (runShellCommand (command), std::system (command)) << command;

    // With null, the C library's function tells whether there is a shell at all.
    EXPECT_EQ (runShellCommand (nullptr), std::system (nullptr));

    // The C library's ignores it in the whole process for as long as the command runs.
    const auto handler = std::signal (SIGINT, [] (int) {});
    const test::TempFolder folder;
    const auto started = folder["started"];
    // Runs in a thread of its own so that the handler can be looked at in the meantime. The file
    // it touches shows that the command is under way, and the sleep keeps it running during the
    // check.
    std::thread command ([&] { runShellCommand (("touch '" + started.getFullPathName() + "'; sleep 1").toRawUTF8()); });
    ASSERT_TRUE (test::waitUntil ([&] { return started.exists(); }));

    struct sigaction action
    {
    };
    ::sigaction (SIGINT, nullptr, &action);
    EXPECT_NE (action.sa_handler, SIG_IGN);
    // Joined before the old handler returns and before the folder that the command writes to is
    // removed.
    command.join();
    std::signal (SIGINT, handler);
}

TEST (Process, KnowsItsFolderAndTheNameItWasStartedBy)
{
    const auto expectedName = getEnvironmentVariable ("EXPECTED_NAME");
    // Both sides are compared with links resolved, so the answer is the same in the second run,
    // which starts through a link in another folder.
    EXPECT_EQ (getExecutableFolder(), juce::File (fs::canonical (pathOf (test::getBuildFolder()) / "tests").string()));

    // The variable is set in the second run alone. Returning here keeps that run from starting a
    // third.
    if (expectedName.isNotEmpty())
    {
        EXPECT_EQ (getExecutableName(), expectedName);
        return;
    }

    // Once more, through a link that is found on the PATH.
    const test::TempFolder folder;
    fs::create_symlink (fs::canonical ("/proc/self/exe"), pathOf (folder["Linked"]));
    // The PATH holds nothing but the folder with the link, so "Linked" can be found only there.
    // The filter limits the new run to this group of tests.
    test::run ({ "env", "EXPECTED_NAME=Linked", "PATH=" + folder.get().getFullPathName(), "Linked",
                 "--gtest_filter=Process.*" });
}

} // namespace
} // namespace orvanta::platform
