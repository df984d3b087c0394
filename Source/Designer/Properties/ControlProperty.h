#pragma once

#include "Designer/Properties/TextField.h"

namespace orvanta
{

/** One row of the properties dialog: a property's name, and the kind of field that suits it. */
class ControlProperty final : public juce::PropertyComponent, private FieldListener
{
public:
    static constexpr int rowHeight = 22;

    ControlProperty (const juce::String& name, const juce::var& value, std::function<void()> onCommit);

    /** The value, if it has been edited since the edit was last forgotten. */
    const std::optional<juce::var>& getEdit() const { return edit; }
    void forgetEdit() { edit.reset(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void refresh() override {}

private:
    std::unique_ptr<juce::Component> makeField (const juce::var& value);
    void valueEdited (const juce::var& newValue) override { edit = newValue; }
    void commit() override { onCommit(); }

    const std::function<void()> onCommit;
    std::optional<juce::var> edit;
    const std::unique_ptr<juce::Component> field;
};

} // namespace orvanta
