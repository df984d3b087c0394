#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** How a field of the properties dialog reports to its row. */
struct FieldListener
{
    virtual ~FieldListener() = default;

    virtual void valueEdited (const juce::var& newValue) = 0;

    /** Asks for every edit in the dialog to be written. */
    virtual void commit() = 0;
};

/** A property's value as its field shows it: one text for each element of a list. */
juce::StringArray toFieldTexts (const juce::var& value);

/** A field to type in. Escape commits, and the arrow keys go to the fields above and below. */
class TextField final : public juce::TextEditor
{
public:
    explicit TextField (const juce::String& text, bool multiLine = false);

    std::function<void (const juce::String&)> onEdit;
    std::function<void()> onCommit;

    bool keyPressed (const juce::KeyPress&) override;

private:
    void reportEdit();

    juce::String reportedText;
};

} // namespace orvanta
