#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The small window in which a player that was given no instrument offers some. Closing only hides it.
    A choice is sent as ActionMessages::fileChosenPrefix and the item's id.
*/
class StandaloneFileDialogue : public juce::DocumentWindow, public juce::ActionBroadcaster
{
public:
    StandaloneFileDialogue (juce::Array<juce::File> filesToOffer, juce::LookAndFeel& look);

    /** No file for an id that is not in the list. */
    juce::File getFile (int itemId) const { return itemId > 0 ? files[itemId - 1] : juce::File(); }

    void closeButtonPressed() override { setVisible (false); }

private:
    struct MainComponent : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

        juce::ComboBox comboBox;
    };

    const juce::Array<juce::File> files;
    MainComponent content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StandaloneFileDialogue)
};

} // namespace orvanta
