/*
 * Puts a titled frame behind a widget's content and hands the subclass the area left for it. The
 * frame's visibility, set once from the caption, decides whether that area is inset.
 */
#include "Widgets/CaptionedWidget.h"

#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"

namespace orvanta
{

CaptionedWidget::CaptionedWidget (const juce::String& name, const juce::String& caption, juce::Colour fontColour,
                                  juce::BorderSize<int> captionInsets)
    : juce::Component (name),
      groupbox ("groupbox_" + name, caption),
      insets (captionInsets)
{
    groupbox.getProperties().set (LookProperties::groupLine, 1);
    groupbox.setColour (juce::GroupComponent::textColourId, fontColour);
    groupbox.setColour (juce::TextButton::buttonColourId, palette::slate);
    groupbox.setVisible (caption.isNotEmpty());
    // Unlike addAndMakeVisible(), this keeps the visibility set above, on which hasCaption()
    // relies.
    addChildComponent (groupbox);
}

CaptionedWidget::CaptionedWidget (const OrvantaGUIClass& descriptor, juce::BorderSize<int> captionInsets)
    : CaptionedWidget (descriptor.getStringProp (OrvantaIDs::name), descriptor.getStringProp (OrvantaIDs::caption),
                       descriptor.getColourProp (OrvantaIDs::fontcolour), captionInsets)
{
}

void CaptionedWidget::resized()
{
    groupbox.setBounds (getLocalBounds());
    // Without a caption the insets are ignored and the content fills the widget.
    layOutContent (hasCaption() ? getAreaInside (getLocalBounds(), insets) : getLocalBounds());
}

juce::Rectangle<int> getAreaInside (juce::Rectangle<int> area, juce::BorderSize<int> border)
{
    const auto inside = border.subtractedFrom (area);
    // A width of 15 less insets of 10 and 10 would be -5, and becomes 0.
    return inside.withSize (std::max (inside.getWidth(), 0), std::max (inside.getHeight(), 0));
}

} // namespace orvanta
