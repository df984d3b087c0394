#pragma once

#include "Widgets/TextWidget.h"

namespace orvanta
{

/** The texteditor widget: a one-line entry whose earlier lines come back with the up and down keys. Return sends a
    change message; the listener then passes currentText to the string channel.
*/
class OrvantaTextEditor : public TextWidget, public juce::ChangeBroadcaster, private juce::KeyListener
{
public:
    explicit OrvantaTextEditor (const OrvantaGUIClass& descriptor);

    using juce::Component::keyPressed;
    using juce::Component::keyStateChanged;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;

    const juce::String channel;

    /** The line last entered with Return. */
    juce::String currentText;

private:
    void enterLine();

    juce::StringArray history;
    int historyIndex = 0;
};

} // namespace orvanta
