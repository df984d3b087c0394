/*
 * Fills in the look's colours when it is constructed. Components and the drawing methods read them
 * back through findColour(), where a colour set on the component itself comes first.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{

OrvantaLookAndFeel::OrvantaLookAndFeel()
{
    // Ids that are not listed keep the colours of the base look. Entries are applied in order, so
    // a repeated id would end up with its last colour.
    const std::pair<int, juce::Colour> scheme[] = {
        { juce::AlertWindow::backgroundColourId, palette::darkPanel },
        { juce::AlertWindow::textColourId, juce::Colour (200, 200, 200) },
        { juce::AlertWindow::outlineColourId, palette::lightText },
        { juce::DirectoryContentsDisplayComponent::textColourId, palette::lightText },
        { juce::DirectoryContentsDisplayComponent::highlightColourId, juce::Colours::red },
        { juce::Label::textColourId, palette::greyText },
        { juce::TextButton::textColourOnId, palette::greyText },
        { juce::TextButton::buttonColourId, palette::button },
        { juce::ComboBox::textColourId, palette::greyText },
        { juce::ComboBox::backgroundColourId, palette::darkPanel },
        { juce::ScrollBar::trackColourId, juce::Colours::transparentBlack },
        { juce::ScrollBar::thumbColourId, palette::slate },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);
}

} // namespace orvanta
