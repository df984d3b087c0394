#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The pieces that several drawings, or both looks, have in common. */
namespace orvanta::drawing
{

constexpr int valueBoxHeight = 15;

/** While it exists, drawing starts at the area's corner and stays inside it, as on an image put there. Unlike an
    image it costs no memory, whatever size an instrument asks for, and stays sharp on a scaled display.
*/
class ScopedPicture
{
public:
    ScopedPicture (juce::Graphics& g, juce::Rectangle<int> area);

private:
    juce::Graphics::ScopedSaveState state;
};

/** A rectangle given in fractions of an area's size. */
inline juce::Rectangle<float> part (juce::Rectangle<float> area, float x, float y, float width, float height)
{
    return area.getProportion (juce::Rectangle (x, y, width, height));
}

/** Chooses a gradient between two points. */
void setGradient (juce::Graphics& g, juce::Colour from, juce::Point<float> start, juce::Colour to,
                  juce::Point<float> end, bool isRadial = false);

/** A one-pixel line in translucent grey just inside the area. */
void drawFaintOutline (juce::Graphics& g, juce::Rectangle<float> area, float cornerSize, float opacity = 0.2f);

/** Where the value lies in the slider's travel, skew included; 0 if the range gives no answer. */
float getProportionOf (juce::Slider& slider, double value);

/** Whether the label is a slider's value box. */
bool isValueBox (const juce::Label& label);

void drawPopupMenuBackground (juce::Graphics& g, int width, int height);
void drawMenuBarItem (juce::Graphics& g, int width, int height, const juce::String& text, bool isHighlighted);

/** In the current colour. */
void fillScrollbarThumb (juce::Graphics& g, int width, int height, bool isVertical, int thumbStart, int thumbSize);

/** Draws the window's name, and sees to it that the window shows this title bar rather than the system's. */
void drawWindowTitle (juce::Graphics& g, juce::DocumentWindow& window, int width, int height, int titleSpaceWidth);

/** For changes that replace a window's native peer, which must not happen while that peer paints. */
void changeAfterPainting (juce::DocumentWindow& window, void (*change) (juce::DocumentWindow&));

} // namespace orvanta::drawing
