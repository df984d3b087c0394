#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"

namespace orvanta
{

/** Keeps the csoundoutput widgets filled with Csound's newest messages. Laying those out is slow, so it rests after
    each change: an instrument that prints on every k-cycle would otherwise leave the message thread no time.
*/
class ConsoleFeed : private juce::Timer
{
public:
    explicit ConsoleFeed (OrvantaPluginAudioProcessor& source) : instrument (source) {}

    /** Fills the view at once. It must stay until clear(). */
    void add (juce::TextEditor& view);
    void clear() { views.clear(); }

    /** Shows what is new, now or at the end of the rest. */
    void update();

private:
    void timerCallback() override;
    void fill();

    OrvantaPluginAudioProcessor& instrument;
    std::vector<juce::TextEditor*> views;
    juce::uint64 position = 0;
};

} // namespace orvanta
