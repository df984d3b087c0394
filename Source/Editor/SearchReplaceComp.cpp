/*
 * Lays out one row of fields and buttons and hands the typed texts to the owner's callbacks. The
 * owner must set all three before the strip is used, because calling an empty std::function
 * throws.
 */
#include "Editor/SearchReplaceComp.h"

#include "Editor/EditorTheme.h"

namespace orvanta
{

SearchReplaceComp::SearchReplaceComp()
    : searchButton ("Search", FlatButton::Type::push, [this] { onFind (searchEditor.getText()); }),
      replaceOnceButton (
          "Replace Once", FlatButton::Type::push,
          [this] { onReplaceOnce (searchEditor.getText(), replaceEditor.getText()); }, juce::Colours::cornflowerblue),
      replaceAllButton (
          "Replace All", FlatButton::Type::push,
          [this] { onReplaceAll (searchEditor.getText(), replaceEditor.getText()); }, juce::Colours::cornflowerblue)
{
    // Return searches without the white space at either end, so " osc " looks for "osc", while the
    // button passes the text as typed.
    searchEditor.onReturnKey = [this] { onFind (searchEditor.getText().trim()); };
    replaceEditor.onReturnKey = [this] { onReplaceOnce (searchEditor.getText(), replaceEditor.getText()); };

    for (auto* field : { &searchEditor, &replaceEditor })
    {
        field->setColour (juce::TextEditor::backgroundColourId, juce::Colours::whitesmoke);
        field->setColour (juce::TextEditor::textColourId, juce::Colours::black);
        field->setColour (juce::CaretComponent::caretColourId, juce::Colours::black);
    }

    for (auto* label : { &findLabel, &replaceLabel })
    {
        label->setColour (juce::Label::textColourId, juce::Colours::whitesmoke);
        // Without JUCE's default border the whole narrow width is left for the text.
        label->setBorderSize ({});
    }

    // Each x is the previous x plus its width plus a gap of 5, such as 35 + 150 + 5 = 190. A
    // change to one width therefore moves everything after it. The row ends at 740 and does not
    // adapt to the strip's width.
    place (findLabel, "FindLabel", 0, 30);
    place (searchEditor, "SearchEditor", 35, 150);
    place (searchButton, "SearchButton", 190, 100);
    place (replaceLabel, "ReplaceLabel", 295, 80);
    place (replaceEditor, "ReplaceWithEditor", 380, 150);
    place (replaceOnceButton, "ReplaceOnceButton", 535, 100);
    place (replaceAllButton, "ReplaceAllButton", 640, 100);
}

void SearchReplaceComp::place (juce::Component& child, const juce::String& name, int x, int width)
{
    child.setName (name);
    child.setBounds (x, 4, width, 20);
    addAndMakeVisible (child);
}

void SearchReplaceComp::startSearch (const juce::String& text)
{
    // An empty text clears the field. Otherwise the text is selected, so that typing replaces it.
    searchEditor.setText (text);
    searchEditor.selectAll();

    // JUCE expects a component to be on screen when it asks for the keyboard focus.
    if (isShowing())
        searchEditor.grabKeyboardFocus();
}

void SearchReplaceComp::paint (juce::Graphics& g)
{
    g.fillAll (EditorTheme::getPanelColour());
}

} // namespace orvanta
