#pragma once

#include "Editor/FlatButton.h"

namespace orvanta
{

/** The find-and-replace strip. It searches nothing itself: its owner sets the three callbacks. */
class SearchReplaceComp : public juce::Component
{
public:
    SearchReplaceComp();

    /** Fills the search field and gives it the keyboard. */
    void startSearch (const juce::String& text);

    std::function<void (const juce::String& search)> onFind;
    std::function<void (const juce::String&search, const juce::String&replacement)> onReplaceOnce, onReplaceAll;

    void paint (juce::Graphics& g) override;

private:
    void place (juce::Component& child, const juce::String& name, int x, int width);

    juce::TextEditor searchEditor, replaceEditor;
    FlatButton searchButton, replaceOnceButton, replaceAllButton;
    juce::Label findLabel { {}, "Find:" }, replaceLabel { {}, "Replace with:" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SearchReplaceComp)
};

} // namespace orvanta
