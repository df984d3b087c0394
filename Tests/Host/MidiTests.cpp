#include "Rig.h"

#include "Host/MidiBridge.h"

namespace orvanta::test
{
namespace
{

using juce::MidiMessage;
using testing::ElementsAre;

juce::MidiBuffer bufferOf (std::initializer_list<MidiMessage> messages)
{
    juce::MidiBuffer buffer;

    for (const auto& message : messages)
        buffer.addEvent (message, 0);

    return buffer;
}

juce::MidiBuffer send (const Rig& rig, const juce::MidiBuffer& midi, int numFrames = 256, int blockSize = 1)
{
    juce::AudioBuffer<float> audio (2, numFrames);
    audio.clear();
    return rig.play (audio, blockSize, midi);
}

const Instrument notePrinter {
    .orchestra =
        "instr 1\nprints \"on %d\\n\", notnum()\nxtratim 0.001\nprintf \"off %d\\n\", release(), notnum()\nendin"
};

TEST (Midi, EncodesEachKindAndKeepsWhatDoesNotFit)
{
    MidiBridge bridge;
    bridge.addInput (bufferOf ({ MidiMessage (0x91, 60, 100), MidiMessage (0x91, 60, 0), MidiMessage (0xd0, 5),
                                 MidiMessage::allSoundOff (3), MidiMessage (0xa0, 60, 5), MidiMessage::midiClock(),
                                 MidiMessage::programChange (16, 9), MidiMessage::pitchWheel (1, 8192) }));

    const auto read = [&] (size_t room)
    {
        std::vector<unsigned char> bytes (room);
        bytes.resize ((size_t) bridge.read (bytes));
        return bytes;
    };

    EXPECT_THAT (read (2), ElementsAre());
    EXPECT_THAT (read (8), ElementsAre (0x91, 60, 100, 0x81, 60, 0));
    EXPECT_THAT (read (99), ElementsAre (0xb2, 120, 0, 0xcf, 9, 0xe0, 0x00, 0x40));
    EXPECT_THAT (read (99), ElementsAre());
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
        const auto output = send (transposer, note);
        ASSERT_EQ (output.getNumEvents(), 1);
        EXPECT_EQ ((*output.begin()).getMessage().getNoteNumber(), 72);
        transposer->reCompileCsound (transposer.file);
    }

    EXPECT_EQ (send (Rig (notePrinter), note).data, note.data);
}

TEST (Midi, ThePanelGetsTheLatestValueOfEveryMovedController)
{
    const Rig rig ({});
    send (rig, bufferOf ({ MidiMessage::controllerEvent (1, 7, 10), MidiMessage::controllerEvent (16, 127, 127) }));
    send (rig, bufferOf ({ MidiMessage::controllerEvent (1, 7, 0), MidiMessage (0x90, 60, 100) }));

    EXPECT_THAT (rig->takeMovedControllers(),
                 ElementsAre (ControllerMove { 1, 7, 0 }, ControllerMove { 16, 127, 127 }));
    EXPECT_THAT (rig->takeMovedControllers(), ElementsAre());
}

} // namespace
} // namespace orvanta::test
