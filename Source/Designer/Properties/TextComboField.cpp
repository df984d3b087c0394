/*
 * Paints the first item and edits the whole list as lines of text in a pop-up box.
 */
#include "Designer/Properties/TextComboField.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{

TextComboField::TextComboField (const juce::var& value, FieldListener& toTell)
    : PopUpField (toTell),
      items (toFieldTexts (value))
{
}

void TextComboField::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::white);
    g.setFont (fonts::name());
    g.drawFittedText (items[0], getLocalBounds().withX (5), juce::Justification::centredLeft, 2, 0.7f);
}

void TextComboField::mouseDown (const juce::MouseEvent& event)
{
    auto editor = std::make_unique<TextField> (items.joinIntoString ("\n").trim(), true);
    editor->setSize (150, 70);
    // The editor is 70 high, so with a rise of 75 it ends 5 pixels above the click, if the screen
    // leaves room.
    popUp (std::move (editor), event, 75);
}

void TextComboField::takeValueFrom (juce::Component& content)
{
    const auto text = static_cast<TextField&> (content).getText().trim();

    if (text == items.joinIntoString ("\n").trim())
        return;

    items = juce::StringArray::fromLines (text);
    // One line or none is reported as plain text, two or more as a list.
    listener.valueEdited (items.size() > 1 ? juce::var (items) : juce::var (text));
    repaint();
}

} // namespace orvanta
