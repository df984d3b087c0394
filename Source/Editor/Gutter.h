#pragma once

#include "Editor/CsoundCodeEditorComponenet.h"

namespace orvanta
{

/** The line numbers and breakpoint marks beside an editing component.

    A mark belongs to an instrument, not to a line number, so it stays with the instrument while the text is edited.
*/
class Gutter : public juce::Component
{
public:
    static constexpr int width = 33;

    Gutter();

    /** The component must be replaced before it is deleted, unless the gutter goes first. */
    void follow (const CsoundCodeEditorComponenet& editorToFollow);

    void setBreakpoint (const juce::String& instrumentName, bool isSet);
    void clearBreakpoints();

    /** The numbers, counted from 1, of the lines in view that carry a mark. */
    const std::vector<int>& getMarkedLines() const { return view.markedLines; }

    /** Repaints if anything that is drawn has changed. Cheap enough for every keystroke. */
    void update();

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    struct View
    {
        int firstLine = 1, numLines = 0, lineHeight = 0;
        std::vector<int> markedLines;

        bool operator== (const View&) const = default;
    };

    const CsoundCodeEditorComponenet* editor = nullptr;
    juce::StringArray breakpointInstruments;
    View view;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Gutter)
};

} // namespace orvanta
