#pragma once

#include "Designer/ComponentLayoutEditor.h"
#include "Designer/OrvantaCornerResizer.h"
#include "Designer/Properties/OrvantaPropertiesDialog.h"
#include "Host/OrvantaPluginAudioProcessor.h"

namespace orvanta
{

/** A panel's designer. It turns what the user does on the overlay and in the properties dialog into changes of the
    source editor's text, and has the panel rebuilt from that, so that the two cannot drift apart.

    Widgets are known by their line numbers. If the user has typed so that those no longer fit, an operation only
    rebuilds the panel, and an edit in the properties dialog also says so. It needs a display just for menus and
   dialogs. Message thread only.
*/
class EditMode final : public ComponentLayoutEditor::Listener, private juce::AsyncUpdater
{
public:
    /** All must outlive it. The main panel lies in the viewport, and that in the editor. */
    EditMode (OrvantaPluginAudioProcessor&, juce::Component& editor, juce::Viewport&, juce::Component& mainPanel);
    ~EditMode() override;

    /** Shows or hides the overlay. Only a change of mode moves the keyboard focus. */
    void setActive (bool shouldEdit);

    /** The aliases follow once the widgets have been built anew. */
    void widgetsWillChange() { triggerAsyncUpdate(); }

    void updateFrames();

    // The operations, on the widgets that are picked on the overlay
    void deleteComponents();
    void duplicateComponents();
    void convertIntoPlant();
    void breakUpPlant();
    void addToRepository();

    /** Adds widgets or plants, with the first one's corner at that position. */
    void insertComponentsFromOrvantaText (const juce::String& lines, juce::Point<int> position);

    /** Writes edits of the properties dialog into the line that it shows, or tells the user why not. Returns false
        if the edits are to be kept for another try.
    */
    bool commitProperties (const juce::NamedValueSet& editedValues);

    /** Writes the editor's size into the form line. */
    void updateSize();

    void showInsertControlsMenu (juce::Point<int> position) override;
    void showAliasMenu() override;
    void updateSizesAndPositionsOfComponents (const std::vector<designer::Placement>&, bool handled) override;

    ComponentLayoutEditor layoutEditor;
    OrvantaPropertiesDialog propsWindow;

private:
    using GuiText = designer::GuiText;
    using LineNumbers = designer::LineNumbers;

    void handleAsyncUpdate() override;

    /** The text, if those lines are still the widgets' own. If not, the panel is rebuilt. */
    std::optional<GuiText> readTextFor (const LineNumbers& widgets);
    std::optional<GuiText> readTextIfItFits (const LineNumbers& widgets) const;

    /** Runs an operation that adds widgets, and selects those. */
    void addWidgets (const LineNumbers& picked, const std::function<LineNumbers (GuiText&)>& operation);

    void writeBack (const GuiText&);
    void rebuild();
    void highlight (const juce::String& code);
    void makeCurrent (const GuiText&, int line);
    void forgetCurrentLine();
    void showMenu (juce::PopupMenu);

    /** Where the mouse reaches widgets now: the panel, but for the grip that lies over its corner. */
    designer::PanelArea getPanelArea() const;
    void tell (const juce::String& message);

    OrvantaPluginAudioProcessor& instrument;
    juce::Component& editor;
    juce::Viewport& viewport;
    juce::Component& mainPanel;

    juce::ComponentBoundsConstrainer resizeLimits;
    OrvantaCornerResizer resizer { &editor, &resizeLimits };

    /** The line that the properties dialog shows, and what it read then. */
    int currentLineNumber = ChildAlias::noLine;
    juce::String currentCode;

    JUCE_DECLARE_WEAK_REFERENCEABLE (EditMode)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditMode)
};

} // namespace orvanta
