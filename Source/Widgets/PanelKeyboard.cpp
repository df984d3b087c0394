#include "Widgets/PanelKeyboard.h"

namespace orvanta
{

PanelKeyboard::PanelKeyboard (juce::MidiKeyboardState& state, Orientation orientation)
    : MidiKeyboardComponent (state, orientation),
      keys (state),
      refresh (this,
               [this]
               {
                   if (watch.hasChanged.exchange (false))
                       repaint();
               })
{
    // The base's timer is private to it, and its one task is the watch's.
    ((juce::Timer&) *this).stopTimer(); // NOLINT: a cast to the private base, the only way to reach it
    keys.addListener (&watch);
}

PanelKeyboard::~PanelKeyboard()
{
    keys.removeListener (&watch);
}

} // namespace orvanta
