/*
 * Plays random designer operations on random widget texts and checks after each one that the panel
 * and the text still agree. A sequence starts with the text from makeGui(); each of its steps
 * picks widgets, runs one operation, then compares the panel with a second one built afresh from
 * the same text. Lines that belonged to no picked widget must survive in their order. The draws
 * all come from one generator seeded by the test parameter, so adding or moving a draw changes
 * what a seed plays.
 */
#include "Designer/DesignerRig.h"
#include "Support/Testing.h"

namespace orvanta::test
{
namespace
{

/** Every line that a component stands for, with its place and its children, in stacking order. */
juce::String describe (const juce::Component& parent)
{
    juce::String description;

    for (const auto* child : parent.getChildren())
        if (const auto* line = child->getProperties().getVarPointer (OrvantaIDs::lineNumber))
            description << line->toString() << ": " << child->getBounds().toString() << " (" << describe (*child)
                        << ") ";

    return description;
}

struct RandomEdits : testing::TestWithParam<int>, DesignerRig
{
    juce::String makeGui()
    {
        // The "#" becomes 3 to 8, the draw's index plus 3, so a piece drawn twice still gets names
        // of its own.
        const juce::StringArray pieces {
            "label bounds(10, 10, 60, 20), text(\"bounds\")",
            "button bounds(10, 10, 60, 20), channel(\"implant\") ; stacked",
            "; label bounds(10, 10, 60, 20)",
            "\tcheckbox pos(100, 40), size(60, 20), mine(1)",
            "line",
            "xypad bounds(200, 10, 100, 100), channel(\"x#\", \"y#\")",
            "",
            "/*\nlabel bounds(10, 10, 60, 20)\n*/",
            "groupbox bounds(40, 80, 120, 90), plant(\"GUIabst_#\"){\n  button bounds(10, 10, 60, 20)\n  ; inside\n"
            "  label bounds(.5, .5, .25, .25)\n  image bounds(2, 40, 30, 30)\n}",
            "image bounds(10, 10, 60, 20), plant(\"p#\")\n{\nrslider bounds(0, 0, 20, 30)\n}",
        };

        juce::StringArray gui;

        for (int i = 0; i < 6; ++i)
            gui.add (pieces[random.nextInt (pieces.size())].replace ("#", juce::String (i + 3)));

        // The plant without a closing brace has to come last, or it would swallow the pieces after
        // it.
        if (random.nextInt (4) == 0)
            gui.add ("image bounds(200, 100, 80, 80), plant(\"open\"){\nlabel bounds(4, 4, 30, 10)\n; no brace");

        return gui.joinIntoString ("\n");
    }

    /** Picks some widgets, and returns their lines and those of their plants. */
    std::set<int> pickSome()
    {
        MouseGesture (overlay(), {}).release();
        const auto& frames = overlay().getFrames();

        // The upper end of the range is excluded, so this makes one to three clicks, perhaps on
        // the same frame twice.
        for (int count = random.nextInt ({ 1, 4 }); --count >= 0 && ! frames.isEmpty();)
            click (frames[random.nextInt (frames.size())]->getLineNumber(), true);

        const auto lines = juce::StringArray::fromLines (text);
        std::set<int> owned;

        for (auto line : overlay().getPickedLines())
        {
            owned.insert (line);

            // Walks from the plant's first line through its "}", which still counts as owned. An
            // open plant stops at the end tag, which does not. The loop variable is a copy, so
            // moving it on does not disturb the picks.
            for (bool inPlant = lines[line].contains (" plant("); inPlant && lines[++line] != "</Orvanta>";)
            {
                owned.insert (line);
                inPlant = lines[line] != "}";
            }
        }

        return owned;
    }

    void doSomething()
    {
        const auto picked = overlay().getPickedLines();
        // Both numbers lie from 2 to 199: sizes stay positive, colour channels stay below 256, and
        // a drag goes from -98 to 99 pixels.
        const juce::Point point (random.nextInt ({ 2, 200 }), random.nextInt ({ 2, 200 }));
        const juce::NamedValueSet edits { { "colour", juce::Array<juce::var> { point.x, point.y, 0, 255 } } };

        const std::function<void()> operations[] = {
            [&] {
                designer().insertComponentsFromOrvantaText ("label bounds(0, 0, 60, 20)", { 10, 10 });
            },
            [&] { drag (picked[0], point - juce::Point (100, 100)); },
            [&] { resize (picked[0], point.x, point.y); },
            [&] { designer().deleteComponents(); },
            [&] { designer().duplicateComponents(); },
            [&] { designer().convertIntoPlant(); },
            [&] { designer().breakUpPlant(); },
            [&] { designer().commitProperties (edits); },
        };

        // Without a pick only the insertion may run, because dragging and resizing read picked[0].
        operations[picked.empty() ? 0 : random.nextInt ((int) std::size (operations))]();
    }

    juce::Random random { GetParam() };
};

} // namespace

TEST_P (RandomEdits, KeepThePanelAndTheTextInStepAndTouchNothingElse)
{
    constexpr int sequences = 250, steps = 4;

    edit ({});
    OrvantaPluginAudioProcessor fresh ({}, Role::guest);
    const OrvantaPluginAudioProcessorEditor freshPanel (fresh);

    for (int sequence = 0; sequence < sequences; ++sequence)
    {
        const auto lineEnd = sequence % 2 == 0 ? "\n" : "\r\n";
        text = makeText (makeGui()).replace ("\n", lineEnd);
        instrument->createGUI (text, true);

        for (int step = 0; step < steps; ++step)
        {
            const auto before = text;
            const auto owned = pickSome();
            ASSERT_EQ (text, before);

            doSomething();
            SCOPED_TRACE (before + "\nbecame\n" + text);

            fresh.createGUI (text, true);
            ASSERT_EQ (describe (panel->mainPanel), describe (freshPanel.mainPanel));
            ASSERT_EQ (overlay().getFrames().size(), panel->mainPanel.getNumChildComponents());

            const auto oldLines = juce::StringArray::fromLines (before), newLines = juce::StringArray::fromLines (text);
            // Fails if an edit wrote a line end other than the one this sequence uses.
            ASSERT_EQ (newLines.joinIntoString (lineEnd), text);
            ASSERT_TRUE (text.endsWith (before.fromFirstOccurrenceOf ("</Orvanta>", true, false)));

            // Each search starts after the last match, so two equal lines need two matches, and
            // swapped lines count as lost.
            for (int line = 0, found = -1; line < oldLines.size(); ++line)
            {
                if (owned.contains (line))
                    continue;

                found = newLines.indexOf (oldLines[line], false, found + 1);
                ASSERT_GE (found, 0) << "Line " << line << " was lost";
            }
        }

        pumpMessages (0);
    }
}

// The end of the range is excluded: seeds 1 to 8, each with 250 sequences of 4 steps.
INSTANTIATE_TEST_SUITE_P (Seeds, RandomEdits, testing::Range (1, 9));

} // namespace orvanta::test
