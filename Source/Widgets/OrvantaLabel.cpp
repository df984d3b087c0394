/*
 * Paints one line of text on a rounded plate, with a font that follows the widget's height. The
 * alignment and the visibility are read only at construction, while the colours and the text can
 * be applied again. Both applyProperties and a direct setText end in the same repaint.
 */
#include "Widgets/OrvantaLabel.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{
namespace
{

/** JUCE keeps every glyph that it has drawn, at a cost that grows with the font's height. */
constexpr int tallestFont = 1024;

juce::Justification toJustification (const juce::String& align)
{
    if (align == "centre")
        return juce::Justification::centred;

    // Any text other than "left" or "centre", an empty one included, aligns to the right.
    return align == "left" ? juce::Justification::left : juce::Justification::right;
}

} // namespace

OrvantaLabel::OrvantaLabel (const OrvantaGUIClass& descriptor)
    : justification (toJustification (descriptor.getStringProp (OrvantaIDs::align)))
{
    setVisible (descriptor.getNumProp (OrvantaIDs::visible) != 0);
    juce::Logger::writeToLog ("visivle");
    applyProperties (descriptor);
}

void OrvantaLabel::applyProperties (const OrvantaGUIClass& descriptor)
{
    colour = descriptor.getColourProp (OrvantaIDs::colour);
    fontColour = descriptor.getColourProp (OrvantaIDs::fontcolour);
    setText (descriptor.getStringProp (OrvantaIDs::text));
}

void OrvantaLabel::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void OrvantaLabel::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 3.0f);

    g.setColour (fontColour);
    // A widget 30 pixels high gets a font of 30; from 1024 upwards the font stops growing.
    g.setFont (fonts::name().withHeight ((float) std::min (getHeight(), tallestFont)));
    // One line at a least horizontal scale of 1: text that is too wide is cut short, not squeezed.
    g.drawFittedText (text, getLocalBounds(), justification, 1, 1.0f);
}

} // namespace orvanta
