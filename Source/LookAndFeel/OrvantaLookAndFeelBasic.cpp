#include "LookAndFeel/OrvantaLookAndFeelBasic.h"

#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"

namespace orvanta
{
namespace
{

constexpr float cornerSize = 5.0f;

float getTrackLength (const juce::Slider& slider)
{
    return 0.65f * (float) slider.getWidth();
}

float getSliderCornerSize (const juce::Slider& slider)
{
    return (float) slider.getHeight() / 20;
}

} // namespace

OrvantaLookAndFeelBasic::OrvantaLookAndFeelBasic()
{
    // JUCE's black could not be read on this look's dark menus.
    setColour (juce::PopupMenu::textColourId, palette::greyText);
}

std::optional<SliderTrack> OrvantaLookAndFeelBasic::getSliderTrack (juce::Slider& slider)
{
    if (slider.isBar() || ! (slider.isHorizontal() || slider.isVertical()))
        return {};

    return SliderTrack { .end = getTrackLength (slider) };
}

juce::Slider::SliderLayout OrvantaLookAndFeelBasic::getSliderLayout (juce::Slider& slider)
{
    const auto track = getSliderTrack (slider);
    const auto usual = LookAndFeel_V2::getSliderLayout (slider);

    return { track ? track->getBoundsIn (slider) : usual.sliderBounds, usual.textBoxBounds };
}

void OrvantaLookAndFeelBasic::drawLinearSliderBackground (juce::Graphics& g, int, int, int, int, float, float, float,
                                                          juce::Slider::SliderStyle, juce::Slider& slider)
{
    slider.setTextBoxStyle (juce::Slider::TextBoxRight, true, slider.getWidth() / 4, drawing::valueBoxHeight);

    const auto height = (float) slider.getHeight();
    const juce::Rectangle track (0.0f, 0.3f * height, getTrackLength (slider), 0.4f * height);
    const auto valuePart = track.withWidth (track.getWidth() * drawing::getProportionOf (slider, slider.getValue()));

    g.setColour (palette::button);
    g.fillRoundedRectangle (track, getSliderCornerSize (slider));
    g.setColour (palette::rim);
    g.drawRoundedRectangle (track.reduced (0.25f), getSliderCornerSize (slider), 0.5f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (valuePart.reduced (0.5f), getSliderCornerSize (slider), 1.0f);
}

void OrvantaLookAndFeelBasic::drawLinearSliderThumb (juce::Graphics& g, int, int, int, int, float, float, float,
                                                     juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto unskewed = (slider.getValue() - slider.getMinimum()) / slider.getRange().getLength();
    const auto size = 0.7f * (float) slider.getHeight();
    const juce::Rectangle thumb ((std::isfinite (unskewed) ? (float) unskewed : 0.0f)
                                     * (getTrackLength (slider) - size),
                                 (float) (slider.getHeight() / 2) - size / 2, size, size);

    drawing::setGradient (g, findColour (juce::Slider::thumbColourId), thumb.getPosition(), juce::Colours::black,
                          { thumb.getRight(), size });
    g.fillRoundedRectangle (thumb, getSliderCornerSize (slider));
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (thumb.reduced (0.5f), getSliderCornerSize (slider), 1.0f);
}

void OrvantaLookAndFeelBasic::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool,
                                                    bool)
{
    const auto area = button.getLocalBounds();

    g.drawRoundedRectangle (area.toFloat(), cornerSize, 1.0f);
    g.setColour (palette::slate);
    g.fillRoundedRectangle (area.toFloat(), cornerSize);

    g.setColour (palette::greyText);
    g.setFont (fonts::name());
    g.drawFittedText (button.getName(), area.reduced (4, 2), juce::Justification::centred, 2);
    drawing::drawFaintOutline (g, area.toFloat(), cornerSize);
}

void OrvantaLookAndFeelBasic::drawLabel (juce::Graphics& g, juce::Label& label)
{
    const auto isValueBox = drawing::isValueBox (label);
    const auto ownColour = label.getProperties()[LookProperties::textColour].toString();

    g.setColour (isValueBox || ownColour.isEmpty() ? palette::greyText : juce::Colour::fromString (ownColour));
    g.setFont (isValueBox ? fonts::value() : fonts::name());
    g.drawText (label.getText(), label.getLocalBounds(),
                isValueBox ? juce::Justification::left : juce::Justification::centred, false);
}

void OrvantaLookAndFeelBasic::drawScrollbar (juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                             bool isVertical, int thumbStart, int thumbSize, bool, bool)
{
    g.setColour (palette::slate);
    g.drawRoundedRectangle (juce::Rectangle (x, y, width, height).toFloat(), cornerSize, 1.0f);
    drawing::fillScrollbarThumb (g, width, height, isVertical, thumbStart, thumbSize);
}

void OrvantaLookAndFeelBasic::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    drawing::drawPopupMenuBackground (g, width, height);
}

void OrvantaLookAndFeelBasic::drawMenuBarBackground (juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll (palette::panel);
}

void OrvantaLookAndFeelBasic::drawMenuBarItem (juce::Graphics& g, int width, int height, int, const juce::String& text,
                                               bool isOverItem, bool isMenuOpen, bool, juce::MenuBarComponent&)
{
    drawing::drawMenuBarItem (g, width, height, text, isOverItem || isMenuOpen);
}

void OrvantaLookAndFeelBasic::drawResizableWindowBorder (juce::Graphics&, int, int, const juce::BorderSize<int>&,
                                                         juce::ResizableWindow&)
{
}

void OrvantaLookAndFeelBasic::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int width,
                                                          int height, int, int titleSpaceWidth, const juce::Image*,
                                                          bool)
{
    constexpr int hiddenBottomCorners = 20;

    if (! window.isOpaque())
        drawing::changeAfterPainting (window, [] (auto& changed) { changed.setOpaque (true); });

    g.setColour (palette::slate.brighter (0.4f));
    g.fillRoundedRectangle (juce::Rectangle (width, height + hiddenBottomCorners).toFloat(), 10.0f);
    drawing::drawWindowTitle (g, window, width, height, titleSpaceWidth);
}

} // namespace orvanta
