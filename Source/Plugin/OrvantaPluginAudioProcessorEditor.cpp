/*
 * Builds the panel from the processor's descriptors, draws its background and ties it to the
 * processor. The widgets sit on mainPanel, which lies in viewportComponent, which the viewport
 * scrolls. Change messages from the processor and from some widgets meet in
 * changeListenerCallback(), which tells them apart by their sender. The form's size, colours and
 * author text are kept as members, from which painting and scrolling work.
 */
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"

#include "Language/BinaryData.h"
#include "Language/OrvantaUtils.h"
#include "LookAndFeel/Palette.h"
#include "Plugin/EditMode.h"
#include "Plugin/OrvantaGenericAudioProcessorEditor.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaTextEditor.h"
#include "Widgets/Table/Table.h"

namespace orvanta
{

OrvantaPluginAudioProcessorEditor::OrvantaPluginAudioProcessorEditor (OrvantaPluginAudioProcessor& toShow)
    : AudioProcessorEditor (toShow),
      instrument (toShow)
{
    setLookAndFeel (&panelLook);

    // A click on the bare panel falls through to this component; the others it hears as a listener.
    mainPanel.addKeyListener (this);
    viewportComponent.setInterceptsMouseClicks (false, true);
    viewportComponent.addAndMakeVisible (mainPanel);
    viewport.setViewedComponent (&viewportComponent, false);
    viewport.setWantsKeyboardFocus (false);
    viewport.addMouseListener (this, true);
    addAndMakeVisible (viewport);

    // Starting sizes, which SetupWindow() replaces with the form's. The panel comes first because
    // setSize() leads to resized(), which compares the two.
    mainPanel.setSize (400, 400);
    setSize (400, 400);

    for (int i = 0; i < instrument.getNumLayoutDescriptors(); ++i)
        Editor::InsertGUIControls (instrument.getLayoutDescriptor (i));

    for (int i = 0; i < instrument.getNumInteractiveDescriptors(); ++i)
        Editor::InsertGUIControls (instrument.getInteractiveDescriptor (i));

    // Done only now, so that the processor does not reach the panel before its widgets exist.
    instrument.setPanel (this);
    instrument.addChangeListener (this);

    if (instrument.isGuiEnabled())
        Editor::setEditMode (true);
}

OrvantaPluginAudioProcessorEditor::~OrvantaPluginAudioProcessorEditor()
{
    // The processor lets go of the panel first, so that no message or call reaches it while its
    // parts are being deleted.
    instrument.removeChangeListener (this);
    instrument.setPanel (nullptr);
    instrument.editorBeingDeleted (this);

    // Goes before the widgets, so clearWidgets() finds no edit mode left to notify.
    editMode.reset();
    Editor::clearWidgets();
    // panelLook outlives the other members but not the Component base, which has to release it
    // here.
    setLookAndFeel (nullptr);
    juce::Logger::writeToLog ("======EDITOR DECONSTRCUTOR=========");
}

juce::AudioProcessorEditor* OrvantaPluginAudioProcessorEditor::create (OrvantaPluginAudioProcessor& instrument)
{
    if (instrument.useGenericEditor)
        return new OrvantaGenericAudioProcessorEditor (instrument);

    return new OrvantaPluginAudioProcessorEditor (instrument);
}

void OrvantaPluginAudioProcessorEditor::clearWidgets()
{
    if (editMode != nullptr)
        editMode->widgetsWillChange();

    // These hold pointers to widgets or positions in their lists, so they are emptied before the
    // widgets are deleted.
    compKinds.clear();
    plants.clear();
    popupMenus.clear();
    consoles.clear();
    recordButtons.clear();

    comps.clear();
    plantWindows.clear();
    layoutComps.clear();
    repaint();
}

void OrvantaPluginAudioProcessorEditor::setEditMode (bool shouldEdit)
{
    if (instrument.isGuest())
        return;

    // Made on first entry and then kept: leaving only deactivates it. A call with false before
    // that makes nothing, but still tells the processor.
    if (shouldEdit && editMode == nullptr)
    {
        editMode = std::make_unique<EditMode> (instrument, *this, viewport, mainPanel);

        // The overlay takes the keyboard, and Ctrl+E must also lead out again.
        editMode->layoutEditor.addKeyListener (this);
    }

    if (editMode != nullptr)
        editMode->setActive (shouldEdit);

    report (instrument.setGuiEnabled (shouldEdit));
}

void OrvantaPluginAudioProcessorEditor::updateLayoutEditorFrames()
{
    if (editMode != nullptr)
        editMode->updateFrames();

    repaint();
}

void OrvantaPluginAudioProcessorEditor::SetupWindow (OrvantaGUIClass& form)
{
    // An empty property counts as not given and yields the fallback.
    const auto colourOr = [&] (const juce::Identifier& name, juce::Colour fallback)
    { return form.getStringProp (name).isEmpty() ? fallback : form.getColourProp (name); };

    setName (form.getStringProp (OrvantaIDs::caption));
    instrument.setPluginName (getName());
    showScrollbars = form.getNumProp (OrvantaIDs::scrollbars) != 0;
    formColour = colourOr (OrvantaIDs::colour, palette::panel);
    fontColour = colourOr (OrvantaIDs::fontcolour, palette::greyText);
    authorText = form.getStringProp (OrvantaIDs::author);

    const auto bounds = form.getComponentBounds();
    mainPanel.setSize (std::max (1, bounds.getWidth()), std::max (1, bounds.getHeight()));
    // Only the window is capped, not the panel. A form 10000 wide gets a window of 8192, and the
    // rest is reached by scrolling if the form allows scroll bars.
    setSize (std::min (mainPanel.getWidth(), largestWindow), std::min (mainPanel.getHeight(), largestWindow));
    // setSize() calls resized() only if the size changes, but the panel's size or showScrollbars
    // may have changed while the window's size did not.
    fitViewportToPanel();
}

void OrvantaPluginAudioProcessorEditor::paint (juce::Graphics& g)
{
    paintedAsCompiled = instrument.compiledOk();

    if (! paintedAsCompiled)
    {
        g.fillAll (juce::Colours::black);
        g.drawImage (juce::ImageCache::getFromMemory (BinaryData::logo_orvanta_Black_png,
                                                      BinaryData::logo_orvanta_Black_pngSize),
                     juce::Rectangle (10, 10, getWidth(), std::max (1, getHeight() - 60)).toFloat());
        return;
    }

    g.fillAll (formColour);

    g.setColour (palette::greyText.withAlpha (0.3f));
    // The last argument uses the image's alpha as a mask for the current colour, so the logo
    // appears in faint grey and not in its own colours.
    g.drawImage (juce::ImageCache::getFromMemory (BinaryData::orvantaLogoHBlueText_png,
                                                  BinaryData::orvantaLogoHBlueText_pngSize),
                 getLogoArea().toFloat(), juce::RectanglePlacement::stretchToFit, true);

    g.setColour (fontColour);
    g.drawFittedText (authorText, getAuthorArea(), juce::Justification::left, 1, 0.7f);
}

juce::Rectangle<int> OrvantaPluginAudioProcessorEditor::getLogoArea() const
{
    // In a window of 400 by 400 this starts at (300, 365) and leaves 11 pixels free on the right
    // and 8 below.
    return { getWidth() - 100, getHeight() - 35, 89, 27 };
}

juce::Rectangle<int> OrvantaPluginAudioProcessorEditor::getAuthorArea() const
{
    // On the logo's line: at a width of 400 it runs from 10 to 270, short of the logo at 300.
    return getLogoArea().withX (10).withWidth ((int) (getWidth() * 0.65));
}

juce::RectangleList<int> OrvantaPluginAudioProcessorEditor::getFooterArea() const
{
    juce::RectangleList<int> footer (getLogoArea());

    if (authorText.isNotEmpty())
        footer.add (getAuthorArea());

    return footer;
}

void OrvantaPluginAudioProcessorEditor::resized()
{
    viewport.setBounds (getLocalBounds());
    fitViewportToPanel();
}

void OrvantaPluginAudioProcessorEditor::fitViewportToPanel()
{
    // A panel that overhangs by less than a scroll bar's width would only lose more of itself to one.
    constexpr int scrollBarWidth = 18;
    // In a window 400 wide, a panel of 417 still counts as fitting and one of 418 does not. Both
    // directions must fit.
    const bool fits =
        mainPanel.getWidth() < getWidth() + scrollBarWidth && mainPanel.getHeight() < getHeight() + scrollBarWidth;
    const bool scrolls = showScrollbars && ! fits;

    // The viewport scrolls over this component's area, so it must match the panel's size.
    viewportComponent.setSize (mainPanel.getWidth(), mainPanel.getHeight());
    viewport.setScrollBarsShown (scrolls, scrolls);
}

void OrvantaPluginAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* sender)
{
    // A text editor's text goes to its string channel, a table's request to obeyTable(), and a
    // group box opens the menu of its plant where the mouse is. Any other sender is ignored.
    if (sender == &instrument)
        updateGUIControls();
    else if (const auto* entry = dynamic_cast<OrvantaTextEditor*> (sender))
        instrument.messageQueue.addOutgoingChannelMessageToQueue (entry->channel, entry->currentText,
                                                                  OrvantaIDs::stringchannel);
    else if (auto* table = dynamic_cast<Table*> (sender))
        obeyTable (*table);
    else if (const auto* box = dynamic_cast<OrvantaGroupbox*> (sender))
        showPopupMenuAt (box->getMouseXYRelative(), box->getProperties()[OrvantaIDs::plant]);
}

void OrvantaPluginAudioProcessorEditor::report (const juce::Result& result)
{
    // Success is silent, so callers can hand over a result without checking it, as setEditMode()
    // does.
    if (result.failed())
        OrvantaUtils::showMessageLater (result.getErrorMessage(), &panelLook);
}

} // namespace orvanta
