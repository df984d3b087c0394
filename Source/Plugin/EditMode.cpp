/*
 * Each operation follows one path: it takes the picked lines from the overlay, reads the editor's
 * text if those lines still fit it, changes that text, and passes it to writeBack(), which stores
 * it and rebuilds the panel. Picks and the properties dialog are set after that, from the new
 * text. The line number and code last shown in the dialog are kept between calls, so that a later
 * commit can tell whether it still concerns the same line. Menus answer asynchronously and come
 * back through weak references.
 */
#include "Plugin/EditMode.h"

#include "Designer/InsertMenu.h"
#include "Designer/PlantNameDialog.h"
#include "Designer/Properties/ColourField.h"
#include "Designer/Text/LineEdits.h"
#include "Designer/Text/PropertyEdits.h"
#include "Host/ActionMessages.h"
#include "Language/OrvantaUtils.h"

namespace orvanta
{
namespace
{

constexpr int smallestForm = 150, largestForm = 3800;

// The range leaves out its end, so the offset is 30 to 69.
int drawDuplicateOffset()
{
    return juce::Random::getSystemRandom().nextInt ({ 30, 70 });
}

} // namespace

EditMode::EditMode (OrvantaPluginAudioProcessor& processor, juce::Component& owner, juce::Viewport& view,
                    juce::Component& panel)
    : layoutEditor (panel, *this),
      instrument (processor),
      editor (owner),
      viewport (view),
      mainPanel (panel)
{
    resetSwatchColours();
    propsWindow.onCommit = [this] (const juce::NamedValueSet& edits) { return commitProperties (edits); };

    resizeLimits.setSizeLimits (smallestForm, smallestForm, largestForm, largestForm);
    // The size goes into the text when the grip is released, not during the drag, since each
    // updateSize() rebuilds the panel.
    resizer.onRelease = [this] { updateSize(); };
}

EditMode::~EditMode()
{
    // An open menu still refers to the look and feel that showMenu() took from the editor.
    juce::PopupMenu::dismissAllActiveMenus();
}

void EditMode::setActive (bool shouldEdit)
{
    // Both flags have to be read before setEnabled() below changes what they depend on. On
    // leaving, the focus moves only if the overlay or something in it had it, so a user typing
    // elsewhere is not interrupted.
    const bool changes = shouldEdit != layoutEditor.isEnabled();
    const bool takesFocus = changes && editor.isShowing() && (shouldEdit || layoutEditor.hasKeyboardFocus (true));

    if (shouldEdit && changes)
        juce::Logger::writeToLog ("bounds(" + designer::toArguments (layoutEditor.getBounds()) + ")");

    layoutEditor.setEnabled (shouldEdit);
    (shouldEdit ? layoutEditor : mainPanel).toFront (takesFocus);

    if (shouldEdit)
    {
        resizer.showIn (*editor.getTopLevelComponent());
        updateFrames();
    }
    else
    {
        resizer.setVisible (false);
        forgetCurrentLine();
    }
}

void EditMode::updateFrames()
{
    // This call does the work of an update that is still pending, which would otherwise run a
    // second time.
    cancelPendingUpdate();
    layoutEditor.updateFrames();
}

void EditMode::handleAsyncUpdate()
{
    // Edit mode may have ended between the trigger and this call.
    if (layoutEditor.isEnabled())
        updateFrames();
}

//==============================================================================
auto EditMode::readTextFor (const LineNumbers& widgets) -> std::optional<GuiText>
{
    // A menu may be answered after edit mode has ended.
    if (! layoutEditor.isEnabled())
        return {};

    if (auto text = readTextIfItFits (widgets))
        return text;

    // The numbers no longer name the same widgets, so the dialog is closed before the panel is
    // rebuilt from the present text.
    forgetCurrentLine();
    rebuild();
    return {};
}

// Line numbers stem from the text of the last rebuild, so they hold if the present text is the
// same or agrees with it on those lines. An empty list fits any text. Without a code editor there
// is no result, which is what lets writeBack() and highlight() use that pointer unchecked.
auto EditMode::readTextIfItFits (const LineNumbers& widgets) const -> std::optional<GuiText>
{
    const auto typed = instrument.getInstrumentText();
    const auto& shown = instrument.getTextOfLastRebuild();

    if (GuiText text (typed); instrument.codeEditor != nullptr
                              && (typed == shown || widgets.empty() || text.agreesWith (GuiText (shown), widgets)))
        return text;

    return {};
}

void EditMode::writeBack (const GuiText& text)
{
    if (const auto changed = text.toString(); changed != instrument.getInstrumentText())
        instrument.codeEditor->setAllText (changed);

    // Needed even if the text is unchanged, so that the panel shows what the text says.
    rebuild();
}

void EditMode::rebuild()
{
    const auto scrolledTo = viewport.getViewPosition();
    instrument.createGUI (instrument.getInstrumentText(), true);
    viewport.setViewPosition (scrolledTo);
    // Runs an update that widgetsWillChange() may have triggered during the rebuild now rather
    // than later, because callers go on to pick lines on the overlay and need aliases that match
    // the new widgets.
    handleUpdateNowIfNeeded();
}

void EditMode::highlight (const juce::String& code)
{
    instrument.codeEditor->highlightLine (code);
}

// The line must belong to the text as it was last written, since commitProperties() later compares
// currentCode with the line of that number and refuses if they differ.
void EditMode::makeCurrent (const GuiText& text, int line)
{
    currentLineNumber = line;
    currentCode = text.getCode (line);
    propsWindow.refill (OrvantaGUIClass (currentCode).properties);
    highlight (currentCode);
}

void EditMode::forgetCurrentLine()
{
    currentLineNumber = ChildAlias::noLine;
    propsWindow.setVisible (false);
}

designer::PanelArea EditMode::getPanelArea() const
{
    const auto panel = mainPanel.getLocalBounds();
    const auto* window = resizer.getParentComponent();
    // The grip lies in the window's coordinates and is converted to the panel's. If it is hidden
    // or has no parent, the rectangle is empty and nothing is cut out of the panel.
    const auto grip = window != nullptr && resizer.isVisible() ? mainPanel.getLocalArea (window, resizer.getBounds())
                                                               : juce::Rectangle<int>();
    return { panel, grip.getIntersection (panel) };
}

void EditMode::tell (const juce::String& message)
{
    juce::Logger::writeToLog (message);
    OrvantaUtils::showMessageLater (message, &editor.getLookAndFeel());
}

//==============================================================================
void EditMode::updateSizesAndPositionsOfComponents (const std::vector<designer::Placement>& changes, bool handled)
{
    const auto picked = layoutEditor.getPickedLines();
    const auto interest = layoutEditor.getLassoSelection().getNumSelected() > 0 ? ChildAlias::Interest::selected
                                                                                : ChildAlias::Interest::current;
    // Lines about to be moved are checked along with the picked ones, as a placement written to a
    // shifted line would change another widget.
    auto involved = picked;
    std::ranges::transform (changes, std::back_inserter (involved), &designer::Placement::line);

    auto text = readTextFor (involved);

    if (! text || picked.empty())
        return;

    // Without `handled` nothing is written, and the picked widget is merely shown in the dialog.
    if (handled)
    {
        designer::placeWidgets (*text, changes);
        writeBack (*text);
        // The rebuild comes first, so the picks and the kind of interest, both read at the top,
        // are restored on the new aliases.
        layoutEditor.pickLines (picked, interest);
    }

    makeCurrent (*text, picked.front());

    if (editor.isShowing())
        propsWindow.show();
}

void EditMode::updateSize()
{
    // No widget line is involved, so typing elsewhere in the text does not stop the new size from
    // being written.
    if (auto text = readTextFor ({}))
    {
        designer::setFormSize (*text, editor.getWidth(), editor.getHeight());
        writeBack (*text);
        instrument.sendActionMessage (ActionMessages::controlsAddedOrResized);
    }
}

bool EditMode::commitProperties (const juce::NamedValueSet& editedValues)
{
    if (! layoutEditor.isEnabled())
        return false;

    // readTextFor() would not do here: on a mismatch it hides the dialog, and with it the values
    // that the user typed.
    auto text = currentLineNumber >= 0 ? readTextIfItFits ({ currentLineNumber }) : std::nullopt;

    // The lines have shifted, or the panel has been rebuilt from another text since the dialog was filled. What was
    // typed stays in the dialog.
    if (! text || text->getCode (currentLineNumber) != currentCode)
    {
        // From here on each commit is refused until makeCurrent() sets a line again.
        currentLineNumber = ChildAlias::noLine;

        // So that the widget can be picked again where its line is now.
        if (instrument.getInstrumentText() != instrument.getTextOfLastRebuild())
            rebuild();

        tell ("Nothing was written: the text has changed since this widget was picked. Please pick it again.");
        return false;
    }

    // A refused edit still returns true: the values are not kept for another try, and the dialog
    // is refilled from the unchanged line.
    if (const auto result = designer::editProperties (*text, currentLineNumber, editedValues, getPanelArea());
        result.failed())
    {
        // Later, for the field that committed is still at work.
        juce::MessageManager::callAsync (
            [self = juce::WeakReference (this)]
            {
                if (self != nullptr)
                    self->propsWindow.refill (OrvantaGUIClass (self->currentCode).properties);
            });

        tell (result.getErrorMessage());
        return true;
    }

    // Without this the next commit would find the line different from currentCode and be refused,
    // although the change was the dialog's own.
    currentCode = text->getCode (currentLineNumber);
    writeBack (*text);
    highlight (currentCode);
    return true;
}

//==============================================================================
void EditMode::addWidgets (const LineNumbers& picked, const std::function<LineNumbers (GuiText&)>& operation)
{
    auto text = readTextFor (picked);

    if (! text)
        return;

    const auto added = operation (*text);

    // An operation that changed nothing leaves the panel, the picks and the dialog as they are.
    if (text->toString() == instrument.getInstrumentText())
        return;

    writeBack (*text);
    // Only after writeBack(), as the added lines have no widgets on the panel before it.
    layoutEditor.pickLines (added);

    if (added.empty())
        forgetCurrentLine();
    else
        makeCurrent (*text, added.front());

    instrument.sendActionMessage (ActionMessages::controlsAddedOrResized);
}

void EditMode::insertComponentsFromOrvantaText (const juce::String& lines, juce::Point<int> position)
{
    addWidgets ({}, [&] (GuiText& text) { return designer::insertWidgetsAt (text, lines, position, getPanelArea()); });
}

void EditMode::deleteComponents()
{
    const auto picked = layoutEditor.getPickedLines();

    if (auto text = readTextFor (picked))
    {
        text->remove (picked);
        writeBack (*text);
        // The current number may now belong to another widget or to no line at all.
        forgetCurrentLine();
    }
}

void EditMode::duplicateComponents()
{
    const auto picked = layoutEditor.getPickedLines();
    addWidgets (picked, [&] (GuiText& text)
                { return designer::duplicateWidgets (text, picked, drawDuplicateOffset(), getPanelArea()); });
}

void EditMode::convertIntoPlant()
{
    const auto picked = layoutEditor.getPickedLines();
    addWidgets (picked,
                [&] (GuiText& text)
                {
                    if (designer::findFirstPlant (text, picked))
                        tell ("Illegal Operation:\nThis group of objects already contains a plant");

                    return designer::createPlant (text, picked);
                });
}

void EditMode::breakUpPlant()
{
    const auto picked = layoutEditor.getPickedLines();
    addWidgets (picked, [&] (GuiText& text) { return designer::breakUpPlant (text, picked); });
}

void EditMode::addToRepository()
{
    const auto picked = layoutEditor.getPickedLines();
    const auto text = readTextFor (picked);

    if (! text)
        return;

    // The text is only read here, so nothing is written back or rebuilt.
    if (const auto plant = designer::findFirstPlant (*text, picked))
        askToStorePlant (text->copyBlock (*plant), editor.getTopLevelComponent(), editor.getLookAndFeel());
    else
        tell ("Nothing written to repository:\nOnly a plant can be stored. Use \"Create plant\" first.");
}

//==============================================================================
void EditMode::showMenu (juce::PopupMenu menu)
{
    menu.setLookAndFeel (&editor.getLookAndFeel());

    // Clear of the pointer, or the release of a slow right click would choose the first item.
    const auto pointer = juce::Rectangle (8, 8).withCentre (juce::Desktop::getMousePosition());
    // Returns at once; the chosen item runs later, when this object may be gone, hence the weak
    // references in the callbacks.
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetScreenArea (pointer));
}

void EditMode::showInsertControlsMenu (juce::Point<int> position)
{
    showMenu (makeInsertMenu (instrument.getNumInteractiveDescriptors(),
                              [self = juce::WeakReference (this), position] (const juce::String& lines)
                              {
                                  if (self != nullptr)
                                      self->insertComponentsFromOrvantaText (lines, position);
                              }));
}

void EditMode::showAliasMenu()
{
    static constexpr std::pair<const char*, void (EditMode::*)()> items[] = {
        { "Delete", &EditMode::deleteComponents },           { "Duplicate", &EditMode::duplicateComponents },
        { "Create plant", &EditMode::convertIntoPlant },     { "Break up plant", &EditMode::breakUpPlant },
        { "Add to repository", &EditMode::addToRepository },
    };

    juce::PopupMenu menu;

    // The operation is copied into each callback, and reads the picked lines when it runs, not
    // when the menu opens.
    for (const auto& item : items)
        menu.addItem (item.first,
                      [self = juce::WeakReference (this), operation = item.second]
                      {
                          if (self != nullptr)
                              (self.get()->*operation)();
                      });

    showMenu (std::move (menu));
}

} // namespace orvanta
