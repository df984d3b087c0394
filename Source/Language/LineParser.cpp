/*
 * Reads a line's identifiers into a descriptor's properties. parse() cuts the line at the first
 * ";", turns tabs into blanks and then goes through the rules in their own order, not the line's,
 * asking LineScanner for each name's argument text. Empty or unclosed parentheses end the scan and
 * make parse() return 0, but rules applied before that keep their effect.
 */
#include "Language/IdentifierRules.h"

namespace orvanta
{
namespace
{

/** Finds identifiers in a line by the parentheses that follow them. */
class LineScanner
{
public:
    // The scanner only views the line's bytes, so the line must outlive it. Lowering ASCII letters
    // alone keeps offsets equal in both copies.
    explicit LineScanner (const juce::String& line) : text (line.toRawUTF8()), lowerCase (text)
    {
        for (size_t i = 0; i < lowerCase.size(); ++i)
        {
            if (auto& c = lowerCase[i]; c == '(')
                parentheses.push_back (i);
            else if (c >= 'A' && c <= 'Z')
                c += 'a' - 'A';
        }
    }

    /** What stands between the name's parentheses: empty if they are not closed, nothing if the name is not there. */
    std::optional<std::string_view> findArgumentText (std::string_view name) const
    {
        // A name after a blank wins over one after a comma, even if it stands later in the line.
        for (const auto separator : { ' ', ',' })
        {
            for (const auto open : parentheses)
            {
                // Needs a separator before the name, so "resize(" does not match size, nor does a
                // name that starts the line.
                if (open > name.size() && lowerCase[open - name.size() - 1] == separator
                    && lowerCase.compare (open - name.size(), name.size(), name) == 0)
                {
                    const auto close = text.find (')', open);
                    return text.substr (open + 1, close == std::string_view::npos ? 0 : close - open - 1);
                }
            }
        }

        return {};
    }

private:
    std::string_view text;
    std::string lowerCase;
    std::vector<size_t> parentheses;
};

/** Quotes do not group: they are dropped before the text is split. */
juce::StringArray splitArguments (std::string_view text)
{
    const auto unquoted = juce::String::fromUTF8 (text.data(), (int) text.size()).removeCharacters ("\"");
    return juce::StringArray::fromTokens (unquoted, ",", {});
}

} // namespace

juce::String OrvantaGUIClass::withTabsAsBlanks (const juce::String& line)
{
    if (! line.containsChar ('\t'))
        return line;

    juce::String result;
    result.preallocateBytes (line.getNumBytesAsUTF8());
    bool inQuotes = false;

    for (auto c = line.getCharPointer(); ! c.isEmpty(); ++c)
    {
        // Tabs between quotes are dropped without a blank in their place.
        inQuotes = inQuotes != (*c == '"');

        if (*c != '\t')
        {
            result += *c;
            continue;
        }

        auto next = c + 1;

        // Looks past the whole run, so a tab before "(" vanishes and the name still touches its
        // parenthesis.
        while (*next == '\t' || *next == ' ')
            ++next;

        // At either end, or beside a blank, a tab separates nothing that is not separated already.
        if (! inQuotes && result.isNotEmpty() && ! result.endsWithChar (' ') && ! next.isEmpty() && *next != '(')
            result += ' ';
    }

    return result;
}

int OrvantaGUIClass::parse (const juce::String& line, const juce::String& extraIdentifier)
{
    const auto cleaned = withTabsAsBlanks (line.upToFirstOccurrenceOf (";", false, false));
    const LineScanner scanner (cleaned);

    const auto scanGoesOn = [&] (const IdentifierRule& rule)
    {
        const auto argumentText = scanner.findArgumentText (rule.name);

        if (! argumentText)
            return true;

        if (const IdentifierCall call { splitArguments (*argumentText), cleaned }; call.size() >= rule.argumentsNeeded)
            rule.apply (*this, call);

        return ! argumentText->empty();
    };

    const auto rules = getIdentifierRules();

    if (! std::all_of (rules.begin(), rules.end(), scanGoesOn))
        return 0;

    if (extraIdentifier.isEmpty())
        return 1;

    // A known extra identifier is applied a second time, after all the rules, so it has the last
    // word. An unknown one only fails on empty parentheses.
    const std::string_view extra (extraIdentifier.toRawUTF8());
    const auto known = std::ranges::find (rules, extra, &IdentifierRule::name);
    return (known != rules.end() ? scanGoesOn (*known) : scanner.findArgumentText (extra) != "") ? 1 : 0;
}

} // namespace orvanta
