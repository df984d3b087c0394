/*
 * Shows read-only text in one of two forms, chosen by the type, which is fixed at construction.
 * The file form loads its text itself, at construction and on each update, and leaves painting and
 * layout to the base class. The other form paints its own plate and title, and insets the editor
 * to make room for them.
 */
#include "Widgets/OrvantaTextbox.h"

#include "LookAndFeel/Palette.h"
#include "Widgets/CaptionedWidget.h"
#include "Widgets/FileProperty.h"

namespace orvanta
{

OrvantaTextbox::OrvantaTextbox (const OrvantaGUIClass& descriptor)
    : TextWidget (descriptor),
      type (descriptor.getStringProp (OrvantaIDs::type)),
      title (descriptor.getStringProp (OrvantaIDs::text)),
      hasCaption (descriptor.getStringProp (OrvantaIDs::caption).isNotEmpty())
{
    // Wrapping is read here only; a later applyProperties does not change it.
    editor.setMultiLine (true, descriptor.getNumProp (OrvantaIDs::wrap) != 0);
    editor.setReadOnly (true);

    if (showsFile())
    {
        useSquareCorners();
        loadFile (descriptor);
    }
}

void OrvantaTextbox::applyProperties (const OrvantaGUIClass& descriptor)
{
    applyColours (descriptor);

    if (showsFile())
        loadFile (descriptor);
}

void OrvantaTextbox::paint (juce::Graphics& g)
{
    if (showsFile())
        return TextWidget::paint (g);

    g.setColour (palette::slate);
    // withY moves the plate without making it taller: its top edge lies 3 pixels out of sight, and
    // the lowest 3 pixels stay unpainted.
    g.fillRoundedRectangle (getLocalBounds().withY (-3).toFloat(), 5.0f);

    g.setColour (palette::lightText.withAlpha (0.8f));
    g.setFont (15.0f);
    g.drawText (title, 10, -5, getWidth() - 20, 35, juce::Justification::left, false);
}

void OrvantaTextbox::resized()
{
    if (showsFile())
        return TextWidget::resized();

    // In the order top, left, bottom, right: the title takes the 20 pixels above the editor. With
    // a caption, the caption's insets come off first and the title's room is taken from what
    // remains.
    const juce::BorderSize roomForTitle (20, 5, 10, 5);
    const auto area = hasCaption ? getAreaInside (getLocalBounds(), CaptionInsets::display) : getLocalBounds();
    editor.setBounds (getAreaInside (area, roomForTitle));
}

void OrvantaTextbox::loadFile (const OrvantaGUIClass& descriptor)
{
    juce::String contents;

    // A failure is reported in the editor itself, in place of the text, with the name as the
    // descriptor gives it.
    if (platform::readTextFile (getFileProp (descriptor, OrvantaIDs::file), contents).wasOk())
        editor.setText (contents, false);
    else
        editor.setText ("Could not open file: " + descriptor.getStringProp (OrvantaIDs::file));
}

} // namespace orvanta
