#include "LookAndFeel/SharedDrawing.h"

#include "LookAndFeel/Palette.h"
#include "LookAndFeel/TextFitting.h"

namespace orvanta::drawing
{

ScopedPicture::ScopedPicture (juce::Graphics& g, juce::Rectangle<int> area) : state (g)
{
    g.reduceClipRegion (area);
    g.setOrigin (area.getPosition());
}

void setGradient (juce::Graphics& g, juce::Colour from, juce::Point<float> start, juce::Colour to,
                  juce::Point<float> end, bool isRadial)
{
    g.setGradientFill (juce::ColourGradient (from, start, to, end, isRadial));
}

void drawFaintOutline (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float opacity)
{
    g.setColour (palette::greyText.withAlpha (opacity));
    g.drawRoundedRectangle (area.reduced (0.5f), cornerSize, 1.0f);
}

float getProportionOf (juce::Slider& slider, double value)
{
    const auto proportion = slider.valueToProportionOfLength (value);
    return proportion > 0 ? (float) std::min (proportion, 1.0) : 0.0f;
}

bool isValueBox (const juce::Label& label)
{
    return dynamic_cast<juce::Slider*> (label.getParentComponent()) != nullptr;
}

void drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    constexpr int hiddenTopEdge = 5;

    g.fillAll (palette::darkPanel);
    g.setColour (palette::slate);
    g.drawRect (0, -hiddenTopEdge, width, height + hiddenTopEdge);
}

void drawMenuBarItem (juce::Graphics& g, int width, int height, const juce::String& text, bool isHighlighted)
{
    if (isHighlighted)
    {
        g.setColour (palette::hoverPanel);
        g.fillRect (0, 0, width, height);
    }

    const auto font = fonts::name();
    g.setColour (palette::greyText);
    g.setFont (font);
    g.drawFittedText (fitTextToWidth (text, font, 0.9f * (float) width), 5, 0, width, height,
                      juce::Justification::centred, 1);
}

void fillScrollbarThumb (juce::Graphics& g, int width, int height, bool isVertical, int thumbStart, int thumbSize)
{
    const auto slot = isVertical ? juce::Rectangle (0, thumbStart, width, thumbSize)
                                 : juce::Rectangle (thumbStart, 0, thumbSize, height);

    g.fillRoundedRectangle (slot.reduced (3).toFloat(), 5.0f);
}

void drawWindowTitle (juce::Graphics& g, juce::DocumentWindow& window, int width, int height, int titleSpaceWidth)
{
    if (window.isOnDesktop() && window.isUsingNativeTitleBar())
        changeAfterPainting (window, [] (auto& changed) { changed.setUsingNativeTitleBar (false); });

    constexpr int titleHeight = 16;
    const auto font = fonts::title (titleHeight);

    g.setColour (palette::greyText);
    g.setFont (font);
    g.drawText (fitTextToWidth (window.getName(), font, (float) titleSpaceWidth), width / 2 - titleSpaceWidth / 2,
                height / 2 - titleHeight / 2, titleSpaceWidth, titleHeight, juce::Justification::centred, false);
}

void changeAfterPainting (juce::DocumentWindow& window, void (*change) (juce::DocumentWindow&))
{
    juce::MessageManager::callAsync (
        [change, target = juce::Component::SafePointer (&window)]
        {
            if (target != nullptr)
                change (*target.getComponent());
        });
}

} // namespace orvanta::drawing
