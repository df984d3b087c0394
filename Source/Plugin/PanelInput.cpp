/*
 * Takes what the user does to keys, sliders, buttons and combo boxes and passes it to the
 * instrument as action messages or parameter changes. Listeners receive the inner control, whose
 * parent component is the widget that carries the index and line number. The last state seen is
 * stored on the control itself, so a notification that brings nothing new can be dropped. Before a
 * parameter is set, findDescriptor checks that the index still belongs to the widget.
 */
#include "Host/ActionMessages.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Plugin/Snapshot.h"

namespace orvanta
{
namespace
{

// Holds the value of a slider, the id and text of a combo box, or whether a button is down.
const juce::Identifier notedState { "notedState" };

/** On a snapshot list: the item whose values were last applied. */
const juce::Identifier appliedSnapshot { "appliedSnapshot" };

// Only the type "button" can be momentary. A checkbox counts as latched whatever its property
// says.
bool isMomentary (const OrvantaGUIClass& descriptor)
{
    return descriptor.getStringProp (OrvantaIDs::type) == OrvantaIDs::button
           && descriptor.getNumProp (OrvantaIDs::latched) == 0;
}

} // namespace

bool OrvantaPluginAudioProcessorEditor::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // The texts must match the form in which JUCE describes a key press, spaces and capital letter
    // included.
    static constexpr std::pair<const char*, const char*> shortcuts[] = {
        { "ctrl + B", ActionMessages::updateInstrument }, { "ctrl + O", ActionMessages::openInstrument },
        { "ctrl + U", ActionMessages::updateGui },        { "ctrl + M", ActionMessages::suspendAudio },
        { "ctrl + E", ActionMessages::toggleEdit },
    };

    for (const auto& [description, message] : shortcuts)
        if (key.getTextDescription() == description)
            instrument.sendActionMessage (message);

    return true;
}

void OrvantaPluginAudioProcessorEditor::sliderValueChanged (juce::Slider* slider)
{
    const auto& widget = *slider->getParentComponent();

    // The state is noted first, so it is up to date even when no descriptor is found.
    if (! noteState (*slider) || ! findDescriptor (widget))
        return;

    const auto index = getIndexOf (widget);
    // The change is enclosed in a gesture, so that a host recording automation sees where it
    // begins and ends.
    instrument.beginParameterChangeGesture (index);
    instrument.setParameterNotifyingHost (index, (float) slider->getValue());
    instrument.endParameterChangeGesture (index);
}

void OrvantaPluginAudioProcessorEditor::buttonStateChanged (juce::Button* button)
{
    // A momentary button toggles on its way down and again on its way up, however it is let go.
    if (button->isDown() == (bool) button->getProperties()[notedState])
        return;

    // Before the first press the property is missing and reads as false, the same as not down.
    // From 0, pressing then sets the parameter to 1 and letting go sets it back to 0.
    button->getProperties().set (notedState, button->isDown());

    if (const auto descriptor = findDescriptor (*button->getParentComponent()); descriptor && isMomentary (*descriptor))
        toggleButton (*button);
}

void OrvantaPluginAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    const auto& widget = *button->getParentComponent();
    const auto descriptor = findDescriptor (widget);

    // Momentary buttons were already handled in buttonStateChanged. Toggling them here too would
    // add a third change to each click.
    if (! descriptor || isMomentary (*descriptor) || instrument.isGuiEnabled())
        return;

    // A ToggleButton has already flipped its own state when the click arrives, so that state is
    // sent. Other buttons take their new value from the parameter.
    if (dynamic_cast<juce::ToggleButton*> (button) != nullptr)
        instrument.setParameterNotifyingHost (getIndexOf (widget), button->getToggleState() ? 1.0f : 0.0f);
    else
        toggleButton (*button);
}

void OrvantaPluginAudioProcessorEditor::toggleButton (juce::Button& button)
{
    const auto index = getIndexOf (*button.getParentComponent());
    // Any value other than 0 counts as on, so 1 goes to 0 and 0 goes to 1.
    const auto value = instrument.getParameter (index) == 0 ? 1.0f : 0.0f;

    instrument.setParameterNotifyingHost (index, value);
    showButtonValue (index, value);
}

void OrvantaPluginAudioProcessorEditor::comboBoxChanged (juce::ComboBox* box)
{
    const auto& widget = *box->getParentComponent();
    const auto descriptor = findDescriptor (widget);

    // A plugin's panel shows at first the snapshot that its instrument had, and has applied none itself.
    const auto shownBefore = box->getProperties()[notedState].toString().getIntValue();

    // The noted text has the form "3 name", from which the number 3 was read above. That had to
    // happen first, because noteState overwrites it here.
    if (! noteState (*box) || ! descriptor)
        return;

    if (isSnapshotWidget (*descriptor))
    {
        // A refused snapshot changes nothing: the box goes on naming the one whose values stand, if any.
        if (! snapshot::load (instrument, getIndexOf (widget), box->getSelectedId()))
        {
            // Goes back to the snapshot last applied by this box, or else to the one shown before
            // the change. With neither, the id is 0 and nothing is selected.
            box->setSelectedId (box->getProperties().getWithDefault (appliedSnapshot, shownBefore),
                                juce::dontSendNotification);
            // Notes the restored choice. Otherwise the refused one would stay noted, and choosing
            // it again would look like no change.
            noteState (*box);
            return;
        }

        box->getProperties().set (appliedSnapshot, box->getSelectedId());
    }

    instrument.setParameterNotifyingHost (getIndexOf (widget), (float) box->getSelectedId());
}

//==============================================================================
int OrvantaPluginAudioProcessorEditor::getIndexOf (const juce::Component& widget)
{
    // Gives -1 for a component that list() never marked.
    return widget.getProperties().getWithDefault (OrvantaIDs::index, -1);
}

std::optional<OrvantaGUIClass> OrvantaPluginAudioProcessorEditor::findDescriptor (const juce::Component& widget) const
{
    // The index alone is not enough, since another descriptor may stand at it by now. If the line
    // number differs the result is empty, and callers leave the instrument alone.
    auto descriptor = instrument.getInteractiveDescriptor (getIndexOf (widget));

    // By line, not by name: the instrument can rename a descriptor through its identifier channel.
    if (descriptor.getIntProp (OrvantaIDs::lineNumber) != (int) widget.getProperties()[OrvantaIDs::lineNumber])
        return {};

    return descriptor;
}

bool OrvantaPluginAudioProcessorEditor::noteState (juce::Slider& slider)
{
    // The set() call returns true only if the stored value changed, and callers use that as their
    // test for news.
    return slider.getProperties().set (notedState, slider.getValue());
}

bool OrvantaPluginAudioProcessorEditor::noteState (juce::ComboBox& box)
{
    // The text is noted with the id because a reread file list can put another file at the same
    // number: "2 b" and "2 a" are different states.
    return box.getProperties().set (notedState, juce::String (box.getSelectedId()) + " " + box.getText());
}

} // namespace orvanta
