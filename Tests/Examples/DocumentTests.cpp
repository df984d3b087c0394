/*
 * The instruments that users meet first, namely the examples, the new-file template and the
 * manual's first listing, are each played in-process by audition(), which also checks their panel
 * and console. It returns the peak level, and each test sets its own limits for that. The manual
 * is also searched for each identifier that the language knows.
 */
#include "Editor/NewFileTemplates.h"
#include "Language/IdentArray.h"
#include "Platform/Files.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Standalone/Export/LibraryPatch.h"
#include "Support/Testing.h"

namespace orvanta
{
namespace
{

const auto programFolder = test::getBuildFolder().getChildFile ("bin");

/** Plays an instrument for a second behind its panel, with a held note and a tone at its input. Returns its peak. */
float audition (const juce::File& file)
{
    OrvantaPluginAudioProcessor instrument (file);
    // The widgets are made from the text before the panel is built on the processor, since the
    // panel's component lists are examined below.
    instrument.createGUI (instrument.getInstrumentText(), true);
    instrument.prepareToPlay (48000, 4800);
    OrvantaPluginAudioProcessorEditor panel (instrument);
    instrument.keyboardState.noteOn (1, 60, 0.8f);

    // 4800 samples at 48 kHz are 0.1 s, so the ten blocks below make the second.
    juce::AudioBuffer<float> audio (2, 4800);
    float peak = 0;

    for (int block = 0; block < 10; ++block)
    {
        // The buffer is input and output at once, so the tone is written anew for each block. A
        // step of 0.05 radians per sample is about 382 Hz at 48 kHz.
        for (int i = 0; i < audio.getNumSamples(); ++i)
            for (const int channel : { 0, 1 })
                audio.setSample (channel, i, 0.2f * std::sin ((float) i * 0.05f));

        // The block's own MIDI stays empty; the held note comes from keyboardState.
        juce::MidiBuffer midi;
        instrument.processBlock (audio, midi);
        peak = std::max (peak, audio.getMagnitude (0, audio.getNumSamples()));
        test::pumpMessages (5);
        panel.updateGUIControls();
    }

    // The widgets, those in plants too, leave the author's text and the logo free.
    juce::StringArray overFooter;

    // Widgets nested at any depth count, so their bounds are converted to the panel's coordinates
    // before the comparison. Hidden ones are skipped.
    for (const auto* widgets : { &panel.comps, &panel.layoutComps })
        for (auto* widget : *widgets)
            if (panel.isParentOf (widget) && widget->isVisible()
                && panel.getFooterArea().intersects (panel.getLocalArea (widget, widget->getLocalBounds())))
                overFooter.add (widget->getName());

    // Comparing the joined names makes a failure say which widgets overlap.
    EXPECT_EQ (overFooter.joinIntoString (", "), "");

    // Only the whole word counts: a summary such as "0 errors in performance" passes.
    const auto console = instrument.getCsoundOutput();
    EXPECT_TRUE (instrument.isPerforming() && ! console.containsWholeWordIgnoreCase ("error")) << console;
    test::saveScreenshot (panel, "example-" + file.getFileNameWithoutExtension());
    return peak;
}

TEST (Examples, EachPlaysCleanlyAndHasAnIdentifierOfItsOwn)
{
    const auto examples =
        platform::listFolder (programFolder.getChildFile ("Examples"), "*.csd", juce::File::findFiles, true);
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE (examples.isEmpty());
    juce::StringArray identifiers;

    for (const auto& example : examples)
    {
        SCOPED_TRACE (example.getFileName());
        EXPECT_THAT (audition (example), testing::AllOf (testing::Gt (0.01f), testing::Le (1.0f)));

        // Two plugins with one identifier could be taken for each other by a host. Adding fails
        // for a duplicate, which fails the test.
        const auto identifier = readPluginIdentifier (example.loadFileAsString());
        EXPECT_TRUE (identifier.length() == 4 && identifiers.addIfNotAlreadyThere (identifier)) << identifier;
    }
}

TEST (Examples, TheNewInstrumentPlaysAndIsDrawnWhole)
{
    const test::TempFolder folder;
    EXPECT_GT (audition (folder.write ("Untitled.csd", getNewFileTemplate ("instrument"))), 0.01f);
}

TEST (Manual, NamesEveryIdentifierAndItsFirstInstrumentPlays)
{
    const auto manual = programFolder.getChildFile ("Docs/orvanta.html").loadFileAsString();

    // An identifier counts as documented when a code element starts with its name and a bracket,
    // in any case, or holds exactly that name.
    for (const auto& name : *IdentArray::getInstance())
        EXPECT_TRUE (manual.containsIgnoreCase ("<code>" + name + "(") || manual.contains ("<code>" + name + "<"))
            << name;

    // The listing is HTML, so its escaped angle brackets are turned back before Csound sees them.
    const auto listing =
        manual.fromFirstOccurrenceOf ("<pre>", false, false).upToFirstOccurrenceOf ("</pre>", false, false);
    const test::TempFolder folder;
    EXPECT_GT (audition (folder.write ("First.csd", listing.replace ("&lt;", "<").replace ("&gt;", ">"))), 0.1f);
}

} // namespace
} // namespace orvanta
