#pragma once

#include "Designer/Properties/ControlProperty.h"
#include "LookAndFeel/OrvantaLookAndFeelBasic.h"

namespace orvanta
{

/** The small window that shows one widget's properties for editing. It needs no display until it is shown.
    Message thread only.
*/
class OrvantaPropertiesDialog final : public juce::DocumentWindow
{
public:
    OrvantaPropertiesDialog();
    ~OrvantaPropertiesDialog() override;

    /** Replaces the rows. Not to be called from onCommit, for which one of them is waiting. */
    void refill (const juce::NamedValueSet& properties);

    /** Whether the property has a row of its own. The parser works the others out, or they are not for editing. */
    static bool showsRow (const juce::Identifier& property);

    /** Brings it to the front with the keyboard focus, all of it on the screen and above other windows. */
    void show();

    /** Receives the properties that have been edited since the last commit, if there are any. If it returns false,
        they come again with the next.
    */
    std::function<bool (const juce::NamedValueSet& editedValues)> onCommit;

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void closeButtonPressed() override { setVisible (false); }

private:
    void commit();

    OrvantaLookAndFeelBasic plainLook;
    bool hasBeenShown = false;
    juce::PropertyPanel panel;

    /** Owned by the panel. */
    juce::Array<juce::PropertyComponent*> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaPropertiesDialog)
};

} // namespace orvanta
