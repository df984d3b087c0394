/*
 * Checks MIDI on its way into Csound and back to the host: the bytes that MidiBridge hands over,
 * the frame at which a note sounds, and what survives muting and recompiling. Most tests play a
 * MidiBuffer through a Rig and judge by the result. levelOfNote shows in the samples which notes
 * sound and from where, while notePrinter tells of starts and releases in Csound's console.
 */
#include "Rig.h"

#include "Host/MidiBridge.h"

namespace orvanta::test
{
namespace
{

using juce::MidiMessage;
using testing::ElementsAre;

// Puts all messages at frame 0; the buffer keeps those of one frame in the order they were added.
juce::MidiBuffer bufferOf (std::initializer_list<MidiMessage> messages)
{
    juce::MidiBuffer buffer;

    for (const auto& message : messages)
        buffer.addEvent (message, 0);

    return buffer;
}

// Plays silence with the given events and returns the MIDI that comes out. By default each block
// is a single frame, far shorter than a k-cycle.
juce::MidiBuffer send (const Rig& rig, const juce::MidiBuffer& midi, int numFrames = 256, int blockSize = 1)
{
    juce::AudioBuffer<float> audio (2, numFrames);
    audio.clear();
    return rig.play (audio, blockSize, midi);
}

// The extra time keeps a released note alive for a moment. Without it the note would end before a
// k-cycle in which release() is 1, and "off" would not be printed.
const Instrument notePrinter {
    .orchestra =
        "instr 1\nprints \"on %d\\n\", notnum()\nxtratim 0.001\nprintf \"off %d\\n\", release(), notnum()\nendin"
};

TEST (Midi, EncodesEachKindAndKeepsWhatDoesNotFit)
{
    MidiBridge bridge;
    // A note-on with velocity 0 must come out as a note-off (0x81). Channel pressure, key pressure
    // and the clock are dropped. The pitch wheel's 8192 is split into 7 bits each, low part first:
    // 0x00, 0x40.
    bridge.addInput (bufferOf ({ MidiMessage (0x91, 60, 100), MidiMessage (0x91, 60, 0), MidiMessage (0xd0, 5),
                                 MidiMessage::allSoundOff (3), MidiMessage (0xa0, 60, 5), MidiMessage::midiClock(),
                                 MidiMessage::programChange (16, 9), MidiMessage::pitchWheel (1, 8192) }));
    bridge.reachFrame (1);

    const auto read = [&] (size_t room)
    {
        // Offers a buffer of exactly this room, then cuts it to the number of bytes that were
        // written.
        std::vector<unsigned char> bytes (room);
        bytes.resize ((size_t) bridge.read (bytes));
        return bytes;
    };

    // Messages are not split. Two bytes hold no note, eight hold two messages of three bytes but
    // not a third, and what did not fit comes with the next read.
    EXPECT_THAT (read (2), ElementsAre());
    EXPECT_THAT (read (8), ElementsAre (0x91, 60, 100, 0x81, 60, 0));
    EXPECT_THAT (read (99), ElementsAre (0xb2, 120, 0, 0xcf, 9, 0xe0, 0x00, 0x40));
    EXPECT_THAT (read (99), ElementsAre());
}

/** Plays each note at a level of its number in thousandths, so that the output tells which notes sound. */
const Instrument levelOfNote { .orchestra = "instr 1\naLevel init notnum() / 1000\nouts aLevel, aLevel\nendin" };

// Gives the number of samples if none is above the level, so a note that does not sound counts as
// starting after the end.
int firstFrameAbove (const juce::AudioBuffer<float>& audio, float level, int from = 0)
{
    const auto samples = samplesOf (audio);
    return (int) (std::find_if (samples.begin() + from, samples.end(), [&] (float s) { return s > level; })
                  - samples.begin());
}

TEST (Midi, ANoteSoundsWithinAKCycleOfItsPlaceInTheBlock)
{
    struct Case
    {
        int blockSize, frame;
    };

    // The k-cycles begin at frame 32, so the first case comes a k-cycle late, and the last has none in its block.
    for (const auto [blockSize, frame] :
         { Case { 1024, 0 }, Case { 1024, 333 }, Case { 1024, 1023 }, Case { 100, 77 }, Case { 20, 15 } })
    {
        const Rig rig (levelOfNote);
        juce::MidiBuffer note;
        note.addEvent (MidiMessage (0x90, 60, 100), frame);

        juce::AudioBuffer<float> audio (2, 2048);
        audio.clear();
        rig.play (audio, blockSize, note);

        // Note 60 plays at 0.06, so the output passes 0.05 where the note begins.
        EXPECT_LE (std::abs (firstFrameAbove (audio, 0.05f) - frame), Rig::ksmps) << blockSize << " " << frame;
    }
}

TEST (Midi, TheEventsOfABlockKeepTheirOrderAndTheirPlaces)
{
    const Rig rig (levelOfNote);
    juce::MidiBuffer events;
    events.addEvent (MidiMessage (0x90, 60, 100), 100);
    events.addEvent (MidiMessage (0x80, 60, 0), 400);
    // On, off and on again at the same frame: the note is left sounding at 0.064 just when the
    // three stay in this order.
    events.addEvent (MidiMessage (0x90, 64, 100), 700);
    events.addEvent (MidiMessage (0x90, 64, 0), 700);
    events.addEvent (MidiMessage (0x90, 64, 100), 700);

    juce::AudioBuffer<float> audio (2, 1024);
    audio.clear();
    rig.play (audio, 1024, events);

    const auto samples = samplesOf (audio);
    EXPECT_FLOAT_EQ (samples[50], 0);
    EXPECT_FLOAT_EQ (samples[300], 0.06f);
    EXPECT_FLOAT_EQ (samples[600], 0);
    EXPECT_FLOAT_EQ (samples[1000], 0.064f);
}

TEST (Midi, TheOnScreenKeyboardPlaysANoteWhereItFallsInTheBlock)
{
    const Rig rig (levelOfNote);
    constexpr int blockSize = 1024;

    // The keyboard spreads what it was given since the last block over the next, by the milliseconds between.
    const auto pressAndTime = [&] (int note)
    {
        // The press happens somewhere between the two readings, which bound its time from both
        // sides.
        const auto before = juce::Time::getMillisecondCounter();
        rig->keyboardState.noteOn (1, note, 1.0f);
        return std::pair (before, juce::Time::getMillisecondCounter());
    };

    const auto first = pressAndTime (60);

    // Keeps the presses at least 3 ms apart, so that they fall at clearly different places in the
    // block.
    while (juce::Time::getMillisecondCounter() < first.second + 3)
        juce::Thread::sleep (1);

    const auto second = pressAndTime (64);
    // The frame for a note that comes this long after the first. With 3 ms between them it is 3 *
    // 1024 / 4 = 768.
    const auto frameAfter = [] (juce::uint32 milliseconds)
    { return juce::roundToInt (milliseconds * blockSize / (milliseconds + 1.0)); };

    juce::AudioBuffer<float> audio (2, blockSize);
    audio.clear();
    rig.play (audio, blockSize);

    EXPECT_LE (firstFrameAbove (audio, 0.05f), Rig::ksmps);
    // One note alone reaches at most 0.064; both together give 0.124, so 0.1 is passed where the
    // second joins.
    const auto secondSounds = firstFrameAbove (audio, 0.1f);
    // The least and the greatest time that can lie between the presses, each widened by one
    // k-cycle.
    EXPECT_GT (secondSounds, frameAfter (second.first - first.second) - Rig::ksmps);
    EXPECT_LT (secondSounds, frameAfter (second.second - first.first) + Rig::ksmps);
}

TEST (Midi, NoNoteIsLostOrLeftHanging)
{
    const Rig rig (notePrinter);
    rig->reCompileCsound (rig.file);

    // In a block of one frame, behind more than Csound reads at once.
    juce::MidiBuffer burst;

    for (int i = 0; i < 2000; ++i)
        burst.addEvent (MidiMessage::controllerEvent (1, 7, i % 128), 0);

    burst.addEvent (MidiMessage (0x90, 60, 100), 0);
    send (rig, burst);
    rig->keyboardState.noteOn (1, 72, 1.0f);
    send (rig, {});
    EXPECT_THAT (findPrinted (rig, "on"), ElementsAre (60, 72));

    rig->setMuted (true);
    // While muted, the release of 60 must still get through, but the new note 64 must not sound,
    // then or after unmuting. Note 72 is not released here, so 60 is the one "off".
    send (rig, bufferOf ({ MidiMessage (0x80, 60, 0), MidiMessage (0x90, 64, 100) }));
    rig->setMuted (false);
    send (rig, {});
    EXPECT_THAT (findPrinted (rig, "on"), ElementsAre (60, 72));
    EXPECT_THAT (findPrinted (rig, "off"), ElementsAre (60));
}

TEST (Midi, OutputReachesTheHostOnceAndInputNeverComesBackLate)
{
    const auto note = bufferOf ({ MidiMessage (0x90, 60, 100) });
    const Rig transposer ({ .orchestra = "instr 1\nnoteon 1, notnum() + 12, 90\nendin", .options = "-n -M0 -Q0" });

    for (int i = 0; i < 2; ++i)
    {
        // Exactly one event may come out, the 72 that the instrument sends: the incoming 60 must
        // not be passed on beside it. The second round repeats this after a recompile.
        const auto output = send (transposer, note);
        ASSERT_EQ (output.getNumEvents(), 1);
        EXPECT_EQ ((*output.begin()).getMessage().getNoteNumber(), 72);
        transposer->reCompileCsound (transposer.file);
    }

    // An instrument that sends no MIDI lets the input through in the same block. The raw data
    // includes the frames, so these are compared too.
    EXPECT_EQ (send (Rig (notePrinter), note).data, note.data);
}

TEST (Midi, ThePanelGetsTheLatestValueOfEveryMovedController)
{
    const Rig rig ({});
    send (rig, bufferOf ({ MidiMessage::controllerEvent (1, 7, 10), MidiMessage::controllerEvent (16, 127, 127) }));
    send (rig, bufferOf ({ MidiMessage::controllerEvent (1, 7, 0), MidiMessage (0x90, 60, 100) }));

    // Controller 7 went to 10 and then to 0, and just the 0 is reported. Taking the moves empties
    // the list, as the second call shows.
    EXPECT_THAT (rig->takeMovedControllers(),
                 ElementsAre (ControllerMove { 1, 7, 0 }, ControllerMove { 16, 127, 127 }));
    EXPECT_THAT (rig->takeMovedControllers(), ElementsAre());
}

} // namespace
} // namespace orvanta::test
