/*
 * Edits a code document by whole lines and recognises the lines that open an instrument. assign()
 * narrows a new text down to the lines that differ and hands them to transform() or
 * replaceLines(), and both end in replaceRange(), which makes the change one undo step. Texts are
 * compared without line ends, but a replaced stretch includes the ends between its lines, so the
 * new text has to supply them again.
 */
#include "Editor/DocumentLines.h"

namespace orvanta::lines
{
namespace
{

using Position = juce::CodeDocument::Position;

constexpr const char* lineEndCharacters = "\r\n";

void replaceLines (juce::CodeDocument& document, int first, int last, const juce::String& text)
{
    replaceRange (document, { Position (document, first, 0).getPosition(), endOf (document, last).getPosition() },
                  text);
}

} // namespace

juce::String detectLineEnd (const juce::String& text)
{
    // In "a\r\nb" the first hit is index 1 and index 2 holds a line feed, which gives the pair. A
    // carriage return that ends the text is followed by the terminator and counts as a single one.
    const auto first = text.indexOfAnyOf (lineEndCharacters);

    if (first < 0 || text[first] == '\n')
        return "\n";

    return text[first + 1] == '\n' ? "\r\n" : "\r";
}

juce::String adaptLineEnds (const juce::CodeDocument& document, const juce::String& text)
{
    // A trailing line end survives, because the split yields a last empty line: "a\n" gives "a"
    // and "".
    return juce::StringArray::fromLines (text).joinIntoString (document.getNewLineCharacters());
}

juce::String get (const juce::CodeDocument& document, int line)
{
    return document.getLine (line).trimCharactersAtEnd (lineEndCharacters);
}

Position endOf (const juce::CodeDocument& document, int line)
{
    // The position limits the huge index to the length of the line without its line end.
    return { document, line, std::numeric_limits<int>::max() };
}

void replaceRange (juce::CodeDocument& document, juce::Range<int> characters, const juce::String& text)
{
    // The transactions on both sides keep typing before and after out of this undo step.
    document.newTransaction();
    document.replaceSection (characters.getStart(), characters.getEnd(), text);
    document.newTransaction();
}

void transform (juce::CodeDocument& document, int first, int last,
                const std::function<juce::String (const juce::String&)>& change)
{
    // The document renumbers all later lines at each change, so the changed stretch is replaced in one piece.
    std::string stretch;
    size_t sizeAtLastChange = 0;
    int firstChanged = -1, lastChanged = -1;

    for (int line = first; line <= last; ++line)
    {
        // The function runs once per line in ascending order, even where it alters nothing.
        // assign() relies on this to step through its own lines.
        const auto before = get (document, line);
        const auto after = change (before);

        if (after == before && firstChanged < 0)
            continue;

        // Unchanged lines after the first change are gathered too, as another change may follow.
        // If b and c in the lines a, b, c, d become B and C, the stretch grows to "B\nC\nd", and
        // the size noted at the last change, 3 bytes, cuts it back to "B\nC".
        stretch += after.toRawUTF8();

        if (after != before)
        {
            firstChanged = firstChanged < 0 ? line : firstChanged;
            lastChanged = line;
            sizeAtLastChange = stretch.size();
        }

        stretch += document.getLine (line).substring (before.length()).toRawUTF8();
    }

    if (firstChanged >= 0)
        replaceLines (document, firstChanged, lastChanged, stretch.substr (0, sizeAtLastChange));
}

void assign (juce::CodeDocument& document, const juce::String& text)
{
    const auto wanted = juce::StringArray::fromLines (text);

    // An empty text has no lines, yet reads as one empty line.
    int first = 0;
    int lastOld = std::max (document.getNumLines() - 1, 0);
    int lastNew = std::max (wanted.size() - 1, 0);

    // One line always stays between the equal head and tail, so no line end outside the stretch changes.
    const auto canNarrow = [&] { return first < lastOld && first < lastNew; };

    while (canNarrow() && get (document, first) == wanted[first])
        ++first;

    for (; canNarrow() && get (document, lastOld) == wanted[lastNew]; --lastNew)
        --lastOld;

    // With equal counts transform() puts back each line's own end, even where the kinds are mixed.
    // Otherwise old and new lines don't pair up, and the document's usual line end joins them.
    if (lastOld == lastNew)
        transform (document, first, lastOld,
                   [&, line = first] (const juce::String&) mutable { return wanted[line++]; });
    else
        replaceLines (document, first, lastOld,
                      wanted.joinIntoString (document.getNewLineCharacters(), first, lastNew - first + 1));
}

std::optional<juce::String> getInstrumentCaption (const juce::String& line)
{
    const juce::StringRef keyword ("instr");
    const auto code = line.trim();

    // The whitespace test rejects longer words such as "instrument", and also a bare "instr",
    // where the index meets the terminator.
    if (! code.startsWith (keyword) || ! juce::CharacterFunctions::isWhitespace (code[keyword.length()]))
        return std::nullopt;

    return code.substring (keyword.length()).trimStart();
}

juce::String removeComments (const juce::String& line)
{
    juce::String code;

    for (auto rest = line.getCharPointer(); ! rest.isEmpty();)
    {
        if (*rest == ';' || rest.compareUpTo (juce::CharPointer_ASCII ("//"), 2) == 0)
            break;

        if (rest.compareUpTo (juce::CharPointer_ASCII ("/*"), 2) == 0)
        {
            // Csound reads a comment as a space, and one left open runs on to the lines below.
            const auto end = juce::CharacterFunctions::find (rest + 2, juce::CharPointer_ASCII ("*/"));

            if (end.isEmpty())
                break;

            code << ' ';
            rest = end + 2;
            continue;
        }

        code << *rest++;
    }

    return code;
}

std::optional<juce::String> getInstrumentName (const juce::String& line)
{
    // The name can be present but empty, as for "instr ;x".
    if (const auto caption = getInstrumentCaption (line))
        return removeComments (*caption).trim();

    return std::nullopt;
}

std::optional<int> findInstrumentAbove (const juce::CodeDocument& document, int line)
{
    for (; line >= 0; --line)
        if (getInstrumentCaption (document.getLine (line)))
            return line;

    return std::nullopt;
}

} // namespace orvanta::lines
