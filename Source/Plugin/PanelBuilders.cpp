/*
 * Turns each descriptor into a widget. InsertGUIControls looks the type up in a fixed table and
 * calls the insert function found there, and the widget ends up in comps if it is interactive or
 * in layoutComps if it is not. A widget's place in its array is the index by which the editor
 * later finds its descriptor, so each descriptor must fill exactly one place, even when it makes
 * nothing visible. Interactive descriptors also add their table entry to compKinds, which runs
 * parallel to comps.
 */
#include "Language/OrvantaUtils.h"
#include "Plugin/InitialText.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaLabel.h"
#include "Widgets/OrvantaLine.h"
#include "Widgets/OrvantaNumberBox.h"
#include "Widgets/OrvantaSlider.h"
#include "Widgets/OrvantaTextEditor.h"
#include "Widgets/OrvantaTextbox.h"
#include "Widgets/PanelKeyboard.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace orvanta
{
namespace
{

// Decides which of the two arrays a widget joins. Each array counts its own indices from 0, so an
// index means nothing without knowing which one it belongs to.
bool isInteractive (const OrvantaGUIClass& descriptor)
{
    return descriptor.getStringProp (OrvantaIDs::basetype) == OrvantaIDs::interactive;
}

/** The key to start a keyboard on: the white key below the lowest one asked for, which then lies whole beside the
    left scroll arrow with its label. The arrow covers most of the first key.
*/
int getKeyUnderScrollArrow (int lowestShown)
{
    // Keeps the request within the MIDI notes 0 to 127, so the steps below start from a real key.
    auto key = juce::jlimit (0, 127, lowestShown);

    // A black key first moves to the white one below it: 61 becomes 60, and the next step then
    // takes it to 59.
    while (key > 0 && juce::MidiMessage::isMidiNoteBlack (key))
        --key;

    // Moves down at least one key and on past a black one: 60 gives 59, while 62 passes 61 and
    // gives 60. Note 0 is white, so the loop cannot run below it, and a request for 0 stays at 0.
    if (key > 0)
        do
            --key;
        while (juce::MidiMessage::isMidiNoteBlack (key));

    return key;
}

} // namespace

// Returns a reference to static data, which is why InsertGUIControls can keep its address in
// compKinds.
auto OrvantaPluginAudioProcessorEditor::findKind (const OrvantaGUIClass& descriptor) -> const WidgetKind&
{
    static constexpr WidgetKind unknown { "" };

    // After the type come the function that builds the widget, the one that applies a changed
    // descriptor to it, and the one that shows a parameter's value. A null or omitted entry means
    // that the kind has no such step, so test for null before calling one.
    static constexpr WidgetKind kinds[] = {
        { "hslider", &Editor::InsertSlider, &Editor::updateWidget, &Editor::showSliderValue },
        { "vslider", &Editor::InsertSlider, &Editor::updateWidget, &Editor::showSliderValue },
        { "rslider", &Editor::InsertSlider, &Editor::updateWidget, &Editor::showSliderValue },
        { "numberbox", &Editor::InsertNumberBox, nullptr, &Editor::showSliderValue },
        { "button", &Editor::InsertButton, &Editor::updateWidget, &Editor::showButtonValue },
        { "checkbox", &Editor::InsertCheckBox, &Editor::updateWidget, &Editor::showCheckBoxValue },
        { "combobox", &Editor::InsertComboBox, &Editor::updateComboBox, &Editor::showComboBoxValue },
        { "xypad", &Editor::InsertXYPad, &Editor::updatePlacement, &Editor::showXYPadValue },

        { "form", &Editor::SetupWindow },
        { "groupbox", &Editor::InsertGroupBox, &Editor::updateGroupBox },
        { "image", &Editor::InsertImage, &Editor::updateWidget },
        { "label", &Editor::InsertLabel, &Editor::updateWidget },
        { "line", &Editor::InsertLineSeparator },
        { "keyboard", &Editor::InsertMIDIKeyboard },
        { "popupmenu", &Editor::InsertPopupMenu },
        { "csoundoutput", &Editor::InsertCsoundOutput, &Editor::updateWidget },
        { "textbox", &Editor::InsertTextbox, &Editor::updateWidget },
        { "texteditor", &Editor::InsertTextEditor },
        { "table", &Editor::InsertTable, &Editor::updateTableWidget },
        { "directorylist", &Editor::InsertDirectoryList },
        { "gentable", &Editor::InsertGenTable, &Editor::updateGenTable },
        { "soundfiler", &Editor::InsertSoundfiler, &Editor::updateSoundfiler },
        { "infobutton", &Editor::InsertInfoButton },
        { "filebutton", &Editor::InsertFileButton },
        { "recordbutton", &Editor::InsertRecordButton },
        { "snapshot", &Editor::InsertSnapshot },
    };

    const auto type = descriptor.getStringProp (OrvantaIDs::type);
    // The match is exact, including case. A type that is not in the table yields the unknown
    // entry, not an error.
    const auto kind = std::ranges::find_if (kinds, [&] (const auto& candidate) { return type == candidate.type; });
    return kind != std::end (kinds) ? *kind : unknown;
}

// The descriptor is taken by value because insert functions write to it, for example to replace a
// relative path with a full one.
void OrvantaPluginAudioProcessorEditor::InsertGUIControls (OrvantaGUIClass descriptor)
{
    const auto& kind = findKind (descriptor);
    const auto numWidgets = comps.size() + layoutComps.size();

    // Added before the insert function runs, so the entry for the new index is already there if
    // building the widget leads to a call that shows its value.
    if (isInteractive (descriptor))
        compKinds.push_back (&kind);

    if (kind.insert != nullptr)
        (this->*kind.insert) (descriptor);

    // If the insert function listed nothing, an empty component takes the place. Without it, a
    // "snapshot" line after three layout widgets would leave index 3 to the next widget, and each
    // later one would read the descriptor before its own.
    if (comps.size() + layoutComps.size() == numWidgets)
        list (std::make_unique<juce::Component>(), descriptor);
}

// Takes ownership of the widget and marks it with its index and line number. getIndexOf and
// findDescriptor depend on both marks.
void OrvantaPluginAudioProcessorEditor::list (std::unique_ptr<juce::Component> widget,
                                              const OrvantaGUIClass& descriptor)
{
    auto& widgets = isInteractive (descriptor) ? comps : layoutComps;

    // The size before adding is the index the widget is about to get: 0 for the first, 1 for the
    // second.
    widget->getProperties().set (OrvantaIDs::index, widgets.size());
    widget->getProperties().set (OrvantaIDs::lineNumber, descriptor.getIntProp (OrvantaIDs::lineNumber));
    widgets.add (std::move (widget));
}

//==============================================================================
template <typename Widget>
void OrvantaPluginAudioProcessorEditor::addSliderWidget (const OrvantaGUIClass& descriptor)
{
    // The state is noted before the editor starts to listen, so sliderValueChanged ignores a
    // notification that carries only the value the slider was built with.
    auto& widget = add<Widget> (descriptor, descriptor);
    noteState (widget.slider);
    widget.slider.addListener (this);

    // The instrument must hear the value that the slider shows, if its line gives one outside the range.
    showSliderValue (getIndexOf (widget), descriptor.getNumProp (OrvantaIDs::value));
}

void OrvantaPluginAudioProcessorEditor::InsertSlider (OrvantaGUIClass& descriptor)
{
    addSliderWidget<OrvantaSlider> (descriptor);
}

void OrvantaPluginAudioProcessorEditor::InsertNumberBox (OrvantaGUIClass& descriptor)
{
    addSliderWidget<OrvantaNumberBox> (descriptor);
}

void OrvantaPluginAudioProcessorEditor::InsertButton (OrvantaGUIClass& descriptor)
{
    add<OrvantaButton> (descriptor, descriptor).button.addListener (this);
}

void OrvantaPluginAudioProcessorEditor::InsertCheckBox (OrvantaGUIClass& descriptor)
{
    add<OrvantaCheckbox> (descriptor, descriptor).button.addListener (this);
}

void OrvantaPluginAudioProcessorEditor::InsertComboBox (OrvantaGUIClass& descriptor)
{
    // Must come before the box is made, since the box is built from this descriptor.
    descriptor.setStringProp (OrvantaIDs::workingdir, getListedFolder (descriptor).getFullPathName());

    auto& widget = add<OrvantaComboBox> (descriptor, descriptor);
    widget.combo.addListener (this);
    publishItems (widget);

    // The box will announce its first choice, which sends its text or loads its snapshot. A plugin's panel comes and
    // goes while the instrument plays, and must change nothing by that.
    const bool firstChoiceIsNews = widget.getItemList().listsSnapshots()
                                   || descriptor.getStringProp (OrvantaIDs::channeltype) == OrvantaIDs::stringchannel;

    // Noting the state makes comboBoxChanged treat the coming announcement as no change. If it is
    // not noted, the first announcement differs from the missing state and goes through to the
    // instrument.
    if (instrument.isGuest() || ! firstChoiceIsNews)
        noteState (widget.combo);
}

void OrvantaPluginAudioProcessorEditor::InsertLabel (OrvantaGUIClass& descriptor)
{
    add<OrvantaLabel> (descriptor, descriptor);
}

void OrvantaPluginAudioProcessorEditor::InsertLineSeparator (OrvantaGUIClass& descriptor)
{
    add<OrvantaLine> (descriptor, descriptor.getStringProp (OrvantaIDs::colour));
}

void OrvantaPluginAudioProcessorEditor::InsertCsoundOutput (OrvantaGUIClass& descriptor)
{
    // Uses the same widget as a textbox, but resolves no file and adds the editor to consoles.
    consoles.add (add<OrvantaTextbox> (descriptor, descriptor).editor);
}

void OrvantaPluginAudioProcessorEditor::InsertTextbox (OrvantaGUIClass& descriptor)
{
    // The path has to be full before the widget is built from the descriptor.
    resolveFile (descriptor);
    add<OrvantaTextbox> (descriptor, descriptor).editor.setLookAndFeel (&panelLook);
}

void OrvantaPluginAudioProcessorEditor::InsertTextEditor (OrvantaGUIClass& descriptor)
{
    auto& widget = add<OrvantaTextEditor> (descriptor, descriptor);
    widget.editor.setLookAndFeel (&panelLook);
    // The editor listens to the widget itself here, not to an inner control as with sliders and
    // buttons.
    widget.addChangeListener (this);

    // A plugin has sent its text when it was loaded, and the user may have entered another since.
    if (! instrument.isGuest())
        sendInitialText (instrument, descriptor);
    else if (const auto entered = instrument.getStringChannel (widget.channel); entered.isNotEmpty())
        widget.editor.setText (entered, false);
}

void OrvantaPluginAudioProcessorEditor::InsertMIDIKeyboard (OrvantaGUIClass& descriptor)
{
    // The keyboard works on the instrument's own keyboardState, so keys played on the panel and
    // notes held there are one shared state.
    auto& keyboard = add<PanelKeyboard> (descriptor, instrument.keyboardState, PanelKeyboard::horizontalKeyboard);
    keyboard.setName ("midiKeyboard");
    keyboard.setLowestVisibleKey (getKeyUnderScrollArrow (descriptor.getIntProp (OrvantaIDs::value)));
    keyboard.setAlwaysOnTop (true);
}

void OrvantaPluginAudioProcessorEditor::InsertSnapshot (OrvantaGUIClass&)
{
    // Lists no widget, so InsertGUIControls fills the place with an empty component.
    OrvantaUtils::showMessageLater (
        "Snapshot has been deprecated. Please use a filebutton and a combobox instead. See docs", &panelLook);
}

} // namespace orvanta
