/*
 * Splits a text into lines that keep lead, code and line end apart, so that joining them with the
 * rest gives back what was read. read() fills the lines, then readWidgets() attaches the parsed
 * widgets and marks where a plant is open; lookups and copies rely on that state. setCode()
 * changes one line in place, while remove() and append() join the edited lines and read them anew,
 * so line numbers taken earlier may no longer fit.
 */
#include "Designer/Text/GuiText.h"

#include "Host/GuiLineReader.h"
#include "Host/GuiSection.h"

namespace orvanta::designer
{

GuiText::GuiText (const juce::String& text)
{
    read (text);
}

void GuiText::read (const juce::String& text)
{
    const auto wholeLines = juce::StringArray::fromLines (text);
    // Settled before the loop because it decides where the loop stops: at the closing tag if there
    // is one, otherwise at a CsoundSynthesizer line or the end of the text.
    hasClosingTag = std::any_of (wholeLines.begin(), wholeLines.end(), GuiLineReader::endsSection);
    lines.clear();

    GuiLineReader reader;
    // fromLines() drops the line ends, so this pointer walks the text itself to pick up each
    // line's own.
    auto next = text.getCharPointer();

    for (const auto& whole : wholeLines)
    {
        if (hasClosingTag ? GuiLineReader::endsSection (whole) : whole.containsIgnoreCase ("<CsoundSynthesizer>"))
            break;

        next += whole.length();
        const auto endStart = next;

        for (const auto character : { '\r', '\n' })
            if (*next == (juce::juce_wchar) character)
                ++next;

        // Must be asked before read(), which moves the reader past this line.
        const bool wasInComment = reader.isInComment();
        const auto line = reader.read (whole);
        // The live text is the tail of the trimmed line: a line of two spaces and "button" gives 8
        // - 6 = 2, so the lead takes the two spaces. Spaces after the code stay with it.
        const auto codeStart = whole.trimEnd().length() - line.liveText.length();

        lines.push_back ({ .lead = whole.substring (0, codeStart),
                           .code = whole.substring (codeStart),
                           .end = { endStart, next },
                           .hasBlockComment = wasInComment || line.liveText != whole.trim(),
                           .endsPlant = line.endsPlant });
    }

    rest = juce::String (next);
    endsInComment = reader.isInComment();
    readWidgets ({ text.getCharPointer(), next });
}

void GuiText::readWidgets (const juce::String& sectionText)
{
    GuiSection section (sectionText);
    numLayoutWidgets = (int) section.layout.size();

    for (auto* descriptors : { &section.layout, &section.interactive })
    {
        for (auto& descriptor : *descriptors)
        {
            // The number serves as an index, so the section text must be exactly the lines that
            // read() has just split.
            auto& line = lines[(size_t) descriptor.getIntProp (OrvantaIDs::lineNumber)];
            line.startsPlant = descriptors == &section.layout && descriptor.getStringProp (OrvantaIDs::plant) != "";
            line.widget = std::move (descriptor);
        }
    }

    endsInPlant = false;

    for (auto& line : lines)
    {
        // Holds the state before this line. A new plant takes over from an open one, as plants do
        // not nest.
        line.followsOpenPlant = endsInPlant;
        endsInPlant = line.startsPlant || (endsInPlant && ! line.endsPlant);
    }
}

juce::String GuiText::toString() const
{
    juce::MemoryOutputStream text;

    for (const auto& line : lines)
        text << line.lead << line.code << line.end;

    return text.toUTF8() + rest;
}

juce::StringArray GuiText::getSectionLines() const
{
    juce::StringArray section;

    for (const auto& line : lines)
        section.add (line.lead + line.code);

    return section;
}

//==============================================================================
const OrvantaGUIClass* GuiText::findWidget (int line) const
{
    return exists (line) && at (line).widget ? &*at (line).widget : nullptr;
}

LineNumbers GuiText::getWidgets() const
{
    LineNumbers widgets;

    for (int line = 0; exists (line); ++line)
        if (at (line).widget)
            widgets.push_back (line);

    return widgets;
}

bool GuiText::isPlant (int line) const
{
    return exists (line) && at (line).startsPlant;
}

bool GuiText::hasPlantNamed (const juce::String& name) const
{
    return std::ranges::any_of (
        lines, [&] (const Line& line)
        { return line.startsPlant && line.widget->getStringProp (OrvantaIDs::plant).equalsIgnoreCase (name); });
}

bool GuiText::isBrace (int line) const
{
    return exists (line) && (at (line).endsPlant || at (line).code.trim() == "{");
}

juce::String GuiText::getCode (int line) const
{
    return exists (line) ? at (line).code : juce::String();
}

LineNumbers GuiText::getBlock (int first) const
{
    if (findWidget (first) == nullptr)
        return {};

    LineNumbers block { first };

    if (! isPlant (first))
        return block;

    for (int line = first + 1; exists (line) && ! isPlant (line); ++line)
    {
        // The form belongs to no plant, wherever it stands.
        if (! at (line).widget || at (line).widget->getStringProp (OrvantaIDs::type) != OrvantaIDs::form)
            block.push_back (line);

        if (at (line).endsPlant)
            return block;
    }

    // Reached only without a "}". Lines of plain text may then not belong to the plant, so only
    // widgets and braces stay.
    std::erase_if (block, [this] (int line) { return ! at (line).widget && ! isBrace (line); });
    return block;
}

juce::String GuiText::copyLine (int line) const
{
    if (! exists (line))
        return {};

    // The lead may hold just one end of a comment, which would upset the lines around the copy.
    return at (line).hasBlockComment ? at (line).code : at (line).lead + at (line).code;
}

juce::StringArray GuiText::copyBlock (int first) const
{
    juce::StringArray copy;
    bool isOpen = isPlant (first);

    for (const auto line : getBlock (first))
    {
        // A "}" skipped here leaves isOpen true, so the copy still gets one at its end.
        if (at (line).hasBlockComment && ! at (line).widget)
            continue;

        copy.add (copyLine (line));
        isOpen = isOpen && ! at (line).endsPlant;
    }

    if (isOpen)
        copy.add ("}");

    return copy;
}

//==============================================================================
void GuiText::setCode (int number, const juce::String& code)
{
    if (findWidget (number) == nullptr)
        return;

    auto& line = lines[(size_t) number];
    line.code = code;
    line.widget->parse (code);
}

void GuiText::remove (const LineNumbers& widgets)
{
    std::set<int> doomed;

    for (const auto widget : widgets)
        for (const auto line : getBlock (widget))
            doomed.insert (line);

    bool inPlant = false;

    for (int number = 0; exists (number); ++number)
    {
        auto& line = lines[(size_t) number];

        // An earlier plant without a "}" of its own would take in the widgets that follow, so it inherits this one.
        const bool stays = ! doomed.contains (number) || (line.endsPlant && inPlant && ! line.widget);

        // A removed line without a block comment goes together with its line end. Otherwise lead
        // and end stay and only a widget's code is cleared, so that a comment over several lines
        // keeps both its ends.
        if (stays)
            inPlant = line.startsPlant || (inPlant && ! line.endsPlant);
        else if (! line.hasBlockComment)
            line = {};
        else if (line.widget)
            line.code.clear();
    }

    read (toString());
}

int GuiText::append (const juce::StringArray& newLines)
{
    if (! hasClosingTag || newLines.isEmpty())
        return (int) lines.size();

    const auto lineEnd = ! lines.empty() ? lines.back().end : rest.contains ("\r\n") ? "\r\n" : "\n";
    const auto add = [&] (const juce::String& code) { lines.push_back ({ {}, code, lineEnd }); };

    // The comment is closed first, since a "}" inside it would not close the plant.
    if (endsInComment)
        add ("*/");

    if (endsInPlant)
        add ("}");

    const auto first = (int) lines.size();
    std::for_each (newLines.begin(), newLines.end(), add);
    read (toString());
    return first;
}

//==============================================================================
bool GuiText::agreesWith (const GuiText& other, const LineNumbers& widgets) const
{
    // Equal code is not enough: a plant's child is placed relative to its container, so both lines
    // must also agree on whether a plant is open before them.
    const auto agrees = [&] (int line)
    {
        return findWidget (line) != nullptr && other.findWidget (line) != nullptr
               && getCode (line) == other.getCode (line)
               && at (line).followsOpenPlant == other.at (line).followsOpenPlant;
    };

    return lines.size() == other.lines.size() && std::ranges::all_of (widgets, agrees);
}

} // namespace orvanta::designer
