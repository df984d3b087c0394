/*
 * Wraps the waveform view as a widget and passes on the descriptor's zoom and scrubber position.
 * It remembers the descriptor's last values, not the view's current ones, and compares each update
 * with those.
 */
#include "Widgets/Soundfiler/OrvantaSoundfiler.h"

namespace orvanta
{

OrvantaSoundfiler::OrvantaSoundfiler (const OrvantaGUIClass& descriptor)
    : Component (descriptor.getStringProp (OrvantaIDs::name)),
      soundfiler (descriptor.getColourProp (OrvantaIDs::colour)),
      zoom (descriptor.getNumProp (OrvantaIDs::zoom)),
      scrubberPosition (descriptor.getDoubleProp (OrvantaIDs::scrubberposition))
{
    soundfiler.setZoomFactor (zoom);
    addAndMakeVisible (soundfiler);
}

void OrvantaSoundfiler::applyProperties (const OrvantaGUIClass& descriptor)
{
    if (const auto position = descriptor.getDoubleProp (OrvantaIDs::scrubberposition);
        position != std::exchange (scrubberPosition, position))
        soundfiler.setScrubberPos (position);

    // The exchange stores the new factor and yields the old one. If the descriptor stays at 0.5
    // while the user zooms to 0.7, an update leaves 0.7 alone; a descriptor value of 0.6 would
    // replace it.
    if (const auto factor = descriptor.getNumProp (OrvantaIDs::zoom); factor != std::exchange (zoom, factor))
        soundfiler.setZoomFactor (factor);
}

void OrvantaSoundfiler::resized()
{
    soundfiler.setBounds (getLocalBounds());
}

} // namespace orvanta
