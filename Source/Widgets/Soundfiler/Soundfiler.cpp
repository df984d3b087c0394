/*
 * Shows a waveform with a selected region and a scrubber, and lets the user zoom, scroll and
 * select. Positions are kept in samples; the scroll bar holds the visible range and converts
 * between samples and pixels. A new sound resets that range and applies the stored zoom again.
 * Changes made by code do not trigger the bar's onScroll, so each method that moves the view
 * repaints by itself.
 */
#include "Widgets/Soundfiler/Soundfiler.h"

namespace orvanta
{
namespace
{

// The deepest zoom stays below 1 so that a hundredth of the sound remains in view.
constexpr double zoomStep = 0.1, deepestZoom = 0.99;
constexpr int scrollbarStrip = 20;
constexpr float markerTop = 10.0f, markerWidth = 1.5f;

} // namespace

Soundfiler::Soundfiler (juce::Colour waveformColour) : colour (waveformColour)
{
    // Holds because paint starts by filling the whole view.
    setOpaque (true);
    addAndMakeVisible (scrollbar);
    addAndMakeVisible (zoomIn);
    addAndMakeVisible (zoomOut);

    scrollbar.onScroll = [this] { repaint(); };
    zoomIn.onPress = [this] { setZoomFactor (zoom + zoomStep); };
    zoomOut.onPress = [this] { setZoomFactor (zoom - zoomStep); };
}

void Soundfiler::setFile (const juce::File& file)
{
    if (waveform.loadFile (file))
        showNewSound();
}

void Soundfiler::setWaveform (const juce::AudioBuffer<float>& samples)
{
    waveform.setSamples (samples);
    showNewSound();
}

void Soundfiler::showNewSound()
{
    juce::Logger::writeToLog ("updating waveform");
    // The length must come first: it brings all samples into view, and the zoom then narrows that
    // range around the middle of the new sound.
    scrollbar.setLength (getLength());
    setZoomFactor (zoom);
}

void Soundfiler::setZoomFactor (double factor)
{
    // The comparison is false for NaN too, which thus becomes 0. The stored zoom may reach 1,
    // though the scroll bar gets 0.99 at most.
    zoom = factor > 0 ? std::min (factor, 1.0) : 0.0;
    scrollbar.zoom (std::min (zoom, deepestZoom));
    repaint();
}

void Soundfiler::setScrubberPos (double position)
{
    if (! std::isfinite (position))
        return;

    scrubber = position;
    // Near either end the range stops at the limit, and the scrubber then stands off centre.
    scrollbar.centreOn (position);
    repaint();
}

//==============================================================================
double Soundfiler::getPositionAt (int x) const
{
    // A pixel beyond the view counts as its nearest edge.
    return scrollbar.toPosition (juce::jlimit (0, getWidth(), x), getWidth());
}

float Soundfiler::getXOf (double position) const
{
    // What lies out of sight needs to be only just outside.
    constexpr double margin = 2 * markerWidth;
    // Clamped as a double, before the cast: in a view 400 pixels wide the result stays within -3
    // and 403, however far away the position is.
    return (float) std::clamp (scrollbar.toX (position, getWidth()), -margin, getWidth() + margin);
}

void Soundfiler::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    if (getLength() == 0)
    {
        g.setColour (juce::Colours::whitesmoke);
        g.setFont (14.0f);
        g.drawFittedText ("(No audio file loaded)", getLocalBounds(), juce::Justification::centred, 2, 0.7f);
        return;
    }

    g.setColour (colour);
    waveform.draw (g, juce::BorderSize (12, 2, 16, 2).subtractedFrom (getLocalBounds()), getVisibleRange());

    const auto left = getXOf (region.getStart());
    // Leaves 10 pixels above and 16 below, and never goes negative in a very low view.
    const auto markerHeight = std::max (0.0f, (float) getHeight() - 26.0f);

    g.setColour (colour.contrasting (0.5f).withAlpha (0.7f));
    // The least width makes an empty region, as after a plain click, visible as a thin line.
    g.fillRect (left, markerTop, std::max (markerWidth, getXOf (region.getEnd()) - left), markerHeight);

    if (scrubber)
    {
        g.setColour (juce::Colours::white.withAlpha (0.85f));
        g.fillRect (getXOf (*scrubber) - markerWidth / 2, markerTop, markerWidth, markerHeight);
    }
}

void Soundfiler::resized()
{
    ZoomButton::placePair (zoomIn, zoomOut, { getWidth(), getHeight() - scrollbarStrip - ZoomButton::diameter });
    // Uses the same strip height that the buttons above are placed over.
    scrollbar.setBounds (getLocalBounds().removeFromBottom (scrollbarStrip).reduced (2));
}

//==============================================================================
void Soundfiler::mouseDown (const juce::MouseEvent& event)
{
    juce::Logger::writeToLog ("mouseDown soundfiler");

    if (event.mods.isRightButtonDown())
        return;

    pressedPosition = getPositionAt (event.x);
    // The pressed position is the fixed end of the selection that a drag then extends. Listeners
    // hear of the empty region now and of the result on release, but not during the drag.
    region = juce::Range<double>::emptyRange (pressedPosition);
    repaint();
    announceSelection();
}

void Soundfiler::mouseDrag (const juce::MouseEvent& event)
{
    // While the pointer is outside the view, the region keeps its last extent.
    if (event.mods.isLeftButtonDown() && getLocalBounds().contains (event.getPosition()))
    {
        // between puts the two ends in order, so dragging to the left works as well.
        region = juce::Range<double>::between (pressedPosition, getPositionAt (event.x));
        repaint();
    }
}

void Soundfiler::mouseUp (const juce::MouseEvent&)
{
    announceSelection();
}

void Soundfiler::announceSelection() const
{
    if (onSelection != nullptr)
        onSelection();
}

void Soundfiler::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    constexpr double turnsPerPage = 10;

    // A sideways turn, or the wheel with Shift, which is the usual way to move sideways on Linux.
    const auto sideways = wheel.deltaX != 0 ? wheel.deltaX : event.mods.isShiftDown() ? wheel.deltaY : 0.0f;

    if (sideways != 0)
    {
        const auto visible = getVisibleRange();
        // A full turn moves a tenth of the visible range, and a positive one towards the start:
        // with 500 samples in view, 0.5 goes back by 25.
        scrollbar.scrollTo (visible.getStart() - visible.getLength() * sideways / turnsPerPage);
        repaint();
    }
}

} // namespace orvanta
