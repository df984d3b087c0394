#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** The opcode help strip: two texts on one line. */
class HelpComp : public juce::Component
{
public:
    HelpComp();

    void setTexts (const juce::String& left, const juce::String& right);
    const juce::String& getLeftText() const { return leftText; }

    void paint (juce::Graphics& g) override;

private:
    juce::String leftText, rightText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpComp)
};

} // namespace orvanta
