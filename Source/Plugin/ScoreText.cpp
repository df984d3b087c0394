/*
 * Finds the score section in an instrument's text and puts an f-statement into it, over a matching
 * line or as the first line. Both public functions work on a byte copy of the text, in which
 * findScore marks the section, so positions count bytes and not characters. Replacing searches a
 * second copy with blank comments and uses the positions found there on the first.
 */
#include "Plugin/ScoreText.h"

namespace orvanta::scoreText
{
namespace
{

constexpr auto none = std::string_view::npos;
constexpr auto blanks = " \t", lineEnds = "\r\n";

struct Score
{
    /** From the line after the opening tag to the closing one, as positions in the text. */
    size_t start, end;

    /** What ends the opening tag's line. */
    std::string_view lineEnd;
};

/** A comment or a string of another section may name the tag too. */
size_t findScoreTag (std::string_view text)
{
    // A hit inside the Orvanta section is given up for the next one after that section's end. The
    // result is then tested against CsInstruments in the same way.
    auto tag = text.find ("<CsScore>");

    for (const auto& [opening, closing] :
         { std::pair ("<Orvanta>", "</Orvanta>"), { "<CsInstruments>", "</CsInstruments>" } })
        if (const auto end = text.find (closing); text.find (opening) < tag && tag < end && end != none)
            tag = text.find ("<CsScore>", end);

    return tag;
}

std::optional<Score> findScore (std::string_view text)
{
    const auto tag = findScoreTag (text);
    const auto tagLineEnd = text.find_first_of (lineEnds, tag);
    // Without a closing tag the score runs to the end of the text. Without an opening one,
    // tagLineEnd is npos, which the test below refuses, as it does a score that closes on its
    // opening line.
    const auto end = std::min (text.find ("</CsScore>", tag), text.size());

    if (tagLineEnd >= end)
        return {};

    const auto lineEnd = text.substr (tagLineEnd, text.substr (tagLineEnd).starts_with ("\r\n") ? 2 : 1);
    return Score { tagLineEnd + lineEnd.size(), end, lineEnd };
}

/** The same text with blanks for its comments, so that positions stay as they are. */
std::string blankOutComments (std::string_view score)
{
    std::string code (score);

    for (auto i = code.find_first_of ("\";/"); i != none; i = code.find_first_of ("\";/", i + 1))
    {
        const auto rest = score.substr (i);

        if (rest.starts_with ('"'))
        {
            // A string is skipped as it stands, so a semicolon in it starts no comment. An
            // unclosed one ends with its line.
            i = std::min (code.find_first_of ("\"\r\n", i + 1), code.size());
        }
        else if (rest.starts_with (';') || rest.starts_with ("//"))
        {
            std::fill_n (&code[i], std::min (rest.find_first_of (lineEnds), rest.size()), ' ');
        }
        else if (rest.starts_with ("/*"))
        {
            // The search starts behind the two opening characters, so their star cannot also close
            // the comment. An unclosed comment runs to the end. Line ends are kept, since
            // replaceTable splits the lines by them.
            const auto end = rest.find ("*/", 2);
            std::replace_if (
                &code[i], &code[i] + (end == none ? rest.size() : end + 2),
                [] (char c) { return c != '\r' && c != '\n'; }, ' ');
        }
    }

    return code;
}

bool makesTable (std::string_view statement, int tableNumber, int tableSize)
{
    if (! statement.starts_with ('f'))
        return false;

    auto fields = juce::StringArray::fromTokens (std::string (statement.substr (1)), blanks, {});
    // "f1 0 1024 10 1" gives 1, 0, 1024, 10, 1, with the number in field 0 and the size in field
    // 2. Without the empty fields, "f 1  0 1024" reads alike. A field that is missing counts as 0.
    fields.removeEmptyStrings();

    // A negative size is how older scores ask for one that is no power of two.
    return fields[0].getDoubleValue() == tableNumber && std::abs (fields[2].getDoubleValue()) == tableSize;
}

} // namespace

std::optional<juce::String> replaceTable (const juce::String& text, int tableNumber, int tableSize,
                                          const juce::String& statement)
{
    auto bytes = text.toStdString();
    const auto score = findScore (bytes);

    if (! score)
        return {};

    const auto code = blankOutComments (std::string_view (bytes).substr (score->start, score->end - score->start));

    for (size_t end = 0, start = 0; (start = code.find_first_not_of (" \t\r\n", end)) != none;)
    {
        end = std::min (code.find_first_of (lineEnds, start), code.size());
        const auto line = std::string_view (code).substr (start, end - start);

        // In "  f1 0 1024 10 1 ; sine" the line starts at 2 and its last character that is not
        // blank is the 14th, so 14 bytes are replaced and the indent and " ; sine" stay.
        if (makesTable (line, tableNumber, tableSize))
            return bytes.replace (score->start + start, line.find_last_not_of (blanks) + 1, statement.toStdString());
    }

    return {};
}

std::optional<juce::String> insertStatement (const juce::String& text, const juce::String& statement)
{
    auto bytes = text.toStdString();

    // The view lineEnd points into bytes. The new string is complete before the insertion moves
    // anything, so the view is still valid when it is read.
    if (const auto score = findScore (bytes))
        return bytes.insert (score->start, statement.toStdString().append (score->lineEnd));

    return {};
}

} // namespace orvanta::scoreText
