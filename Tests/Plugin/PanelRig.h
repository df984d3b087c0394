#pragma once

#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Support/Folders.h"
#include "Support/Interaction.h"

namespace orvanta::test
{

/** A real instrument behind a real panel. Its own instruments let a test have Csound set any channel. */
class PanelRig
{
public:
    using Role = OrvantaPluginAudioProcessor::Role;

    /** Files that the instrument needs go into the folder first. */
    TempFolder folder;

    std::unique_ptr<OrvantaPluginAudioProcessor> instrument;
    std::unique_ptr<OrvantaPluginAudioProcessorEditor> panel;

    static juce::String makeText (const juce::String& gui, const juce::String& orchestra = {},
                                  const juce::String& score = {})
    {
        return "<Orvanta>\nform size(400, 300), caption(\"Rig\"), guirefresh(2)\n" + gui
               + "\n</Orvanta>\n<CsoundSynthesizer>\n<CsOptions>\n-d -m0 -M0\n</CsOptions>\n<CsInstruments>\n"
                 "sr = 44100\nksmps = 32\nnchnls = 2\n0dbfs = 1\nmassign 0, 0\n"
                 "instr 98\nSname = p4\nchnset p5, Sname\nendin\n"
                 "instr 99\nSname = p4\nStext = p5\nchnset Stext, Sname\nendin\n"
               + orchestra + "\n</CsInstruments>\n<CsScore>\nf0 z\n" + score + "\n</CsScore>\n</CsoundSynthesizer>\n";
    }

    void open (const juce::String& gui, const juce::String& orchestra = {}, const juce::String& score = {},
               Role role = Role::application)
    {
        panel.reset();
        const auto text = makeText (gui, orchestra, score);
        instrument = std::make_unique<OrvantaPluginAudioProcessor> (folder.write ("My Synth.csd", text), role);
        instrument->createGUI (text, true);
        instrument->prepareToPlay (44100, blockSize);
        openPanel();
        settle();
    }

    void openPanel()
    {
        panel.reset();
        panel = std::make_unique<OrvantaPluginAudioProcessorEditor> (*instrument);
    }

    /** Needs a display. */
    void showInWindow()
    {
        panel->setTopLeftPosition (200, 200);
        panel->addToDesktop (0);
        panel->setVisible (true);
        pumpMessages (50);
    }

    void playBlock (juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        audio.clear();
        instrument->processBlock (audio, midi);
    }

    /** Lets all that is under way between the panel (if one is open) and Csound arrive, in both directions. */
    void settle()
    {
        for (int round = 0; round < 3; ++round)
        {
            pumpMessages (3);
            playBlock();

            if (panel != nullptr)
                panel->updateGUIControls();
        }
    }

    /** Plays until the condition holds. */
    [[nodiscard]] bool playUntil (const std::function<bool()>& condition)
    {
        return waitUntil (
            [&]
            {
                playBlock();
                return condition();
            });
    }

    /** Whether the channel comes to hold that value. */
    [[nodiscard]] bool hears (const juce::String& channel, double value)
    {
        return playUntil ([&] { return std::abs (instrument->getChannel (channel) - value) < 1.0e-4; });
    }

    [[nodiscard]] bool hears (const juce::String& channel, const juce::String& text)
    {
        return playUntil ([&] { return instrument->getStringChannel (channel) == text; });
    }

    /** The orchestra writes a control channel. */
    void chnset (const juce::String& channel, double value)
    {
        instrument->messageQueue.addTableStatement ("i 98 0 0.001 " + channel.quoted() + " " + juce::String (value), 0);
        settle();
    }

    /** The orchestra writes a string channel. The text holds no quotes. */
    void chnset (const juce::String& channel, const juce::String& text)
    {
        instrument->messageQueue.addTableStatement ("i 99 0 0.001 " + channel.quoted() + " " + text.quoted(), 0);
        settle();
    }

    template <typename Widget>
    Widget& interactive (int index) const
    {
        return dynamic_cast<Widget&> (*panel->comps[index]);
    }

    /** The form line is number 0. */
    template <typename Widget>
    Widget& layout (int index) const
    {
        return dynamic_cast<Widget&> (*panel->layoutComps[index]);
    }

private:
    static constexpr int blockSize = 512;
};

} // namespace orvanta::test
