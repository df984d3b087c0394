/*
 * Shows a table number in a read-only editor and draws the file's path to the right of it.
 */
#include "Widgets/DirectoryList/listBoxItem.h"

namespace orvanta
{

listBoxItem::listBoxItem()
{
    editor.setLookAndFeel (&numberLook);
    editor.setReadOnly (true);
    addAndMakeVisible (editor);
    // The row itself lets clicks through, while its child editor still receives them.
    setInterceptsMouseClicks (false, true);
}

void listBoxItem::show (int tableNumber, const juce::String& path)
{
    editor.setText (juce::String (tableNumber));
    text = path;
    repaint();
}

void listBoxItem::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.5f));
    g.setColour (juce::Colours::white);
    g.drawRect (getLocalBounds().withLeft (1).withTop (1), 2);
    g.setColour (juce::Colours::whitesmoke);
    // The editor ends at x = 43, so text from 55 clears it.
    g.drawText (text, getLocalBounds().withLeft (55), juce::Justification::centredLeft);
}

void listBoxItem::resized()
{
    editor.setBounds (3, 3, 40, getHeight() - 5);
}

} // namespace orvanta
