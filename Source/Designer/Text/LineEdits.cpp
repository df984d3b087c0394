/*
 * Edits a widget's line as text, by the places that findIdentifiers() reports, so that whatever is
 * not replaced stays as typed. withIdentifier() and withoutIdentifier() scan the line afresh on
 * each call, because an edit shifts the places behind it. withBounds() builds on both and has
 * OrvantaGUIClass parse each result, so the parser and not this scan decides whether the widget
 * stands where it should.
 */
#include "Designer/Text/LineEdits.h"

#include "Language/OrvantaGUIClass.h"
#include "Platform/Numbers.h"

namespace orvanta::designer
{
namespace
{

// Expects lower case, since the lookup is exact; a name that is not listed comes back unchanged.
juce::String usualSpelling (const juce::String& name)
{
    static const std::map<juce::String, juce::String> others { { "items", "text" },
                                                               { "channels", "channel" },
                                                               { "tablecolours", "tablecolour" },
                                                               { "tablenum", "tablenumber" },
                                                               { "tablenumbers", "tablenumber" } };
    const auto found = others.find (name);
    return found != others.end() ? found->second : name;
}

/** The place of the ")" that closes the "(" at that place, or -1. An unpaired quote hides nothing. */
int findClose (const juce::String& line, int open)
{
    // In text("a)b") the ")" at 7 is quoted, so the one at 10 is returned. In text("ab) the quote
    // never ends and the loop finds nothing, so the search below takes the first ")" whatever the
    // quotes say.
    bool quoted = false;
    auto next = line.getCharPointer() + open;

    for (int i = open; ! next.isEmpty(); ++i)
    {
        const auto character = next.getAndAdvance();
        quoted ^= character == '"';

        if (character == ')' && ! quoted)
            return i;
    }

    return line.indexOfChar (open, ')');
}

bool has (const juce::String& line, const juce::String& name)
{
    // Names are compared in their usual spelling, so "items" is never found here, but "text" finds
    // both.
    return std::ranges::count (findIdentifiers (line), name, &LineIdentifier::name) > 0;
}

juce::String withFirstIdentifier (const juce::String& line, const juce::String& name, const juce::String& arguments)
{
    const auto keyword = line.initialSectionNotContaining (" \t,;");
    const auto rest = line.substring (keyword.length());
    // Adding size(5, 6) to "button pos(1, 2)" gives "button size(5, 6), pos(1, 2)". If a comma
    // already follows the keyword, it serves as the separator and none is added.
    const bool needsComma = ! findIdentifiers (line).empty() && ! rest.startsWithChar (',');
    return keyword + " " + name + "(" + arguments + ")" + (needsComma ? "," : "") + rest;
}

juce::String pair (const juce::String& first, const juce::String& second)
{
    return first + ", " + second;
}

juce::String pair (int first, int second)
{
    return pair (juce::String (first), juce::String (second));
}

/** The line's own number where it gives that many pixels, which may be no whole number, and else the pixels. */
juce::String spellPixels (const OrvantaGUIClass& widget, const juce::Identifier& name, int pixels)
{
    const auto number = widget.getNumProp (name);
    // A number of 10.7 is kept for 10 pixels, but replaced by 11 for 11 pixels.
    const bool isKept = platform::truncateToInt (number, OrvantaGUIClass::largestCoordinate) == pixels;
    return isKept ? platform::toExactText (number) : juce::String (pixels);
}

} // namespace

std::vector<LineIdentifier> findIdentifiers (const juce::String& line)
{
    // For the parser a semicolon starts the comment even inside a text.
    const auto commentStart = line.containsChar (';') ? line.indexOfChar (';') : line.length();
    std::vector<LineIdentifier> found;

    for (int open = line.indexOfChar ('('); open >= 0 && open < commentStart;)
    {
        const auto close = findClose (line, open);

        if (close < 0)
            break;

        auto start = open;

        while (start > 0 && juce::CharacterFunctions::isLetterOrDigit (line[start - 1]))
            --start;

        found.push_back ({ usualSpelling (line.substring (start, open).toLowerCase()), line.substring (open + 1, close),
                           start, open, close + 1 });
        // The search goes on from the ")", so a "(" among the arguments starts no identifier of
        // its own.
        open = line.indexOfChar (close, '(');
    }

    return found;
}

juce::String withIdentifier (const juce::String& line, const juce::String& name, const juce::String& arguments)
{
    const auto identifiers = findIdentifiers (line);

    if (! has (line, name))
    {
        // A semicolon inside an earlier text starts the comment for the parser, so anything added
        // after the last identifier would go unread. The new one then goes right behind the
        // keyword.
        if (identifiers.empty() || line.substring (0, identifiers.back().end).containsChar (';'))
            return withFirstIdentifier (line, name, arguments);

        return line.replaceSection (identifiers.back().end, 0, ", " + name + "(" + arguments + ")");
    }

    auto changed = line;

    // Goes from last to first, so that a change of length leaves the places still to be used
    // valid. Repeated identifiers all get the new arguments and keep the spelling that was typed.
    for (auto old = identifiers.rbegin(); old != identifiers.rend(); ++old)
        if (old->name == name)
            changed = changed.replaceSection (old->open + 1, old->arguments.length(), arguments);

    return changed;
}

juce::String withoutIdentifier (const juce::String& line, const juce::String& name)
{
    const auto identifiers = findIdentifiers (line);
    const auto old = std::ranges::find (identifiers, name, &LineIdentifier::name);

    if (old == identifiers.end())
        return line;

    // One separator goes with it.
    const bool isLast = old + 1 == identifiers.end();
    // From "button pos(1, 2), size(3, 4)", taking out size also drops the comma before it, and
    // taking out pos the comma after it.
    const auto start = isLast ? line.substring (0, old->start).trimCharactersAtEnd (", \t").length() : old->start;
    const auto rest = line.substring (old->end);
    // Calls itself until no identifier of that name is left; the line gets shorter each time, so
    // this ends.
    return withoutIdentifier (line.substring (0, start) + (isLast ? rest : rest.trimCharactersAtStart (", \t")), name);
}

juce::String withBounds (const juce::String& line, juce::Rectangle<int> bounds)
{
    const auto isPlaced = [bounds] (const juce::String& candidate)
    { return OrvantaGUIClass (candidate).getComponentBounds() == bounds; };

    // A line that already gives these bounds is returned untouched, whatever identifiers it uses.
    if (isPlaced (line))
        return line;

    const OrvantaGUIClass widget (line);
    const auto spell = [&] (const juce::Identifier& name, int pixels) { return spellPixels (widget, name, pixels); };
    const auto size =
        pair (spell (OrvantaIDs::width, bounds.getWidth()), spell (OrvantaIDs::height, bounds.getHeight()));
    const auto position = pair (spell (OrvantaIDs::left, bounds.getX()), spell (OrvantaIDs::top, bounds.getY()));
    const std::pair<juce::String, juce::String> placers[] = { { "size", size },
                                                              { "pos", position },
                                                              { "bounds", position + ", " + size } };
    // Each placer present gets numbers from the same bounds, so a line with both bounds() and
    // size() does not contradict itself. The loop after this one tries bounds(), then pos(), then
    // size() at the front, and stops once the parser agrees: a bare "button" gets only bounds().
    auto changed = line;

    for (const auto& [name, arguments] : placers)
        if (has (line, name))
            changed = withIdentifier (changed, name, arguments);

    // Identifiers are missing, or the parser takes words inside a text for them: it believes the first that it meets.
    for (auto placer = std::rbegin (placers); placer != std::rend (placers) && ! isPlaced (changed); ++placer)
        changed = withFirstIdentifier (withoutIdentifier (changed, placer->first), placer->first, placer->second);

    // If no attempt convinces the parser, the caller gets the line back unchanged rather than half
    // edited.
    return isPlaced (changed) ? changed : line;
}

juce::String toArguments (juce::Rectangle<int> bounds)
{
    return pair (bounds.getX(), bounds.getY()) + ", " + pair (bounds.getWidth(), bounds.getHeight());
}

} // namespace orvanta::designer
