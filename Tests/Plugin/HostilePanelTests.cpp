/*
 * Feeds random panel text to the instrument and paints the result while a second thread plays
 * audio. Each round builds a section of 40 widget lines, then sends identifiers and extreme
 * parameter values to the panel and draws it. A round passes if components and descriptors match
 * in number and nothing crashes on the way.
 */
#include "Language/IdentArray.h"
#include "Plugin/PanelRig.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

class HostileText
{
public:
    juce::String makeIdentifiers()
    {
        juce::String text;

        for (int n = random.nextInt (8); --n >= 0;)
        {
            juce::StringArray arguments;

            for (int count = 1 + random.nextInt (5); --count >= 0;)
                arguments.add (pick (values));

            // Half of the names come from the short list, in which bounds stands twice and so has
            // 2 chances in 14; the rest come from the full list of identifiers.
            text << " " << pick (random.nextBool() ? telling : *IdentArray::getInstance()) << "("
                 << arguments.joinIntoString (", ") << ")";
        }

        return text;
    }

    juce::String makeSection()
    {
        juce::String text;

        for (int i = 0; i < 40; ++i)
            text << pick (keywords) << makeIdentifiers().replace ("socket", "x").replace ("logger", "x")
                 << " identchannel(id" << random.nextInt (4) << ")\n";

        return text;
    }

    // The fixed seed repeats the same choices on each run, so a text that fails can be built
    // again.
    juce::Random random { 2024 };

private:
    juce::String pick (const juce::StringArray& from) { return from[random.nextInt (from.size())]; }

    // Stray braces, comment marks and a semicolon stand among the widget names, so that blocks and
    // comments also open and close at random.
    const juce::StringArray keywords = juce::StringArray::fromTokens (
        "hslider vslider rslider numberbox button checkbox combobox popupmenu xypad filebutton recordbutton "
        "infobutton label image groupbox groupbox line csoundoutput textbox texteditor keyboard form soundfiler "
        "gentable table directorylist snapshot transport hostbpm RSLIDER XYPAD Label } } /* */ ;",
        false);

    const juce::StringArray telling { "bounds", "bounds", "size",    "range",    "rangex",      "rangey",  "plant",
                                      "popup",  "value",  "caption", "populate", "tablenumber", "channel", "show" };

    const juce::StringArray values { "0",   "1",    "1",         "2",       "-1",    "0.5",   "50",
                                     "300", "-300", "1e9",       "-1e30",   "1e-30", "1e300", "nan",
                                     "inf", "a",    "missing.x", "*.snaps", "1:2",   " " };
};

TEST (PanelThreads, HostileSectionsBuildPaintAndRebuildWhileAudioRuns)
{
    HostileText hostile;
    test::PanelRig rig;
    rig.open ({}, {}, "f1 0 64 10 1\nf2 0 16 -7 0 16 1");
    ASSERT_TRUE (rig.instrument->compiledOk());

    // Declared after the rig, so it ends first: its destructor requests the stop and joins, also
    // when an ASSERT leaves the test early, and no block is played on a rig that is gone.
    std::jthread audio (
        [&] (const std::stop_token& stop)
        {
            for (; ! stop.stop_requested(); juce::Thread::sleep (1))
                rig.playBlock();
        });

    // The panel is painted into this image, so the test needs no window on screen.
    juce::Image canvas (juce::Image::ARGB, 400, 300, true);

    for (int round = 0; round < 40; ++round)
    {
        const auto text = test::PanelRig::makeText (hostile.makeSection());
        SCOPED_TRACE (text);
        rig.instrument->createGUI (text, true);

        // Every fourth round opens a new panel; the others rebuild the one that is open.
        if (round % 4 == 0)
            rig.openPanel();

        ASSERT_EQ (rig.panel->comps.size(), rig.instrument->getNumInteractiveDescriptors());
        ASSERT_EQ (rig.panel->layoutComps.size(), rig.instrument->getNumLayoutDescriptors());

        for (int step = 0; step < 4; ++step)
        {
            // Steps 0 to 3 address id0 to id3, the same four channels that makeSection gives to
            // its widgets.
            rig.instrument->messageQueue.addOutgoingChannelMessageToQueue (
                "id" + juce::String (step), hostile.makeIdentifiers(), OrvantaIDs::stringchannel);
            // Sends NaN first, then -1e20, -2e20 and -3e20, to an index from 0 to 11 however many
            // parameters the panel has.
            rig.instrument->setParameter (hostile.random.nextInt (12), step == 0 ? NAN : step * -1.0e20f);
            test::pumpMessages (3);
            rig.panel->updateGUIControls();

            juce::Graphics g (canvas);
            rig.panel->paintEntireComponent (g, false);
        }
    }
}

} // namespace
} // namespace orvanta
