/*
 * Checks how a sound view turns pointer positions into samples, which source sets its length, and
 * what damaged files do to it. The fixture writes a ten second tone and builds one view with two
 * tables, then the tests steer it through its identifier channel, the mouse or setFile.
 */
#include "Plugin/PanelRig.h"
#include "Plugin/SoundFiles.h"
#include "Support/Testing.h"
#include "Widgets/Soundfiler/OrvantaSoundfiler.h"

namespace orvanta
{
namespace
{

struct SoundfilerPanel : testing::Test
{
    // Table 1 has 256 points and table 2 has 1024, so the view's length tells which source is
    // shown.
    Soundfiler& open (const juce::String& identifiers)
    {
        test::writeTone (rig.folder["tone.wav"], 2, 10);
        rig.open ("soundfiler bounds(0, 0, 500, 150), identchannel(\"id\"), channel(\"from\", \"length\"), "
                      + identifiers,
                  {}, "f1 0 256 10 1\nf2 0 1024 10 1");
        return rig.layout<OrvantaSoundfiler> (1).soundfiler;
    }

    test::PanelRig rig;
};

TEST_F (SoundfilerPanel, ASelectionArrivesInSamplesWhicheverWayItIsDragged)
{
    auto& view = open ("file(\"tone.wav\")");

    // Ten seconds over 500 pixels is 50 pixels a second: the drag from 250 to 200 selects seconds
    // 4 to 5, though it runs backwards.
    test::MouseGesture (view, { 250, 50 }).dragTo ({ 200, 50 }).release();
    EXPECT_TRUE (rig.hears ("from", 4 * 44100));
    EXPECT_TRUE (rig.hears ("length", 44100));

    rig.chnset ("id", "zoom(0.5)");
    // Half the sound now fills the view, at 100 pixels a second. The selection stays anchored at
    // 250 when the drag turns round, so 250 to 300 gives half a second, or 22050 samples.
    test::MouseGesture (view, { 250, 50 }).dragTo ({ 100, 50 }).dragTo ({ 300, 50 }).release();
    EXPECT_TRUE (rig.hears ("from", 5 * 44100));
    EXPECT_TRUE (rig.hears ("length", 22050));

    // Sample 132300 is second 3, and the five seconds shown are centred on it: 0.5 to 5.5.
    rig.chnset ("id", "scrubberposition(132300)");
    EXPECT_EQ (view.getVisibleRange(), juce::Range (0.5 * 44100, 5.5 * 44100));
}

TEST_F (SoundfilerPanel, TablesShowAtTheirOwnLengthAndComeBeforeAFile)
{
    // Table 9 does not exist and is passed over, and the longer of the other two sets the length.
    auto& view = open ("file(\"tone.wav\"), tablenumber(1, 9, 2)");
    EXPECT_EQ (view.getLength(), 1024);

    rig.chnset ("id", "file(tone.wav)");
    EXPECT_EQ (view.getLength(), 441000);

    rig.chnset ("id", "file(tone.wav) tablenumber(1)");
    EXPECT_EQ (view.getLength(), 256);
}

TEST_F (SoundfilerPanel, DamagedFilesLoadAsFarAsTheyGoOrNotAtAll)
{
    auto& view = open ("tablenumber(1)");

    for (const auto& file : { rig.folder.get(), rig.folder["none.wav"], rig.folder.write ("text.wav", "RIFF") })
        view.setFile (file);

    EXPECT_EQ (view.getLength(), 256);

    juce::MemoryBlock start;
    rig.folder["tone.wav"].createInputStream()->readIntoMemoryBlock (start, 4000);
    // The fixed seed makes the same damage in every run, so a failure can be repeated.
    juce::Random random (8);

    for (int round = 0; round < 300; ++round)
    {
        auto bytes = start;
        bytes[random.nextInt (110)] = (char) random.nextInt (256);
        rig.folder["damaged.wav"].replaceWithData (bytes.getData(), bytes.getSize());

        view.setFile (rig.folder["damaged.wav"]);
        view.createComponentSnapshot (view.getLocalBounds());
        // A sample takes at least one byte, so a file of 4000 bytes cannot hold more than 4000,
        // whatever its damaged header says.
        EXPECT_LE (view.getLength(), 4000);
    }
}

} // namespace
} // namespace orvanta
