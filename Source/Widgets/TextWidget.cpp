/*
 * Fills a widget with a text editor and colours it from a descriptor, at construction and again on
 * each applyColours().
 */
#include "Widgets/TextWidget.h"

namespace orvanta
{

TextWidget::TextWidget (const OrvantaGUIClass& descriptor)
{
    editor.setLookAndFeel (&lookAndFeel);
    addAndMakeVisible (editor);
    applyColours (descriptor);
}

void TextWidget::paint (juce::Graphics& g)
{
    g.fillAll (editor.findColour (juce::TextEditor::backgroundColourId));
}

void TextWidget::resized()
{
    editor.setBounds (getLocalBounds());
}

void TextWidget::applyColours (const OrvantaGUIClass& descriptor)
{
    editor.setColour (juce::TextEditor::backgroundColourId, descriptor.getColourProp (OrvantaIDs::colour));
    // By juce's default this also sets the colour of text entered later.
    editor.applyColourToAllText (descriptor.getColourProp (OrvantaIDs::fontcolour));
    repaint();
}

void TextWidget::useSquareCorners()
{
    // A juce::TextEditor doesn't draw with a Label colour itself, so this one can serve as a flag.
    editor.setColour (juce::Label::outlineColourId, juce::Colours::white);
}

} // namespace orvanta
