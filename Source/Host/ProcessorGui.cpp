// The processor's descriptors, and the panel and the XY automations that are built from them.

#include "Host/OrvantaPluginAudioProcessor.h"

#include "Host/Performance.h"
#include "Host/Utf8.h"
#include "Language/OrvantaUtils.h"
#include "Platform/Files.h"

namespace orvanta
{
namespace
{

using List = WidgetStore::List;

// The preference is read only for a processor that is not a guest, so a guest never counts as
// using the external editor.
bool usesExternalEditor (const OrvantaPluginAudioProcessor& processor)
{
    return ! processor.isGuest() && OrvantaUtils::getPreference (appProperties.get(), SettingKeys::externalEditor) != 0;
}

} // namespace

// With rebuild, the text is parsed on its own and replaces all widgets. Without it, the text is an
// addition, parsed with the context of earlier sections and appended to what is there.
void OrvantaPluginAudioProcessor::createGUI (const juce::String& text, bool rebuild)
{
    // A copy, because the section takes it over by move. The stored context changes only once
    // adoptSection() has taken the new widgets.
    GuiContext context;

    if (! rebuild)
    {
        if (guiContext != nullptr)
            context = *guiContext;

        context.usedNames = widgets->getNames();
        context.instrumentLines = juce::StringArray::fromLines (getInstrumentText());
    }

    const GuiSection section (text, std::move (context));

    if (rebuild)
    {
        // This comes before adoptSection(), which numbers the new XY automations from 0 and would
        // otherwise mix them with the old ones.
        clearPanel();
        textOfLastRebuild = text;
    }

    adoptSection (section, rebuild);
    fillPanel (section, rebuild);
}

// Parses before taking the lock, then swaps the instrument as one step: whoever calls
// betweenKCycles() meanwhile waits until the new Csound is compiled. The calls inside take the
// same lock again, which JUCE's critical sections allow.
void OrvantaPluginAudioProcessor::reloadInstrument (const juce::File& file)
{
    const auto text = platform::loadTextFile (file);
    const GuiSection section (text);
    clearPanel();

    {
        const juce::ScopedLock compiling (performance->getCompileLock());
        performance->stop();
        // Must precede adoptSection(), which builds the widgets with this file's directory.
        setCsdFile (file);
        adoptSection (section, true);
        // The store already holds the new widgets here, so Csound is compiled with their values
        // and not with those of the old instrument.
        compile (text, widgets->getChannelValues());
    }

    // The text just loaded is also what setGuiEnabled() later compares the file with to notice a
    // change from elsewhere.
    fileTextBeforeEditing = textOfLastRebuild = text;
    fillPanel (section, true);
}

void OrvantaPluginAudioProcessor::clearPanel()
{
    if (panel != nullptr)
        panel->clearWidgets();

    // Emptying the list also stops the automation timer.
    removeXYAutomations ([] (int) { return true; });
}

void OrvantaPluginAudioProcessor::adoptSection (const GuiSection& section, bool rebuild)
{
    // Built before the engine's lock is taken, so that only the swap itself keeps the audio
    // waiting.
    WidgetStore::Widgets newWidgets (section, getCsdFile().getParentDirectory());
    // The count must be read before the widgets are appended. With 5 interactive descriptors in
    // the store, the new section's first one gets index 5.
    addXYAutomations (section, rebuild ? 0 : getNumInteractiveDescriptors());

    // The first k-cycle has already run on these very values. What it made of them must not be undone.
    const bool isSeeded = std::exchange (initialChannels, {}) == newWidgets.getChannelValues();

    performance->betweenKCycles (
        [&] (CsoundEngine* engine)
        {
            if (rebuild)
                widgets->replace (newWidgets);
            else
                widgets->append (newWidgets);

            // Without an engine the store alone is changed; reloadInstrument() hands its values to
            // compile() afterwards.
            if (engine == nullptr)
                return;

            // The exchange above empties initialChannels, so values given in advance spare this
            // step for one adoption only.
            if (! isSeeded)
                engine->setChannels (widgets->getChannelValues());

            widgets->connect (*engine);
        });

    // The next createGUI() without rebuild carries on from this context.
    guiContext = std::make_unique<GuiContext> (section.context);
    // Once a section has asked for it, a later one does not switch it off here.
    useGenericEditor = useGenericEditor || section.asksForGenericEditor;

    if (section.pluginName)
        setPluginName (*section.pluginName);

    if (section.guiRefreshRate)
        performance->setGuiRefreshRate (*section.guiRefreshRate);

    // The pads were added above, so the list already includes this section's. A section that gives
    // no period leaves the timer as it is.
    if (section.timerPeriod && ! xyAutomations.empty())
        startTimer (automationTimer, *section.timerPeriod);

    for (const auto& channel : section.context.osc.channels)
        console->log (bytesOf (channel));

    // Called even if the setup is unchanged, as the link then forgets what it sent and sends the
    // values other than 0 again. An empty address ends the link.
    performance->setOscSetup (section.context.osc);
}

void OrvantaPluginAudioProcessor::fillPanel (const GuiSection& section, bool rebuild)
{
    // Sent before the check for a panel, so that listeners hear of the new widgets without one
    // too.
    sendChangeMessage();

    if (panel == nullptr)
        return;

    for (const auto* descriptors : { &section.layout, &section.interactive })
        for (const auto& descriptor : *descriptors)
            panel->InsertGUIControls (descriptor);

    // An addition leaves the panel's edit mode alone; only a rebuilt panel is given the current
    // one.
    if (rebuild && ! usesExternalEditor (*this))
        panel->setEditMode (guiEnabled);
}

// Any kind other than interactive is taken as layout.
void OrvantaPluginAudioProcessor::removeGUIComponent (int index, const juce::String& kind)
{
    const auto list = kind == OrvantaIDs::interactive ? List::interactive : List::layout;

    if (list == List::interactive && juce::isPositiveAndBelow (index, widgets->size (list)))
    {
        // A pad owns two neighbouring parameters, X and then Y, and loses its automation with
        // either. One at index 4 goes when 4 or 5 is removed.
        removeXYAutomations ([index] (int xIndex) { return index == xIndex || index == xIndex + 1; });

        // Later parameters move down by one. If 2 is removed, a pad at 4 and 5 is now at 3 and 4.
        for (const auto& automation : xyAutomations)
            if (automation->parameterIndex > index)
                --automation->parameterIndex;
    }

    // Removing and connecting again are one step, so no exchange runs with the engine still
    // connected to the old list.
    performance->betweenKCycles (
        [&] (CsoundEngine* engine)
        {
            widgets->remove (list, index);

            if (engine != nullptr)
                widgets->connect (*engine);
        });

    if (panel != nullptr)
        panel->updateLayoutEditorFrames();
}

juce::String OrvantaPluginAudioProcessor::getInstrumentText() const
{
    // An open editor comes first, as it may hold changes that are not in the file yet.
    return codeEditor != nullptr ? codeEditor->getAllText() : platform::loadTextFile (getCsdFile());
}

juce::Result OrvantaPluginAudioProcessor::setGuiEnabled (bool shouldEdit)
{
    // Asking for the mode that is already set does nothing, so the text remembered on entering is
    // not overwritten.
    if (guiEnabled.exchange (shouldEdit) == shouldEdit)
        return juce::Result::ok();

    // Leaving the edit mode does not release a performance that is also muted.
    performance->setHeld (muted || guiEnabled);

    const auto file = getCsdFile();
    const auto fileText = platform::loadTextFile (file);

    if (shouldEdit)
        fileTextBeforeEditing = fileText;

    // Only leaving the edit mode can write to the file, and only with a panel, an editor and the
    // external editor in use.
    if (shouldEdit || panel == nullptr || codeEditor == nullptr || ! usesExternalEditor (*this))
        return juce::Result::ok();

    const auto editedText = codeEditor->getAllText();

    // An editor that shows another file must not be saved over this one.
    if (editedText == fileText || ! codeEditor->belongsTo (file))
        return juce::Result::ok();

    // The file must still read as it did when editing began. The mode has been left by now, so a
    // failure concerns only the saving.
    if (fileText != fileTextBeforeEditing)
        return juce::Result::fail (file.getFileName().quoted()
                                   + " was changed by another program, so the panel's changes were not written to it.");

    return codeEditor->saveInstrument (file);
}

//==============================================================================
int OrvantaPluginAudioProcessor::getNumLayoutDescriptors() const
{
    return widgets->size (List::layout);
}

int OrvantaPluginAudioProcessor::getNumInteractiveDescriptors() const
{
    return widgets->size (List::interactive);
}

OrvantaGUIClass OrvantaPluginAudioProcessor::getLayoutDescriptor (int index) const
{
    return widgets->getDescriptor (List::layout, index);
}

OrvantaGUIClass OrvantaPluginAudioProcessor::getInteractiveDescriptor (int index) const
{
    return widgets->getDescriptor (List::interactive, index);
}

WidgetChanges OrvantaPluginAudioProcessor::takeWidgetChanges()
{
    return widgets->takeChanges();
}

void OrvantaPluginAudioProcessor::setComboBoxItems (int index, const juce::StringArray& items)
{
    widgets->setItems (index, items);
}

juce::StringArray OrvantaPluginAudioProcessor::getComboBoxItems (int index) const
{
    return widgets->getItems (index);
}

//==============================================================================
void OrvantaPluginAudioProcessor::addXYAutomations (const GuiSection& section, int firstIndex)
{
    for (size_t i = 0; i < section.interactive.size(); ++i)
    {
        const auto& pad = section.interactive[i];

        // Only the X half creates an automation; the Y half is taken to be the next descriptor.
        if (pad.getStringProp (OrvantaIDs::xychannel) != "X")
            continue;

        auto& automation = *xyAutomations.emplace_back (std::make_shared<XYPadAutomation>());
        // The position in the section is offset by the widgets before it: the descriptor at 1 of a
        // section appended after 5 gets index 6.
        automation.parameterIndex = firstIndex + (int) i;
        automation.setMinMaxValues (pad.getNumProp (OrvantaIDs::minx), pad.getNumProp (OrvantaIDs::maxx),
                                    pad.getNumProp (OrvantaIDs::miny), pad.getNumProp (OrvantaIDs::maxy));
        automation.addChangeListener (this);
    }
}

// The function is given the index of each automation's X parameter.
void OrvantaPluginAudioProcessor::removeXYAutomations (const std::function<bool (int)>& isGone)
{
    std::erase_if (xyAutomations,
                   [&] (const std::shared_ptr<XYPadAutomation>& automation)
                   {
                       if (! isGone (automation->parameterIndex))
                           return false;

                       // A caller of getXYAutomation() may still share the automation, so it is
                       // cancelled and disconnected, not just dropped from the list.
                       automation->cancelAutomation();
                       automation->removeChangeListener (this);
                       return true;
                   });

    if (xyAutomations.empty())
        stopTimer (automationTimer);
}

// Either parameter of a pad finds its automation; an index that belongs to no pad gives null.
std::shared_ptr<XYPadAutomation> OrvantaPluginAudioProcessor::getXYAutomation (int parameterIndex) const
{
    for (const auto& automation : xyAutomations)
        if (parameterIndex == automation->parameterIndex || parameterIndex == automation->parameterIndex + 1)
            return automation;

    return {};
}

void OrvantaPluginAudioProcessor::updateXYAutomations()
{
    for (const auto& automation : xyAutomations)
        automation->update();
}

void OrvantaPluginAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (const auto* automation = dynamic_cast<XYPadAutomation*> (source))
    {
        // The index is read afresh for each change, as removeGUIComponent() may have lowered it.
        setParameterNotifyingHost (automation->parameterIndex, automation->getXValue());
        setParameterNotifyingHost (automation->parameterIndex + 1, automation->getYValue());
    }
}

} // namespace orvanta
