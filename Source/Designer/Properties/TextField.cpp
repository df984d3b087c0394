/*
 * Turns property values into text and provides the field in which that text is typed. Edits are
 * reported through onEdit, once for each new text, whether the editor's change message or Escape
 * comes first.
 */
#include "Designer/Properties/TextField.h"

#include "LookAndFeel/Palette.h"
#include "Platform/Numbers.h"

namespace orvanta
{

juce::StringArray toFieldTexts (const juce::var& value)
{
    // A double that came from a float is written as one: 0.1f widened is 0.10000000149..., but as
    // a float it needs no more than "0.1".
    if (value.isDouble())
        return (float) value == (double) value ? platform::toExactText ((float) value)
                                               : platform::toExactText ((double) value);

    if (! value.isArray())
        return value.toString();

    juce::StringArray texts;

    // An inner list becomes one text: [1, [2, 3]] gives "1" and "2:3".
    for (const auto& element : *value.getArray())
        texts.add (toFieldTexts (element).joinIntoString (":"));

    return texts;
}

TextField::TextField (const juce::String& text, bool multiLine) : reportedText (text)
{
    setFont (platform::makeFont ("Arial", 14, juce::Font::bold));
    setColour (textColourId, multiLine ? juce::Colours::white : juce::Colours::whitesmoke);
    setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    setColour (backgroundColourId, palette::button);
    setColour (highlightColourId, juce::Colours::cornflowerblue);
    setColour (highlightedTextColourId, juce::Colours::white);
    setColour (outlineColourId, juce::Colours::black);
    setColour (focusedOutlineColourId, juce::Colours::orange);

    setIndents (4, 0);
    setMultiLine (multiLine);
    setReturnKeyStartsNewLine (multiLine);
    // Comes after the font and colours, which the editor gives to text as it is inserted.
    setText (text, false);
    onTextChange = [this] { reportEdit(); };
}

bool TextField::keyPressed (const juce::KeyPress& key)
{
    if (! isMultiLine() && (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey))
    {
        moveKeyboardFocusToSibling (key == juce::KeyPress::downKey);
        return true;
    }

    if (key != juce::KeyPress::escapeKey)
        return TextEditor::keyPressed (key);

    // The editor posts its change message for later, so the last key typed may not have been
    // reported yet, and the commit would miss it.
    reportEdit();

    if (onCommit)
        onCommit();

    // A pop-up box around the field closes on it.
    return false;
}

void TextField::reportEdit()
{
    if (std::exchange (reportedText, getText()) != getText() && onEdit)
        onEdit (reportedText);
}

} // namespace orvanta
