#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace orvanta
{

/** The keyboard widget. Notes that come from elsewhere (MIDI in, on the audio thread) are drawn at the window's next
    refresh. JUCE's keyboard looks for them 20 times a second on a timer of its own, which would wake the program
    even while nothing plays; this one rides the refresh that the window has anyway, and repaints only after a change.
*/
class PanelKeyboard : public juce::MidiKeyboardComponent
{
public:
    PanelKeyboard (juce::MidiKeyboardState& state, Orientation orientation);
    ~PanelKeyboard() override;

private:
    /** Called on any thread that plays a note. */
    struct NoteWatch : juce::MidiKeyboardState::Listener
    {
        void handleNoteOn (juce::MidiKeyboardState*, int, int, float) override { hasChanged = true; }
        void handleNoteOff (juce::MidiKeyboardState*, int, int, float) override { hasChanged = true; }

        std::atomic<bool> hasChanged { false };
    };

    juce::MidiKeyboardState& keys;
    NoteWatch watch;
    juce::VBlankAttachment refresh;
};

} // namespace orvanta
