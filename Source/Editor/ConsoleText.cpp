/*
 * Cuts a program's output to its newest part and puts it in the field only if it differs from what
 * is there; appended output takes the same path, joined to the text kept from last time.
 */
#include "Editor/ConsoleText.h"

#include "Editor/EditorTheme.h"

namespace orvanta
{
namespace
{

/** The last bytes of a text, starting on a whole character. */
std::string_view getTail (std::string_view text, size_t size)
{
    text.remove_prefix (text.size() - std::min (size, text.size()));

    // A UTF-8 character's later bytes have the form 10xxxxxx. If the cut falls inside C3 A9, the
    // A9 left in front is dropped.
    while (! text.empty() && (text.front() & 0xc0) == 0x80)
        text.remove_prefix (1);

    return text;
}

} // namespace

ConsoleText::ConsoleText (const juce::Font& font, juce::Colour colour)
{
    setMultiLine (true);
    setFont (font);
    setColour (textColourId, colour);
    setColour (highlightedTextColourId, juce::Colours::white);
    setColour (backgroundColourId, EditorTheme::getPanelColour());
}

void ConsoleText::setOutput (const juce::String& output)
{
    const auto newest = getTail (output.toRawUTF8(), capacityInBytes);

    if (newest == shown.toRawUTF8())
        return;

    shown = juce::String::fromUTF8 (newest.data(), (int) newest.size());
    setText (shown, false);
    moveCaretToEnd();
}

void ConsoleText::appendOutput (const juce::String& newOutput)
{
    if (newOutput.isNotEmpty())
        setOutput (shown + newOutput);
}

} // namespace orvanta
