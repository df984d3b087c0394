#pragma once

#include "Language/OrvantaGUIClass.h"
#include "Widgets/DirectoryList/DirectoryContentsComponent.h"

namespace orvanta
{

/** The directorylist widget, which gathers sound files into banks of function tables. Message thread only. */
class OrvantaDirectoryList final : public juce::Component, private juce::ActionListener
{
public:
    /** Resolve the descriptor's workingdir first. */
    explicit OrvantaDirectoryList (const OrvantaGUIClass& descriptor)
        : juce::Component (descriptor.getStringProp (OrvantaIDs::name)),
          directoryContents (descriptor.getStringProp (OrvantaIDs::workingdir),
                             descriptor.getStringProp (OrvantaIDs::filetype))
    {
        directoryContents.addActionListener (this);
        addAndMakeVisible (directoryContents);
    }

    void resized() override { directoryContents.setBounds (getLocalBounds()); }

    DirectoryContentsComponent directoryContents;

    /** Gets the body's action messages, which do not say by themselves which list they come from. */
    std::function<void (const juce::String& message)> onMessage = [] (const juce::String&) {};

private:
    void actionListenerCallback (const juce::String& message) override { onMessage (message); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaDirectoryList)
};

} // namespace orvanta
