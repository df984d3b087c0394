/*
 * Lays out and paints knobs and linear sliders. The track of a linear slider is worked out in one
 * place from its size, name and value box, and the layout, the background and the thumb all ask
 * for it there, so that dragging and drawing agree. Painting also writes to the slider: it sets
 * the style of the value box and trims the thickness. These calculations must therefore give the
 * same answer when repeated on a slider that has already been adjusted.
 */
#include "LookAndFeel/OrvantaLookAndFeel.h"

#include "LookAndFeel/LinearSliderParts.h"
#include "LookAndFeel/LookProperties.h"
#include "LookAndFeel/Palette.h"
#include "LookAndFeel/SharedDrawing.h"
#include "LookAndFeel/TextFitting.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

using drawing::valueBoxHeight;
using fonts::textHeight;
using juce::Slider;

/** The share of a horizontal slider's width that its name takes. */
constexpr float nameShare = 0.2f;

constexpr float trackReach = 5.0f;

/** The least width of a value box while it is being typed into. */
constexpr int typingWidth = 56;

bool hasValueBox (const Slider& slider)
{
    return slider.getTextBoxPosition() != Slider::NoTextBox;
}

// A slider with a value box shows its value there already, so only one without a box gets a
// bubble.
bool showsBubble (const Slider& slider)
{
    return ! hasValueBox (slider) && slider.isMouseOverOrDragging();
}

// The value is formatted by formatValue with the decimals named in the slider's properties, not by
// the slider's own text conversion.
juce::String getValueText (const Slider& slider)
{
    return formatValue (slider.getValue(),
                        platform::truncateToInt (slider.getProperties()[LookProperties::decimalPlaces]));
}

juce::String getFittedValueText (const Slider& slider)
{
    return fitTextToWidth (getValueText (slider), fonts::value(), (float) slider.getWidth());
}

// A vertical slider's box is sized from its maximum and interval, so it keeps its width while the
// value moves. For knobs and horizontal sliders the width follows the current text, which is why
// the box is arranged again at each paint.
int getValueBoxWidth (const Slider& slider)
{
    return fonts::value().getStringWidth (slider.isVertical() ? platform::toSixDigitText (slider.getMaximum())
                                                                    + platform::toSixDigitText (slider.getInterval())
                                                              : getFittedValueText (slider));
}

void arrangeValueBox (Slider& slider)
{
    // The second argument makes the box read-only for knobs; linear sliders can be typed into. A
    // slider without a box is left alone, so painting never gives it one.
    if (hasValueBox (slider))
        slider.setTextBoxStyle (slider.isHorizontal() ? Slider::TextBoxRight : Slider::TextBoxBelow, slider.isRotary(),
                                getValueBoxWidth (slider), valueBoxHeight);
}

/** A linear slider's size across its track. */
int getThickness (const Slider& slider)
{
    // A vertical slider of 60 by 100 gives 50. Asked again at 50 by 100 it still gives 50, so
    // trimming a slider to this size settles after one step.
    return slider.isVertical() ? std::min (slider.getWidth(), slider.getHeight() / 2)
                               : std::min (slider.getHeight(), slider.getWidth() / 2);
}

SliderTrack getHorizontalTrack (const Slider& slider)
{
    const auto width = (float) slider.getWidth();
    // A quarter of the thickness is half a thumb, so a thumb centred on either end of the track
    // stays clear of the name, the box and the slider's edge. A named slider of 200 by 20 without
    // a box has a margin of 5 and a name 40 wide, and its track runs from 45 to 195.
    const auto margin = 0.25f * (float) getThickness (slider);
    const auto nameWidth = slider.getName().isNotEmpty() ? nameShare * width : 0.0f;
    const auto boxWidth = hasValueBox (slider) ? (float) getValueBoxWidth (slider) : 0.0f;

    return { margin + nameWidth, width - margin - boxWidth, false, trackReach };
}

SliderTrack getVerticalTrack (const Slider& slider)
{
    // The inner division is in whole pixels, like the one that centres the thumb across the track:
    // a thickness of 21 gives 10, and so a margin of 5.
    const auto margin = 0.5f * (float) (getThickness (slider) / 2);
    const auto nameHeight = slider.getName().isNotEmpty() ? textHeight : 0.0f;

    // Without a value box the name moves to the bottom, and the top is kept free for the bubble.
    const auto above = hasValueBox (slider) ? nameHeight : textHeight;
    const auto below = hasValueBox (slider) ? (float) valueBoxHeight : nameHeight;

    return { margin + above, (float) slider.getHeight() - margin - below, true, trackReach };
}

/** Chooses the font and colour of the slider's name, and returns the name as it fits the room. */
juce::String prepareName (juce::Graphics& g, const Slider& slider, float room)
{
    g.setFont (fonts::name());
    g.setColour (slider.findColour (Slider::textBoxTextColourId));
    return fitTextToWidth (slider.getName(), g.getCurrentFont(), room);
}

/** The name of a knob or a vertical slider: at whichever end the value box leaves free. */
void drawCentredName (juce::Graphics& g, const Slider& slider)
{
    // This has to come first, because the widths below are measured with the font that it sets.
    const auto name = prepareName (g, slider, (float) slider.getWidth());
    // A knob's box is as wide as the whole name, a vertical slider's only as wide as the fitted
    // one.
    const auto width = slider.isRotary() ? g.getCurrentFont().getStringWidthFloat (slider.getName())
                                         : (float) g.getCurrentFont().getStringWidth (name);
    const auto y = hasValueBox (slider) ? 0.0f : (float) slider.getHeight() - textHeight;

    drawTextInBox (g, name, { (float) (slider.getWidth() / 2) - width / 2, y, width, textHeight });
}

void drawKnobBubble (juce::Graphics& g, const Slider& slider, float diameter)
{
    g.setFont (fonts::value());

    const auto text = getFittedValueText (slider);
    // Half the diameter is the middle of a knob that starts at the top edge, as one without a
    // value box does.
    const auto box = juce::Rectangle ((float) g.getCurrentFont().getStringWidth (text), textHeight)
                         .withCentre ({ (float) (slider.getWidth() / 2), diameter / 2 });

    g.setColour (slider.findColour (Slider::backgroundColourId));
    g.fillRoundedRectangle (box, textHeight / 5);
    g.setColour (slider.findColour (Slider::rotarySliderFillColourId).contrasting (1.0f));
    drawTextInBox (g, text, box);
}

void drawLinearBubble (juce::Graphics& g, const Slider& slider, const SliderTrack& track, float proportion,
                       juce::Rectangle<float> thumb)
{
    g.setFont (fonts::value());

    const auto text = getValueText (slider);
    const auto width = (float) g.getCurrentFont().getStringWidth (text) + 2;
    // With a track from 45 to 195, a thumb of 10 and a bubble 30 wide, the left edge of a
    // horizontal bubble goes from 42.5 to 167.5. Its right edge thus ends at 197.5, inside a
    // slider 200 wide. A vertical bubble rests on top of the thumb.
    const auto halfThumb = thumb.getWidth() / 2;

    // A horizontal bubble travels less far than the thumb, so that it stays inside the slider.
    const auto corner =
        track.isVertical
            ? juce::Point (thumb.getCentreX() - width / 2, thumb.getY() - textHeight)
            : juce::Point (track.start + proportion * (halfThumb + track.getLength() - width) - halfThumb / 2, 0.0f);
    const auto box = juce::Rectangle (width, textHeight).withPosition (corner);

    g.setColour (palette::darkPanel);
    g.fillRoundedRectangle (box, track.isVertical ? 2.0f : textHeight / 5);
    g.setColour (palette::lightText);
    // Takes off the 2 pixels added to the width above, which leaves the text exactly its measured
    // width.
    drawTextInBox (g, text, box.reduced (1, 0));
}

} // namespace

// Empty for knobs, bars and every style but the two plain linear ones; callers then keep the base
// layout or draw nothing. The result depends on the slider's present size and, with a horizontal
// value box, on its present value, so it is not to be kept between paints.
std::optional<SliderTrack> OrvantaLookAndFeel::getSliderTrack (Slider& slider)
{
    if (slider.getSliderStyle() == Slider::LinearHorizontal)
        return getHorizontalTrack (slider);

    if (slider.getSliderStyle() == Slider::LinearVertical)
        return getVerticalTrack (slider);

    return {};
}

// Only the slider bounds are replaced. The text box stays where the base look puts it, as do the
// bounds of styles without a track.
Slider::SliderLayout OrvantaLookAndFeel::getSliderLayout (Slider& slider)
{
    auto layout = LookAndFeel_V2::getSliderLayout (slider);

    // A plain juce::Slider is dragged along these bounds.
    if (const auto track = getSliderTrack (slider))
        layout.sliderBounds = track->getBoundsIn (slider);

    return layout;
}

juce::Label* OrvantaLookAndFeel::createSliderTextBox (Slider& slider)
{
    // The box is sized for the value font, so that is the font to type in.
    auto* box = LookAndFeel_V2::createSliderTextBox (slider);
    box->setFont (fonts::value());

    // At rest it may be one digit wide.
    box->onEditorShow = [box, &slider]
    {
        // Widening about the centre can push the box over the edge, so it is then moved back. A
        // box 10 wide at x = 190 in a slider 200 wide becomes 56 wide at 167, and is shifted to
        // 144.
        const auto widened =
            box->getBounds().withSizeKeepingCentre (std::max (box->getWidth(), typingWidth), box->getHeight());
        box->setBounds (widened.constrainedWithin (slider.getLocalBounds()));
    };
    // Laying out the slider again gives the box its resting bounds back.
    box->onEditorHide = [&slider] { slider.resized(); };

    return box;
}

// The bounds, position and angles passed in are ignored; all is worked out from the slider. The
// bubble comes last so that it lies over the knob.
void OrvantaLookAndFeel::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, Slider& slider)
{
    arrangeValueBox (slider);
    drawCentredName (g, slider);

    const auto nameHeight = slider.getName().isNotEmpty() ? textHeight : 0.0f;
    // Without a value box the name is at the bottom, so the knob starts at the very top.
    const auto top = hasValueBox (slider) ? nameHeight : 0.0f;
    // The knob takes the height left by the name and the box. The lower limit of 1 keeps the
    // diameter positive when the slider is too short for them.
    const auto diameter =
        std::max ((float) (slider.getHeight() - (hasValueBox (slider) ? valueBoxHeight : 0)) - nameHeight, 1.0f);
    // Half a pixel is added before truncating so that the left edge is rounded: a slider 61 wide
    // with a knob of 40 gives 10.5, then 11.
    const auto area = truncateToPixels ({ ((float) slider.getWidth() - diameter) / 2 + 0.5f, top, diameter, diameter });
    // Where zero lies along the range: -10 to 30 gives 0.25, and a range that starts at or above
    // zero gives 0. A range wholly below zero, such as -20 to -5, gives 1.33, which is limited to
    // 1 below.
    const auto zero = slider.getMinimum() < 0 ? -slider.getMinimum() / slider.getRange().getLength() : 0.0;

    {
        // The inner scope ends the picture before the bubble, which is placed in the slider's own
        // coordinates.
        const drawing::ScopedPicture picture (g, area);
        knobPainter.drawRotaryImage (g, { .diameter = area.getWidth(),
                                          .fill = slider.findColour (Slider::rotarySliderFillColourId),
                                          .track = slider.findColour (Slider::trackColourId),
                                          .position = drawing::getProportionOf (slider, slider.getValue()),
                                          .zeroPosition = zero < 1 ? (float) zero : 1.0f,
                                          .pointerOpacity = slider.isMouseOverOrDragging() ? 0.4f : 1.0f });
    }

    if (showsBubble (slider) || slider.getProperties()[LookProperties::valueAlwaysOn])
        drawKnobBubble (g, slider, diameter);
}

void OrvantaLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                           float minPosition, float maxPosition, Slider::SliderStyle style,
                                           Slider& slider)
{
    if (slider.isBar())
    {
        g.setColour (slider.findColour (Slider::thumbColourId));
        return g.fillRoundedRectangle (juce::Rectangle (x, y, width, height).toFloat(), 3.0f);
    }

    // The background goes first because the thumb lies on top of it, and because it trims the
    // slider to the size that the thumb is then placed by.
    drawLinearSliderBackground (g, x, y, width, height, position, minPosition, maxPosition, style, slider);
    drawLinearSliderThumb (g, x, y, width, height, position, minPosition, maxPosition, style, slider);
}

void OrvantaLookAndFeel::drawLinearSliderBackground (juce::Graphics& g, int, int, int, int, float, float, float,
                                                     Slider::SliderStyle, Slider& slider)
{
    const auto track = getSliderTrack (slider);

    if (! track)
        return;

    arrangeValueBox (slider);

    if (track->isVertical)
    {
        // The track found above still holds after this, since the thickness comes out the same for
        // the trimmed slider and the length is untouched. From the next paint on, the size no
        // longer changes here.
        slider.setSize (getThickness (slider), slider.getHeight());
        drawCentredName (g, slider);
    }
    else
    {
        slider.setSize (slider.getWidth(), getThickness (slider));

        const auto room = nameShare * (float) slider.getWidth();
        drawTextInBox (g, prepareName (g, slider, room),
                       { 0, (float) (slider.getHeight() / 2) - textHeight / 2, room, textHeight },
                       juce::Justification::left);
    }

    // The third argument is where zero lies on the track, or 0 if the range has no negative part.
    drawing::drawLinearBgImage (g, track->getBoundsIn (slider), drawing::getProportionOf (slider, slider.getValue()),
                                slider.getMinimum() < 0 ? drawing::getProportionOf (slider, 0) : 0.0f,
                                track->isVertical, slider.findColour (Slider::trackColourId));
}

void OrvantaLookAndFeel::drawLinearSliderThumb (juce::Graphics& g, int, int, int, int, float, float, float,
                                                Slider::SliderStyle, Slider& slider)
{
    const auto track = getSliderTrack (slider);

    if (! track)
        return;

    const auto proportion = drawing::getProportionOf (slider, slider.getValue());
    // The thumb is half as wide as the slider is thick: 10 for a thickness of 20, centred 10
    // pixels across.
    const auto size = 0.5f * (float) getThickness (slider);
    const auto along = track->getPosition (proportion);
    const auto across = (float) (getThickness (slider) / 2);
    const auto thumb = juce::Rectangle (size, size)
                           .withCentre (track->isVertical ? juce::Point (across, along) : juce::Point (along, across));

    // Drawn before the thumb, so that the thumb stays on top where the two meet.
    if (showsBubble (slider))
        drawLinearBubble (g, slider, *track, proportion, thumb);

    drawing::drawLinearThumbImage (g, truncateToPixels (thumb), slider.findColour (Slider::thumbColourId),
                                   track->isVertical);
}

} // namespace orvanta
