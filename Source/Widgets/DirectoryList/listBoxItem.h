#pragma once

#include "Platform/QuietCaret.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** A row of a bank: a table's number and the path of its file. Clicks beside the number reach the row beneath. */
class listBoxItem final : public juce::Component
{
public:
    listBoxItem();

    void show (int tableNumber, const juce::String& path);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    platform::WithQuietCaret<juce::LookAndFeel_V1> numberLook;
    juce::TextEditor editor;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (listBoxItem)
};

} // namespace orvanta
