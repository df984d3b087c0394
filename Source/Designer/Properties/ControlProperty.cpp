/*
 * Lays out a row with the property's name on the left and, on the right, an editor picked by that
 * name. The editors report through the FieldListener side of the row: an edit is kept in the row
 * until it is forgotten, and a commit goes on to the callback that the row was given. Plain text
 * fields know no listener, so makeField() wires their callbacks to the same two methods.
 */
#include "Designer/Properties/ControlProperty.h"

#include "Designer/Properties/ColourField.h"
#include "Designer/Properties/FileBrowserField.h"
#include "Designer/Properties/TextComboField.h"
#include "LookAndFeel/Palette.h"

namespace orvanta
{

ControlProperty::ControlProperty (const juce::String& name, const juce::var& value, std::function<void()> toCall)
    : PropertyComponent (name, rowHeight),
      onCommit (std::move (toCall)),
      field (makeField (value))
{
    addAndMakeVisible (*field);
}

std::unique_ptr<juce::Component> ControlProperty::makeField (const juce::var& value)
{
    static const std::set<juce::String> lists { "text",        "channel",     "items",    "drawmode",
                                                "tablenumber", "tablecolour", "amprange", "resizemode" };
    static const std::map<juce::String, FileDialog::Kind> paths { { "file", FileDialog::Kind::openFile },
                                                                  { "workingdir", FileDialog::Kind::openFolder } };
    FieldListener& listener = *this;

    // Goes before the colour test, as "tablecolour" passes both and is edited as a list.
    if (lists.contains (getName()))
        return std::make_unique<TextComboField> (value, listener);

    if (getName().contains ("colour"))
        return std::make_unique<ColourField> (value, listener);

    if (const auto path = paths.find (getName()); path != paths.end())
        return std::make_unique<FileBrowserField> (value, path->second, listener);

    // An empty list has no first text; the subscript then gives an empty string.
    auto textField = std::make_unique<TextField> (toFieldTexts (value)[0]);
    textField->onCommit = [this] { commit(); };
    textField->onEdit = [this, value] (const juce::String& text)
    {
        // The field shows only the first element of a list; the others stay.
        auto elements = value.isArray() ? *value.getArray() : juce::Array<juce::var>();
        elements.set (0, text);
        valueEdited (value.isArray() ? juce::var (elements) : juce::var (text));
    };

    return textField;
}

void ControlProperty::paint (juce::Graphics& g)
{
    g.fillAll (palette::rim);
    g.setColour (juce::Colours::orange);
    g.setFont (fonts::name());
    g.drawFittedText (getName(), 5, 0, getWidth() / 2, getHeight() - 2, juce::Justification::centred, 2, 0.7f);
    g.setColour (juce::Colours::black);
    g.drawRect (getLocalBounds());
}

void ControlProperty::resized()
{
    // A row of 200 by 22 gives the field 95 by 17 pixels at (100, 2).
    field->setBounds (getWidth() / 2, 2, getWidth() / 2 - 5, getHeight() - 5);
}

} // namespace orvanta
