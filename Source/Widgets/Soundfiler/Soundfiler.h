#pragma once

#include "Widgets/SampleScrollBar.h"
#include "Widgets/Soundfiler/Waveform.h"
#include "Widgets/ZoomButton.h"

namespace orvanta
{

/** A waveform to zoom, scroll and select from, with a line at the playing position. Positions are in samples,
    whatever the sound's rate. Message thread only.
*/
class Soundfiler final : public juce::Component
{
public:
    explicit Soundfiler (juce::Colour waveformColour);

    /** A file that cannot be read leaves the view as it is. */
    void setFile (const juce::File& file);
    void setWaveform (const juce::AudioBuffer<float>& samples);

    /** From 0, the whole sound, to 1, a hundredth of it. It also holds for sounds loaded later. */
    void setZoomFactor (double factor);

    /** Shows the playing position, and scrolls to keep it in the middle. */
    void setScrubberPos (double position);

    int getLength() const { return waveform.getLength(); }
    juce::Range<double> getVisibleRange() const { return scrollbar.getCurrentRange(); }

    /** The selection, which lasts until the next press. */
    juce::Range<double> getRegion() const { return region; }

    /** Called on each press but the right button's, and on each release. */
    std::function<void()> onSelection;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void showNewSound();
    void announceSelection() const;
    double getPositionAt (int x) const;
    float getXOf (double position) const;

    const juce::Colour colour;
    Waveform waveform;
    SampleScrollBar scrollbar;
    ZoomButton zoomIn { ZoomButton::Direction::in }, zoomOut { ZoomButton::Direction::out };

    double zoom = 0, pressedPosition = 0;
    juce::Range<double> region;
    std::optional<double> scrubber;
};

} // namespace orvanta
