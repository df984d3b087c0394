/*
 * Brings the panel up to date with what has changed in the instrument. One pass of
 * updateGUIControls takes the collected changes, shows the new values, applies the new properties
 * and then shows what MIDI controllers have moved. Values and properties reach their widgets
 * through member function pointers in the table of widget kinds, so a kind without such a function
 * is passed over. The flag isRestoringState is shared with showComboBoxValue, which loads no
 * snapshot while it is set.
 */
#include "Platform/Numbers.h"
#include "Plugin/MidiControllers.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/SliderWidget.h"

namespace orvanta
{

void OrvantaPluginAudioProcessorEditor::updateGUIControls()
{
    if (instrument.isGuiEnabled())
        return;

    instrument.updateXYAutomations();

    auto changes = instrument.takeWidgetChanges();

    for (const auto& [index, value] : changes.values)
    {
        // The flag holds for this one value and then falls back, so controller moves further down
        // are not taken for a restored state.
        const juce::ScopedValueSetter restoring (isRestoringState, changes.restoresState);
        showValue (index, value);
    }

    applyProperties (changes.interactive, comps);
    applyProperties (changes.layout, layoutComps);
    consoles.update();
    updateRecordButtons();

    for (const auto& [index, value] : applyControllerMoves (instrument))
        showValue (index, value);

    if (paintedAsCompiled != instrument.compiledOk())
        repaint();
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::showValue (int index, float value)
{
    // Entries of comps and compKinds with the same index belong together. The casts in the
    // functions called here rely on that.
    if (juce::isPositiveAndBelow (index, comps.size()))
        if (const auto show = compKinds[(size_t) index]->showValue)
            (this->*show) (index, value);
}

void OrvantaPluginAudioProcessorEditor::showSliderValue (int index, float value)
{
    auto& widget = *static_cast<SliderWidget*> (comps[index]);
    // Without a notification, showing a value does not come back as if the user had moved the
    // slider.
    widget.setValue (value, juce::dontSendNotification);
    noteState (widget.slider);
}

void OrvantaPluginAudioProcessorEditor::showButtonValue (int index, float value)
{
    static_cast<OrvantaButton*> (comps[index])->showTextForValue (value);
}

void OrvantaPluginAudioProcessorEditor::showCheckBoxValue (int index, float value)
{
    // A value that truncates to 0 shows as off: 0.9 is off, 1 and -1 are on.
    static_cast<OrvantaCheckbox*> (comps[index])
        ->button.setToggleState (platform::truncateToInt (value) != 0, juce::dontSendNotification);
}

void OrvantaPluginAudioProcessorEditor::showComboBoxValue (int index, float value)
{
    auto& widget = *static_cast<OrvantaComboBox*> (comps[index]);

    // Whoever chooses a snapshot wants it loaded.
    if (widget.getItemList().listsSnapshots() && ! isRestoringState)
        return widget.setValue (value, juce::sendNotificationSync);

    // The id is compared around the change, so that noteState runs only if another item is really
    // selected.
    const auto shownId = widget.combo.getSelectedId();
    widget.setValue (value, juce::dontSendNotification);

    if (widget.combo.getSelectedId() != shownId)
        noteState (widget.combo);
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::applyProperties (std::vector<WidgetChanges::Properties>& changes,
                                                         const juce::OwnedArray<juce::Component>& widgets)
{
    for (auto& [index, descriptor] : changes)
    {
        // An index outside the array gives a null pointer here, which the test below passes over.
        auto* widget = widgets[index];
        // The kind is looked up from the new descriptor, and the function found gets the plain
        // component, so the update functions check its type by dynamic_cast.
        const auto apply = findKind (descriptor).applyProperties;

        if (widget != nullptr && apply != nullptr)
            (this->*apply) (*widget, descriptor);
    }
}

void OrvantaPluginAudioProcessorEditor::updateWidget (juce::Component& widget, OrvantaGUIClass& descriptor)
{
    if (auto* updatable = dynamic_cast<UpdatableWidget*> (&widget))
    {
        // The widget reads the file from the descriptor, so it is resolved first. A component that
        // is no UpdatableWidget is left alone, placement included.
        resolveFile (descriptor);
        updatable->applyProperties (descriptor);
        updatePlacement (widget, descriptor);
    }
}

void OrvantaPluginAudioProcessorEditor::updateComboBox (juce::Component& widget, OrvantaGUIClass& descriptor)
{
    // The update may replace the list, so the items are published after it.
    updateWidget (widget, descriptor);

    if (const auto* box = dynamic_cast<OrvantaComboBox*> (&widget))
        publishItems (*box);
}

} // namespace orvanta
