/*
 * Sends XML documents down three roads, a snapshot file, the plugin state and the settings file,
 * and checks that a document either loads whole or changes nothing and is reported. Tables of
 * documents give the input, forValues and forSettings turn an entry into bytes, and loadSnapshot,
 * loadState and startSettings feed them in. The first two roads reset gain to 1 and freq to 2
 * beforehand, so 7 and 3 can only come from the document. The settings are shared through
 * appProperties, so they must be set up again before the next document uses them.
 */
#include "Platform/Files.h"
#include "Platform/Xml.h"
#include "Plugin/PanelRig.h"
#include "Plugin/Snapshot.h"
#include "Settings/Settings.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

using Bytes = std::string;

/** A document for each road that stores XML. In `values`, which serves snapshots and plugin state, @ stands for the
    root's name; each sets gain to 7 and freq to 3, as `settings` sets the keys gain and freq.
*/
struct Document
{
    // Shown when a check fails. In the test of unreadable encodings it is also the encoding's name
    // that the report must contain.
    const char* name;
    Bytes values, settings;
    // The texts above are then written as UTF-8, and converted by asUtf16 just before use.
    bool isUtf16 = false;
};

/** Little-endian, after a byte order mark. A \x01 becomes the first of two surrogates, alone. */
Bytes asUtf16 (const Bytes& utf8)
{
    const auto text = juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
    Bytes bytes ("\xff\xfe");

    // Goes through UTF-16 units and not characters, so a character outside the basic plane gives
    // its two surrogates in turn. The text ends at the first zero unit.
    for (const auto* unit = text.toUTF16().getAddress(); *unit != 0; ++unit)
    {
        // 0xd800 is a high surrogate. With no low one after it the text is not valid UTF-16, and
        // no UTF-8 source could express that directly.
        const auto value = *unit == 1 ? 0xd800 : *unit;
        // The low byte goes first, to agree with the mark at the start: "<" becomes 3c 00.
        bytes += { (char) (value & 0xff), (char) (value >> 8) };
    }

    return bytes;
}

// Puts the given number of nested elements between an opening and a closing text. With 2 levels
// that is outside, <a><a></a></a>, close.
Bytes nest (int levels, const Bytes& outside, const Bytes& close)
{
    Bytes document (outside);
    // A level takes 7 bytes, 3 to open and 4 to close, so a million levels need 7 MB. Reserving
    // them at once avoids repeated copying as the text grows.
    document.reserve (outside.size() + (size_t) levels * 7 + close.size());

    for (int i = 0; i < levels; ++i)
        document += "<a>";

    for (int i = 0; i < levels; ++i)
        document += "</a>";

    return document + close;
}

/** Valid documents, as people and other programs write them. */
const std::vector<Document> validDocuments {
    { "header", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<@ gain=\"7\" freq=\"3\"/>\n",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>\n" },
    { "byte order mark", "\xef\xbb\xbf<@ gain=\"7\" freq=\"3\"/>",
      "\xef\xbb\xbf<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>" },
    { "line ends of two characters", "<?xml version=\"1.0\"?>\r\n<@\r\n  gain=\"7\"\r\n  freq=\"3\"\r\n/>\r\n",
      "<?xml version=\"1.0\"?>\r\n<PROPERTIES>\r\n  <VALUE name=\"gain\" val=\"7\"/>\r\n"
      "  <VALUE name=\"freq\" val=\"3\"/>\r\n</PROPERTIES>\r\n" },
    { "comments", "<!-- before -->\n<@ gain=\"7\" freq=\"3\"><!-- <@ gain=\"9\"/> --></@>\n<!-- after -->",
      "<!-- before --><PROPERTIES><!-- <VALUE name=\"gain\" val=\"9\"/> --><VALUE name=\"gain\" val=\"7\"/>"
      "<VALUE name=\"freq\" val=\"3\"/></PROPERTIES><!-- after -->" },
    { "document type with an internal subset",
      "<!DOCTYPE @ [\n  <!ENTITY seven \"7\">\n  <!-- > -->\n  <!ENTITY gt \">\">\n] >\n<@ gain=\"&seven;\" freq=\"3\"/>",
      "<!DOCTYPE PROPERTIES [ <!ENTITY three \"3\"> <!ENTITY arrow \"->\"> ] >\n"
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"&three;\"/></PROPERTIES>" },
    { "character data", "<@ gain=\"7\" freq=\"3\"><![CDATA[</@><@ gain=\"9\">]]></@>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><X><![CDATA[<VALUE name=\"freq\" val=\"9\"/>]]></X>"
      "<VALUE name=\"freq\" val=\"3\"/></PROPERTIES>" },
    { "character and entity references", "<@ gain=\"&#55;\" freq=\"&#x33;\" note=\"&lt;&amp;&gt;&quot;&apos;\"/>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"&#55;\"/><VALUE name=\"freq\" val=\"&#x33;\"/>"
      "<VALUE name=\"note\" val=\"a &lt;&amp;&gt;&quot;&apos;\"/></PROPERTIES>" },
    { "single quotes", "<@ gain='7' freq='3' note='say \"hi\"'/>",
      "<PROPERTIES><VALUE name='gain' val='7'/><VALUE name='freq' val='3'/></PROPERTIES>" },
    { "> inside values", "<@ note=\"a > b\" gain=\"7\" freq=\"3\"/>",
      "<PROPERTIES><VALUE name=\"note\" val=\"a > b\"/><VALUE name=\"gain\" val=\"7\"/>"
      "<VALUE name=\"freq\" val=\"3\"/></PROPERTIES>" },
    { "instructions before, after and inside",
      "<?app before?>\n<@ gain=\"7\" freq=\"3\"><?app data?><x/><?app more?>text<?app end?></@>\n<?app after?>\n",
      "<?app before?><PROPERTIES><?app data?>\n<VALUE name=\"gain\" val=\"7\"/><?app more?>text<?app?>"
      "<VALUE name=\"freq\" val=\"3\"/></PROPERTIES><?app after?>" },
    { "namespaces", "<@ xmlns:o=\"urn:orvanta\" o:note=\"1\" gain=\"7\" freq=\"3\"><o:x/></@>",
      "<PROPERTIES xmlns:o=\"urn:orvanta\"><VALUE o:note=\"1\" name=\"gain\" val=\"7\"/>"
      "<o:VALUE name=\"gain\" val=\"9\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>" },
    { "another encoding that it declares",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><@ note=\"caf\xe9\" gain=\"7\" freq=\"3\"/>",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PROPERTIES><VALUE name=\"note\" val=\"caf\xe9\"/>"
      "<VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>" },
    { "UTF-16",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<@ note=\"\xc3\xa9\xf0\x9f\x8e\xb9\" gain=\"7\" freq=\"3\"/>",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<PROPERTIES><VALUE name=\"note\" val=\"\xc3\xa9\xf0\x9f\x8e\xb9\"/>"
      "<VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>",
      true },
};

/** Documents that do not read whole, each of which sets gain to 7 and freq to 3 if it is read at all. */
const std::vector<Document> damagedDocuments {
    { "a Latin-1 byte in a UTF-8 document", "<@ gain=\"7\" freq=\"3\" note=\"caf\xe9\"/>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/>"
      "<VALUE name=\"recentlyOpenedFiles\" val=\"/home/me/caf\xe9.csd\"/></PROPERTIES>" },
    { "a byte that is not UTF-8 inside a number", "<@ gain=\"7\" freq=\"3\xff\x37.19\"/>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\xe9\x32\x36\x32\"/></PROPERTIES>" },
    { "a text cut short", "<@ gain=\"7\" freq=\"3\"",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/>" },
    { "30,000 levels", nest (30000, "<@ gain=\"7\" freq=\"3\">", "</@>"),
      nest (30000, "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/><VALUE name=\"x\">",
            "</VALUE></PROPERTIES>") },
    { "1,000,000 levels", nest (1000000, "<@ gain=\"7\" freq=\"3\">", "</@>"),
      nest (1000000, "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/><VALUE name=\"x\">",
            "</VALUE></PROPERTIES>") },
    { "an entity that is not defined", "<@ gain=\"7\" freq=\"3\">&nowhere;</@>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/><X>&nowhere;</X></PROPERTIES>" },
    { "an entity from outside",
      "<!DOCTYPE @ [<!ENTITY name SYSTEM \"/etc/hostname\">]><@ gain=\"7\" freq=\"3\">&name;</@>",
      "<!DOCTYPE PROPERTIES [<!ENTITY name SYSTEM \"/etc/hostname\">]><PROPERTIES><VALUE name=\"gain\" val=\"7\"/>"
      "<VALUE name=\"freq\" val=\"3\"/><X>&name;</X></PROPERTIES>" },
    { "entities that grow a billionfold",
      "<!DOCTYPE @ [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
      "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]><@ gain=\"7\" freq=\"3\">&i;</@>",
      "<!DOCTYPE PROPERTIES [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
      "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
      "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\"><!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">"
      "<!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">]><PROPERTIES><VALUE name=\"gain\" val=\"7\"/>"
      "<VALUE name=\"freq\" val=\"3\"/><X>&i;</X></PROPERTIES>" },
    { "UTF-16 with half a character", "<@ gain=\"7\" freq=\"3\" note=\"\x01\"/>",
      "<PROPERTIES><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/>"
      "<VALUE name=\"note\" val=\"\x01\"/></PROPERTIES>",
      true },
};

/** A note as the bytes that an encoding gives it, and the text that those stand for, in UTF-8. */
struct Encoded
{
    const char* encoding;
    // The note is in raw bytes of the named encoding, except for UTF-16, where it is UTF-8 until
    // the whole document is converted.
    Bytes note, text;
    bool isUtf16 = false;
};

/** The encodings that editors write, from UTF-8 to those of older systems. */
const Encoded commonEncodings[] = {
    { "UTF-8", "\xe2\x82\xac 5 \xe2\x80\x99s caf\xc3\xa9", "\xe2\x82\xac 5 \xe2\x80\x99s caf\xc3\xa9" },
    { "UTF-16", "\xe2\x82\xac 5 \xe2\x80\x99s caf\xc3\xa9", "\xe2\x82\xac 5 \xe2\x80\x99s caf\xc3\xa9", true },
    { "ISO-8859-1", "caf\xe9 \xbd", "caf\xc3\xa9 \xc2\xbd" },
    { "windows-1252", "\x80 5 \x92s caf\xe9", "\xe2\x82\xac 5 \xe2\x80\x99s caf\xc3\xa9" },
    { "ISO-8859-15", "\xa4 5 caf\xe9 \xbd", "\xe2\x82\xac 5 caf\xc3\xa9 \xc5\x93" },
};

/** Encodings that are not read: unknown, of several bytes a character, or not ASCII's for XML's markup. */
const Encoded unreadableEncodings[] = {
    { "UTF-32", "caf\xe9", {} },
    { "x-unheard-of", "caf\xe9", {} },
    { "SHIFT_JIS", "caf\x82\xa0", {} },
    { "IBM037", "caf\xe9", {} },
};

/** The documents of each road, with that note, in that encoding. */
Document encode (const Encoded& encoded)
{
    // The bytes around the note are plain ASCII, so for the encodings of one byte a character the
    // note alone depends on the declared encoding.
    const auto header = "<?xml version=\"1.0\" encoding=\"" + Bytes (encoded.encoding) + "\"?>\n";

    // The note comes before gain and freq, so a reader that stops at it has not yet met either
    // value.
    return { encoded.encoding, header + "<@ note=\"" + encoded.note + "\" gain=\"7\" freq=\"3\"/>",
             header + "<PROPERTIES><VALUE name=\"note\" val=\"" + encoded.note
                 + "\"/><VALUE name=\"gain\" val=\"7\"/><VALUE name=\"freq\" val=\"3\"/></PROPERTIES>",
             encoded.isUtf16 };
}

/** An instrument with two sliders and a list of its snapshots, which holds one file that each document replaces. */
struct StoredXml : testing::Test, test::PanelRig
{
    // Numbers of the widgets in the order of the GUI text below. They serve as parameter numbers,
    // and snapshotList also finds the combo box, so they must change along with that text.
    static constexpr int gain = 0, freq = 1, snapshotList = 2;
    // An XML name cannot contain a space, so the one in "My Synth" is written as _x0020_, its
    // character code in hexadecimal.
    static constexpr const char* rootOfSnapshots = "My_x0020_Synth";

    StoredXml()
    {
        // The file has to exist before the panel opens, because the combo box is filled from the
        // folder then. Later documents overwrite it under the same name, so the list stays right.
        folder.write ("My Synth_0.snaps", "<My_x0020_Synth/>");
        open (R"(hslider channel("gain"), range(0, 1000, 1)
                 hslider channel("freq"), range(0, 1000, 2)
                 combobox channel("preset"), populate("*.snaps"))");
    }

    /** The bytes of the document for the snapshot and plugin state roads, with the root named. */
    static Bytes forValues (const Document& document, const std::string& root)
    {
        auto bytes = document.values;

        // The search goes on after the inserted root, so the inserted text is not searched again.
        // A root can occur several times in a document, in its tags, its document type and its
        // comments.
        for (auto at = bytes.find ('@'); at != Bytes::npos; at = bytes.find ('@', at + root.size()))
            bytes.replace (at, 1, root);

        // The root is put in before the conversion, while @ is still a single byte.
        return document.isUtf16 ? asUtf16 (bytes) : bytes;
    }

    static Bytes forSettings (const Document& document)
    {
        return document.isUtf16 ? asUtf16 (document.settings) : document.settings;
    }

    // Sets values that differ from the documents' 7 and 3. Without this, a refused document could
    // pass for a loaded one because of the values left by the one before.
    void resetValues()
    {
        instrument->setParameterNotifyingHost (gain, 1);
        instrument->setParameterNotifyingHost (freq, 2);
    }

    std::pair<float, float> readValues() const
    {
        return { instrument->getParameter (gain), instrument->getParameter (freq) };
    }

    // Replaces the listed file by these bytes and loads it as item 1, counting from 1. The result
    // is what the parameters hold afterwards: 7 and 3 if the document was taken, 1 and 2 if it was
    // refused.
    std::pair<float, float> loadSnapshot (const Bytes& bytes)
    {
        resetValues();
        EXPECT_TRUE (platform::writeFile (folder["My Synth_0.snaps"], bytes.data(), bytes.size()).wasOk());
        snapshot::load (*instrument, snapshotList, 1);
        return readValues();
    }

    std::pair<float, float> loadState (const Bytes& bytes)
    {
        // The state is a four-byte marker, the length of the text in four bytes, the text and a
        // closing zero. The length leaves out the zero, so a text of 5 bytes gives a length of 5
        // and a state of 14 bytes.
        juce::MemoryOutputStream state;
        state.writeInt (0x21324356);
        state.writeInt ((int) bytes.size());
        state.write (bytes.data(), bytes.size());
        state.writeByte (0);

        resetValues();
        instrument->setStateInformation (state.getData(), (int) state.getDataSize());
        return readValues();
    }

    /** Starts the settings from a file of these bytes. */
    static void startSettings (const Bytes& bytes)
    {
        // The path is taken while the settings are still set up.
        const auto file = appProperties->getUserSettings()->getFile();
        // Tearing down writes changed settings to the file, so it has to come before the test's
        // bytes are put there, or it could replace them.
        tearDownSettings();
        EXPECT_TRUE (file.getParentDirectory().createDirectory()
                     && platform::writeFile (file, bytes.data(), bytes.size()).wasOk());
        // Reads the new file, as a start of the program would. Problems found here wait for
        // takeSettingsProblems.
        setUpSettings();
    }

    // A key that is not there gives an empty string, so a pair of empty strings means that nothing
    // was taken from the file.
    static std::pair<juce::String, juce::String> readSettings()
    {
        const auto* settings = appProperties->getUserSettings();
        return { settings->getValue ("gain"), settings->getValue ("freq") };
    }

    /** What the console has been given since the last call. */
    juce::String readConsole() { return instrument->readCsoundOutput (consolePosition); }

    // Kept between calls of readConsole, so that a message from one load cannot satisfy the check
    // of the next.
    juce::uint64 consolePosition = 0;
};

TEST_F (StoredXml, EveryValidDocumentLoadsWholeByEveryRoad)
{
    for (const auto& document : validDocuments)
    {
        SCOPED_TRACE (document.name);
        const std::pair<float, float> whole (7, 3);

        // What the console says is added to a failure, since it holds the reason for which a
        // document was refused.
        EXPECT_EQ (loadSnapshot (forValues (document, rootOfSnapshots)), whole) << readConsole();
        EXPECT_EQ (loadState (forValues (document, "ORVANTA_PLUGIN_SETTINGS")), whole) << readConsole();

        startSettings (forSettings (document));
        EXPECT_EQ (readSettings(), std::make_pair (juce::String ("7"), juce::String ("3")));
        EXPECT_EQ (takeSettingsProblems(), "");
        // A copy of the settings is set aside just for a file that could not be read, so none may
        // appear here.
        EXPECT_FALSE (appProperties->getUserSettings()->getFile().getSiblingFile ("Orvanta.settings.damaged").exists());

        // A second start must find the same values, whether or not the first one has written the
        // file again in its own form.
        tearDownSettings();
        setUpSettings();
        EXPECT_EQ (readSettings(), std::make_pair (juce::String ("7"), juce::String ("3"))) << "after a restart";
    }
}

TEST_F (StoredXml, ADocumentThatDoesNotReadWholeChangesNothingAndIsReported)
{
    // Both paths stay the same through the restarts in the loop, so they are taken once.
    const auto settingsFile = appProperties->getUserSettings()->getFile();
    const auto keptFile = settingsFile.getSiblingFile ("Orvanta.settings.damaged");

    for (const auto& document : damagedDocuments)
    {
        SCOPED_TRACE (document.name);
        // The values from resetValues. The documents give gain and freq before the damage, so a
        // reader that kept what it had read so far would show 7 and 3 instead.
        const std::pair<float, float> unchanged (1, 2);

        EXPECT_EQ (loadSnapshot (forValues (document, rootOfSnapshots)), unchanged);
        // The console is read after each load, which also clears the way for the check of the
        // plugin state.
        EXPECT_THAT (readConsole().toStdString(),
                     testing::HasSubstr ("My Synth_0.snaps was not loaded: Could not read"));
        EXPECT_EQ (loadState (forValues (document, "ORVANTA_PLUGIN_SETTINGS")), unchanged);
        EXPECT_THAT (readConsole().toStdString(), testing::HasSubstr ("The plugin state was not restored"));

        const auto bytes = forSettings (document);
        startSettings (bytes);
        EXPECT_EQ (readSettings(), std::make_pair (juce::String(), juce::String()));
        EXPECT_THAT (takeSettingsProblems().toStdString(),
                     testing::HasSubstr (" could not be read: it does not read as XML ("));

        // The program quits, and writes what it has.
        appProperties->getUserSettings()->setValue (SettingKeys::windowX, 123);
        // Writes the new value over the file that could not be read. The user's bytes must survive
        // this in the copy, exactly as they were.
        tearDownSettings();
        juce::MemoryBlock kept;
        ASSERT_TRUE (platform::readFile (keptFile, kept).wasOk());
        EXPECT_TRUE (kept.matches (bytes.data(), bytes.size()));
        // The settings file must now be sound XML with windowX alone, and nothing salvaged from
        // the damaged document.
        const auto written = platform::readWholeXmlFile (settingsFile);
        ASSERT_NE (written, nullptr);
        EXPECT_EQ (written->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader()),
                   "<PROPERTIES><VALUE name=\"windowX\" val=\"123\"/></PROPERTIES>");

        // With the copy gone, the one found in the next round is sure to be that round's own. The
        // settings are set up again because startSettings asks them for their path.
        ASSERT_TRUE (keptFile.deleteFile());
        setUpSettings();
    }
}

TEST_F (StoredXml, EveryCommonEncodingIsReadByEveryRoad)
{
    for (const auto& encoded : commonEncodings)
    {
        SCOPED_TRACE (encoded.encoding);
        const auto document = encode (encoded);
        // The text that the note must become, whatever its bytes were. The euro sign is 80 in
        // windows-1252 and a4 in ISO-8859-15, yet both must give the same character, while bd is a
        // half in ISO-8859-1 and an oe ligature in ISO-8859-15.
        const auto text = juce::String::fromUTF8 (encoded.text.data(), (int) encoded.text.size());
        const std::pair<float, float> whole (7, 3);

        const auto snapshotBytes = forValues (document, rootOfSnapshots);
        // Parsed directly as well, because gain and freq are plain digits: loading them shows that
        // the document was accepted, but not that its note was decoded correctly.
        const auto read = platform::parseWholeXml (snapshotBytes.data(), snapshotBytes.size());
        ASSERT_NE (read, nullptr);
        EXPECT_EQ (read->getStringAttribute ("note"), text);

        EXPECT_EQ (loadSnapshot (snapshotBytes), whole) << readConsole();
        EXPECT_EQ (loadState (forValues (document, "ORVANTA_PLUGIN_SETTINGS")), whole) << readConsole();

        startSettings (forSettings (document));
        EXPECT_EQ (takeSettingsProblems(), "");
        EXPECT_EQ (readSettings(), std::make_pair (juce::String ("7"), juce::String ("3")));
        // The settings keep the note as a value, so here the decoded text can be checked at the
        // end of the road.
        EXPECT_EQ (appProperties->getUserSettings()->getValue ("note"), text);
    }
}

/** Without a byte order mark, and so in the order of the first one here. */
Bytes asUtf32 (const Bytes& ascii)
{
    // The length is given because the text contains zeros, and the first of them would otherwise
    // end it.
    Bytes bytes ("\xff\xfe\0\0", 4);

    // Widens byte by byte, which is right for ASCII only: "c" becomes 63 00 00 00.
    for (const auto character : ascii)
        bytes += Bytes ({ character, '\0', '\0', '\0' });

    return bytes;
}

TEST_F (StoredXml, AnEncodingThatCannotBeReadIsRefusedByName)
{
    const auto keptFile = appProperties->getUserSettings()->getFile().getSiblingFile ("Orvanta.settings.damaged");
    std::vector<Document> documents;
    std::transform (std::begin (unreadableEncodings), std::end (unreadableEncodings), std::back_inserter (documents),
                    encode);

    // The UTF-32 entry in the table merely declares that encoding in text of single bytes. This
    // document has its characters four bytes wide as well, and its note is plain ASCII so that
    // asUtf32 can widen it.
    const auto inUtf32 = encode ({ "UTF-32", "cafe", {} });
    documents.push_back ({ "UTF-32", asUtf32 (inUtf32.values), asUtf32 (inUtf32.settings) });

    for (const auto& document : documents)
    {
        SCOPED_TRACE (document.name);
        // The report has to name the encoding as the document declares it, for example: encoding
        // "IBM037", which cannot be read.
        const auto named = "encoding \"" + Bytes (document.name) + "\", which cannot be read";
        const std::pair<float, float> unchanged (1, 2);

        EXPECT_EQ (loadSnapshot (forValues (document, rootOfSnapshots)), unchanged);
        EXPECT_THAT (readConsole().toStdString(), testing::HasSubstr (named));
        EXPECT_EQ (loadState (forValues (document, "ORVANTA_PLUGIN_SETTINGS")), unchanged);
        EXPECT_THAT (readConsole().toStdString(), testing::HasSubstr (named));

        startSettings (forSettings (document));
        EXPECT_EQ (readSettings(), std::make_pair (juce::String(), juce::String()));
        EXPECT_THAT (takeSettingsProblems().toStdString(), testing::HasSubstr (named));
        // Clears away the copy of the refused settings before the next document.
        keptFile.deleteFile();
    }
}

// The two files differ in the case of their names and extensions. Item 1 must load Bright.SNAPS: a
// path put together from the item's text and ".snaps" would miss it where case counts.
TEST_F (StoredXml, ASnapshotIsReadFromTheFileThatWasListed)
{
    folder.write ("Bright.SNAPS", "<My_x0020_Synth gain=\"7\" freq=\"3\"/>");
    folder.write ("bright.snaps", "<My_x0020_Synth gain=\"5\" freq=\"4\"/>");
    // Opened again so that the list takes in the two new files.
    open (R"(hslider channel("gain"), range(0, 1000, 1)
             hslider channel("freq"), range(0, 1000, 2)
             combobox channel("preset"), populate("*.snaps"))");

    // The loads below go by position, so the order of the list is settled first.
    ASSERT_EQ (instrument->getComboBoxItems (snapshotList), juce::StringArray ("Bright", "bright", "My Synth_0"));
    resetValues();
    snapshot::load (*instrument, snapshotList, 1);
    EXPECT_EQ (readValues(), std::make_pair (7.0f, 3.0f)) << readConsole();
    // Loaded straight after item 1 without a reset. The values 5 and 4 differ from 7 and 3, so a
    // load that did nothing would be noticed.
    snapshot::load (*instrument, snapshotList, 2);
    EXPECT_EQ (readValues(), std::make_pair (5.0f, 4.0f)) << readConsole();
}

} // namespace
} // namespace orvanta
