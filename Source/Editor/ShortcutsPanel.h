#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Edits the stored keyboard-shortcut texts, one row each, and stores them again when it is deleted.
    The texts do not change what the keys do. With nothing stored it is empty.
*/
class ShortcutsPanel : public juce::PropertyPanel
{
public:
    ShortcutsPanel();
    ~ShortcutsPanel() override;

    /** Opens a dialog that owns a new panel, and returns at once. */
    static void showInDialog();

    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::XmlElement> xmlData;
    juce::Array<juce::Value> values;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ShortcutsPanel)
};

} // namespace orvanta
