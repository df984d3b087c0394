#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A text field that shows the newest 64 KiB of a program's output, with the end in view. Message thread only.

    A call that brings nothing new leaves the text, the caret and the scroll position alone, so a timer may make it.
*/
class ConsoleText : public juce::TextEditor
{
public:
    static constexpr size_t capacityInBytes = 64 * 1024;

    ConsoleText (const juce::Font& font, juce::Colour colour);

    /** Takes all the output so far. */
    void setOutput (const juce::String& output);

    /** Takes only what is new. */
    void appendOutput (const juce::String& newOutput);

private:
    juce::String shown;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConsoleText)
};

} // namespace orvanta
