// Every way of saving an instrument keeps the bytes that the user did not touch.

#include "Standalone/Studio.h"

#include "Editor/NewFileTemplates.h"

namespace orvanta::test
{
namespace
{

using Browser = juce::FileBrowserComponent;

/** A small instrument, with "Café naïve" in its panel; é and ï as bytes of the row's encoding. */
std::string instrument (const std::string& e, const std::string& i, const std::string& lineEnd, bool endsWithLineEnd)
{
    const std::string lines[] = {
        "<Orvanta>",
        "form caption(\"Caf" + e + "\") size(300, 100)",
        "label bounds(10, 10, 200, 30), text(\"Caf" + e + " na" + i + "ve\")",
        "</Orvanta>",
        "<CsoundSynthesizer>",
        "<CsInstruments>",
        "instr 1",
        "endin",
        "</CsInstruments>",
        "</CsoundSynthesizer>",
    };

    std::string text;

    // The line end goes between lines only. The one after the last line is added separately, since
    // some rows must end without it.
    for (const auto& line : lines)
        text += (text.empty() ? "" : lineEnd) + line;

    return text + (endsWithLineEnd ? lineEnd : "");
}

std::string toUtf16 (const std::string& utf8, bool isBigEndian)
{
    const auto text = juce::String::fromUTF8 (utf8.data(), (int) utf8.size());
    std::string bytes;

    // Each unit gives two bytes: é, 0x00E9, becomes 00 E9 in big-endian order and E9 00 in
    // little-endian. The loop stops at a zero, so the text must not contain one.
    for (auto unit = text.toUTF16(); *unit != 0; ++unit)
    {
        const auto high = (char) (*unit >> 8), low = (char) (*unit & 0xff);
        bytes += isBigEndian ? std::string { high, low } : std::string { low, high };
    }

    return bytes;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    // The bytes are taken undecoded, since decoding would hide the differences tested here.
    // Passing the size keeps zero bytes in the string.
    return { static_cast<const char*> (data.getData()), data.getSize() };
}

/** A file as it was found; what the user adds is plain ASCII, which the file's encoding turns into bytes. */
struct Row
{
    const char* name;
    std::string bytes;
    // The line end that a typed line must get. In the row that mixes CRLF and LF it is CRLF, even
    // though the last lines end in LF.
    std::string lineEnd;
    bool endsWithLineEnd = true;
    std::function<std::string (const std::string&)> plain = [] (const std::string& ascii) { return ascii; };

    /** Zero bytes that pad the end of the file, after its text. */
    size_t padding = 0;

    /** The file after one line was typed at the end of its text. */
    std::string withTypedLine (const std::string& line) const
    {
        // The padding is cut off, the line added to the text, and the same number of zeros put
        // back. With a padding of 3, the new line stands before the three zeros.
        const auto text = bytes.substr (0, bytes.size() - padding);
        // A file without a final line end gets one before the typed line, so it still ends without
        // one.
        return text + (endsWithLineEnd ? plain (line + lineEnd) : plain (lineEnd + line)) + std::string (padding, '\0');
    }
};

// The letters é and ï take two bytes each in UTF-8, but one each in Latin-1, E9 and EF.
const std::string utf8E = "\xc3\xa9", utf8I = "\xc3\xaf";

std::vector<Row> getRows()
{
    // Rows with padding have to fill in the earlier members too, so they pass on this default,
    // which returns its text unchanged.
    const auto plain = Row {}.plain;
    const auto utf16 = [] (const char* name, bool isBigEndian, const std::string& lineEnd, bool endsWithLineEnd)
    {
        // A clef, beyond the 16 bits of one unit.
        const auto text = instrument (utf8E, "\xf0\x9d\x84\x9e", lineEnd, endsWithLineEnd);
        // The byte order mark is added here and not in toUtf16, because that function also
        // converts the typed line, where a mark would land in the middle of the file.
        return Row { name, (isBigEndian ? "\xfe\xff" : "\xff\xfe") + toUtf16 (text, isBigEndian), lineEnd,
                     endsWithLineEnd,
                     [isBigEndian] (const std::string& ascii) { return toUtf16 (ascii, isBigEndian); } };
    };

    // A row gives its name, bytes and line end, then whether the text ends with that line end. The
    // file of a mark alone has no text, so typing must give the mark, a line feed and the line.
    return {
        { "UTF-8", instrument (utf8E, utf8I, "\n", true), "\n" },
        { "UTF-8 with a byte order mark", "\xef\xbb\xbf" + instrument (utf8E, utf8I, "\n", true), "\n" },
        { "Latin-1", instrument ("\xe9", "\xef", "\n", true), "\n" },
        // €, ’ and a byte that windows-1252 leaves unassigned.
        { "windows-1252, CRLF", instrument ("\xe9\x80\x92\x81", "\xef", "\r\n", true), "\r\n" },
        { "UTF-8, CRLF", instrument (utf8E, utf8I, "\r\n", true), "\r\n" },
        { "UTF-8, no final newline", instrument (utf8E, utf8I, "\n", false), "\n", false },
        { "Latin-1, CRLF, no final newline", instrument ("\xe9", "\xef", "\r\n", false), "\r\n", false },
        utf16 ("UTF-16 little-endian", false, "\n", true),
        utf16 ("UTF-16 big-endian, CRLF, no final newline", true, "\r\n", false),
        { "UTF-8, CR alone", instrument (utf8E, utf8I, "\r", true), "\r" },
        { "UTF-8, CRLF and then LF, tabs and blanks at line ends",
          instrument (utf8E, utf8I, "\r\n", true) + "\t; tab \t \n\n", "\r\n" },
        { "UTF-8, zeros at the end", instrument (utf8E, utf8I, "\n", true) + std::string (3, '\0'), "\n", true, plain,
          3 },
        { "Latin-1, no final newline, a zero at the end", instrument ("\xe9", "\xef", "\n", false) + '\0', "\n", false,
          plain, 1 },
        // Not UTF-8 after all, so each byte is a character of its own.
        { "a UTF-8 byte order mark before Latin-1", "\xef\xbb\xbf" + instrument ("\xe9", "\xef", "\n", true), "\n" },
        { "UTF-8 with one Latin-1 letter", instrument (utf8E, "\xef", "\n", true), "\n" },
        { "a byte order mark alone", "\xef\xbb\xbf", "\n", false },
    };
}

// Declared early because the function pointer in Road names it.
struct Encodings;

/** Opens the row's file, types the line at the end of the text, and saves it one way. Returns where it went. */
struct Road
{
    const char* name;
    // A plain function pointer, so the ways of saving below are static and receive the fixture as
    // their first argument.
    juce::File (*save) (Encodings&, const Row&, const juce::String& line);

    /** The questions that it asks anyway, and what they are answered. */
    juce::StringArray answers = {};
};

struct Encodings : Studio
{
    static void saveDialogGets (const juce::String& name)
    {
        // This waits for the next file browser, so it has to be called before the action that
        // opens one. The name is captured by value because the callback can run after this
        // function has returned.
        whenShown<Browser> ([name] (Browser&) { chooseFile (name); });
    }

    juce::File place (const Row& row) const
    {
        // Each call writes the row's bytes over whatever an earlier save left in song.csd.
        const auto file = folder["song.csd"];
        file.replaceWithData (row.bytes.data(), row.bytes.size());
        return file;
    }

    static void type (juce::Component& target, const juce::String& text)
    {
        // A line feed is sent as the return key, so the editor itself chooses the line end, which
        // is part of what is tested.
        for (const auto character : text)
            target.keyPressed (character == '\n' ? juce::KeyPress (juce::KeyPress::returnKey)
                                                 : juce::KeyPress ((int) character, {}, character));
    }

    static void typeLineAtEnd (CsoundCodeEditorComponenet& code, const Row& row, const juce::String& line)
    {
        // Follows the same rule as Row::withTypedLine, so that the expected bytes and the
        // keystrokes agree.
        code.moveCaretToEnd (false);
        type (code, row.endsWithLineEnd ? line + "\n" : "\n" + line);
    }

    static juce::File saveWithCtrlS (Encodings& t, const Row& row, const juce::String& line)
    {
        t.window.openFile (t.place (row));
        typeLineAtEnd (t.editor.getMainEditor(), row, line);
        t.send (ActionMessages::fileSaved);
        return t.folder["song.csd"];
    }

    static juce::File saveAs (Encodings& t, const Row& row, const juce::String& line)
    {
        t.window.openFile (t.place (row));
        typeLineAtEnd (t.editor.getMainEditor(), row, line);
        saveDialogGets ("copy");
        t.send (ActionMessages::fileSaveAs);
        return t.folder["copy.csd"];
    }

    static juce::File saveAtQuit (Encodings& t, const Row& row, const juce::String& line)
    {
        t.window.openFile (t.place (row));
        typeLineAtEnd (t.editor.getMainEditor(), row, line);
        // The typed line is still unsaved here, so closing asks about it, and the road's "Yes"
        // makes that the save.
        t.window.closeButtonPressed();
        return t.folder["song.csd"];
    }

    static juce::File saveInATab (Encodings& t, const Row& row, const juce::String& line)
    {
        // Another instrument is opened first, so that the row's file gets a tab of its own. The
        // line is therefore typed into the current editor and not the main one.
        t.window.openFile (t.file);
        t.editor.addNewFile (t.place (row));
        typeLineAtEnd (t.editor.getCurrentEditor(), row, line);
        (void) t.editor.saveAuxFile();
        return t.folder["song.csd"];
    }

    static juce::File saveAnUntitledCopy (Encodings& t, const Row& row, const juce::String& line)
    {
        t.window.openFile (t.place (row));
        t.window.codeWindow.menuItemSelected (100, 0);
        typeLineAtEnd (t.editor.getMainEditor(), row, line);
        saveDialogGets ("copy");
        t.send (ActionMessages::fileSaveAs);
        return t.folder["copy.csd"];
    }

    /** As the designer rewrites the text, and as the processor writes it for an external editor when edit mode ends. */
    static juce::File leaveEditMode (Encodings& t, const Row& row, const juce::String& line)
    {
        // Set before the file is opened and put back to 0 at the end, so that the other roads run
        // without an external editor.
        set (SettingKeys::externalEditor, 1);
        t.window.openFile (t.place (row));
        t.send (ActionMessages::toggleEdit);
        const auto text = t.editor.getAllText();
        // The whole text is replaced at once with plain line feeds, not typed. The save has to
        // bring back the file's own line ends, and the second toggle sets it off.
        t.editor.setAllText (row.endsWithLineEnd ? text + line + "\n" : text + "\n" + line);
        t.send (ActionMessages::toggleEdit);
        set (SettingKeys::externalEditor, 0);
        return t.folder["song.csd"];
    }

    /** Closes every tab and drops any unsaved text. */
    void startAfresh()
    {
        // Answers "No" to questions about unsaved text, and only until this function returns,
        // before the test sets up its own responder.
        const AlertResponder discard ({ "No" });

        // Stops when the instrument is in front, or when a tab refuses to close, so it cannot go
        // round for ever.
        while (! editor.isInstrumentShown() && editor.closeCurrentFile())
            continue;

        editor.loadInstrument ({}, {});
        // A copy left by an earlier round could pass for the one this round should make.
        folder["copy.csd"].deleteFile();
    }
};

const Road roads[] = {
    { "Ctrl+S", Encodings::saveWithCtrlS },
    { "Save As", Encodings::saveAs },
    { "the quit question", Encodings::saveAtQuit, { "Yes" } },
    { "a tab of its own", Encodings::saveInATab },
    { "an untitled copy", Encodings::saveAnUntitledCopy },
    { "leaving edit mode", Encodings::leaveEditMode },
};

} // namespace

TEST_F (Encodings, EverySaveKeepsEncodingByteOrderMarkLineEndsAndTheFinalNewline)
{
    for (const auto& road : roads)
    {
        for (const auto& row : getRows())
        {
            SCOPED_TRACE (juce::String (road.name) + ", " + row.name);
            startAfresh();
            const AlertResponder responder (road.answers);

            EXPECT_EQ (bytesOf (road.save (*this, row, "; typed")), row.withTypedLine ("; typed"));
            // As many messages as planned answers means that no save asked anything unexpected,
            // such as a question about the encoding.
            EXPECT_EQ (responder.messages.size(), road.answers.size()) << responder.messages.joinIntoString ("\n");
        }
    }
}

TEST_F (Encodings, ACharacterThatTheEncodingCannotHoldIsAskedAboutFirst)
{
    // The zero that pads it stays in UTF-8 too.
    const Row latin1 { "Latin-1", instrument ("\xe9", "\xef", "\n", true) + '\0', "\n", true, Row {}.plain, 1 };
    // The letter U+0151 has no code in windows-1252, unlike the é and ï already in the file.
    const juce::String typed (juce::CharPointer_UTF8 ("; \xc5\x91"));
    // A "Yes" converts the whole file and not just the new line: the é that was E9 becomes C3 A9.
    const auto asUtf8 = instrument (utf8E, utf8I, "\n", true) + "; \xc5\x91\n" + '\0';

    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.name);

        for (const auto* answer : { "No", "Yes" })
        {
            startAfresh();
            auto answers = road.answers;
            // The road's own question comes first, so the one about the encoding is message 1 when
            // quitting and message 0 on the other roads.
            answers.add (answer);
            const AlertResponder responder (answers);
            const auto target = road.save (*this, latin1, typed);

            // Wrapping "Yes" in a String compares the text and not the pointers. Save As and the
            // untitled copy are the roads that write to copy.csd.
            const bool isYes = answer == juce::String ("Yes"), isCopy = target != folder["song.csd"];
            const auto question = target.getFileName() + " is in Latin-1 (windows-1252), which has no \""
                                  + typed.getLastCharacters (1) + "\"";

            // No also brings the message that nothing was saved.
            EXPECT_TRUE (waitUntil ([&] { return responder.messages.size() == answers.size() + (isYes ? 0 : 1); }));
            EXPECT_TRUE (responder.messages[road.answers.size()].contains (question))
                << responder.messages.joinIntoString ("\n");

            // The original changes only after "Yes" on a road that saves in place. On a copying
            // road it keeps its bytes, and the copy exists in UTF-8 only after "Yes".
            EXPECT_EQ (bytesOf (folder["song.csd"]), isYes && ! isCopy ? asUtf8 : latin1.bytes);
            EXPECT_EQ (isCopy && target.exists() ? bytesOf (target) : "", isYes && isCopy ? asUtf8 : "");
        }
    }
}

TEST_F (Encodings, ANewInstrumentIsTheTemplateInUtf8AndKeepsItsLineFeeds)
{
    saveDialogGets ("fresh");
    choose ({ "New Orvanta...", "Instrument" });
    // The false says that the template ends without a line feed, so the typed line has to start
    // with one.
    const Row made { "the template", bytesOf (folder["fresh.csd"]), "\n", false };
    EXPECT_EQ (made.bytes, getNewFileTemplate ("instrument").toStdString());

    typeLineAtEnd (editor.getMainEditor(), made, "; typed");
    // The file has its name by now, so this save goes straight to fresh.csd, with no dialog
    // prepared.
    send (ActionMessages::fileSaved);
    EXPECT_EQ (bytesOf (folder["fresh.csd"]), made.withTypedLine ("; typed"));
}

} // namespace orvanta::test
