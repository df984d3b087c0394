#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** The instrument's text as its author is editing it. The source editor provides it; the panel and the designer
    reach it through the processor. Message thread only.
*/
class InstrumentText
{
public:
    virtual ~InstrumentText() = default;

    virtual juce::String getAllText() const = 0;
    virtual void setAllText (const juce::String& text) = 0;

    /** Writes the text into its file as saving it in the source editor does, in the file's own encoding unless the
        user agrees to another. A failure, or a No, leaves the file as it was, and its text is fit to show.
    */
    [[nodiscard]] virtual juce::Result saveInstrument (const juce::File& file) = 0;

    /** False for an untitled text, or another instrument's: such a text must never be written to that file. */
    virtual bool belongsTo (const juce::File&) const { return true; }

    /** Selects the first occurrence of the text. */
    virtual void highlightLine (const juce::String& text) = 0;
};

} // namespace orvanta
