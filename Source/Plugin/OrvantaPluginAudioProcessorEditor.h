#pragma once

#include "Designer/OrvantaMainPanel.h"
#include "Dialogs/FileDialog.h"
#include "Host/OrvantaPluginAudioProcessor.h"
#include "LookAndFeel/OrvantaLookAndFeel.h"
#include "Plugin/ConsoleFeed.h"
#include "Plugin/InfoWindow.h"
#include "Plugin/OrvantaPlantWindow.h"

namespace orvanta
{

class EditMode;
class GenTable;
class OrvantaButton;
class OrvantaComboBox;
class OrvantaTable;
class Table;

/** The instrument's panel: one widget for each of the processor's descriptors. It passes what the user does on to
    the processor, and shows what comes back. Message thread only.

    Its duties each have a source file, named in the headings below. None runs a modal loop, so the panel may be
    rebuilt or deleted at any time, also while one of its menus or dialogs is open.
*/
class OrvantaPluginAudioProcessorEditor : public juce::AudioProcessorEditor,
                                          public InstrumentPanel,
                                          private juce::Slider::Listener,
                                          private juce::ComboBox::Listener,
                                          private juce::Button::Listener,
                                          private juce::KeyListener,
                                          private juce::ChangeListener
{
    // Declared first, to outlive every component that draws with it.
    OrvantaLookAndFeel panelLook;

public:
    explicit OrvantaPluginAudioProcessorEditor (OrvantaPluginAudioProcessor& instrument);
    ~OrvantaPluginAudioProcessorEditor() override;

    /** The processor's editorFactory: this panel, or the generic editor if the processor asks for that. */
    static juce::AudioProcessorEditor* create (OrvantaPluginAudioProcessor& instrument);

    void clearWidgets() override;
    void InsertGUIControls (OrvantaGUIClass descriptor) override;
    void setEditMode (bool shouldEdit) override;
    void updateLayoutEditorFrames() override;

    /** Shows all that has changed in the processor. Runs on each of its change messages; not in edit mode. */
    void updateGUIControls();

    /** Writes the values of all interactive widgets to a snapshot file, or tells the user why it could not. */
    void savePresetsFromParameters (const juce::File& file);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Null until edit mode is first entered, which a plugin never does. */
    EditMode* getEditMode() const { return editMode.get(); }

    /** Where the logo and the author's text, if any, are drawn along the bottom, which the widgets should leave free.
     */
    juce::RectangleList<int> getFooterArea() const;

    OrvantaMainPanel mainPanel;

    /** The widget of each interactive descriptor and of each layout descriptor, in the order of those lists. One that
        shows nothing has a placeholder without a parent. Each has the component properties OrvantaIDs::index and
        OrvantaIDs::lineNumber.
    */
    juce::OwnedArray<juce::Component> comps, layoutComps;

    juce::OwnedArray<OrvantaPlantWindow> plantWindows;

private:
    juce::Rectangle<int> getLogoArea() const;
    juce::Rectangle<int> getAuthorArea() const;

    using Editor = OrvantaPluginAudioProcessorEditor;

    /** No window of the panel is wider or higher than this, whatever the instrument asks for. */
    static constexpr int largestWindow = 8192;

    void SetupWindow (OrvantaGUIClass& form);
    void fitViewportToPanel();
    void changeListenerCallback (juce::ChangeBroadcaster* sender) override;
    void report (const juce::Result& result);

    //==============================================================================
    // PanelBuilders.cpp

    /** All that the panel needs to know about a widget keyword. */
    struct WidgetKind
    {
        const char* type;

        /** Builds the widget and files it with add(). The descriptor is a copy that it may change. */
        void (Editor::*insert) (OrvantaGUIClass&) = nullptr;

        /** Applies a descriptor that its identifier channel has changed. */
        void (Editor::*applyProperties) (juce::Component&, OrvantaGUIClass&) = nullptr;

        /** Shows a new value of the parameter with that index. */
        void (Editor::*showValue) (int index, float value) = nullptr;
    };

    static const WidgetKind& findKind (const OrvantaGUIClass& descriptor);

    /** Lists and tags a new widget. */
    void list (std::unique_ptr<juce::Component> widget, const OrvantaGUIClass& descriptor);

    /** Makes a widget of the arguments, then lists, tags, places and shows it as the descriptor says. */
    template <typename Widget, typename... Arguments>
    Widget& add (const OrvantaGUIClass& descriptor, Arguments&&... arguments)
    {
        auto owned = std::make_unique<Widget> (std::forward<Arguments> (arguments)...);
        auto& widget = *owned;
        list (std::move (owned), descriptor);
        setPositionOfComponent (widget, descriptor);
        return widget;
    }

    void InsertSlider (OrvantaGUIClass&);
    void InsertNumberBox (OrvantaGUIClass&);
    void InsertButton (OrvantaGUIClass&);
    void InsertCheckBox (OrvantaGUIClass&);
    void InsertComboBox (OrvantaGUIClass&);
    void InsertLabel (OrvantaGUIClass&);
    void InsertLineSeparator (OrvantaGUIClass&);
    void InsertCsoundOutput (OrvantaGUIClass&);
    void InsertTextbox (OrvantaGUIClass&);
    void InsertTextEditor (OrvantaGUIClass&);
    void InsertMIDIKeyboard (OrvantaGUIClass&);
    void InsertSnapshot (OrvantaGUIClass&);

    template <typename Widget>
    void addSliderWidget (const OrvantaGUIClass&);

    //==============================================================================
    // PanelPlacement.cpp

    void InsertImage (OrvantaGUIClass&);
    void InsertGroupBox (OrvantaGUIClass&);
    void addContainer (std::unique_ptr<juce::Component> container, const OrvantaGUIClass&);
    void makePlantWindow (juce::Component& container, const OrvantaGUIClass&);
    void updateGroupBox (juce::Component&, OrvantaGUIClass&);

    /** Puts a widget on the main panel, which grows to hold it, or into its plant; and shows or hides it. */
    void setPositionOfComponent (juce::Component& widget, const OrvantaGUIClass&);

    /** Gives a placed widget the bounds and the visibility of its changed descriptor. */
    void updatePlacement (juce::Component& widget, OrvantaGUIClass&);

    //==============================================================================
    // PanelXYPads.cpp

    void InsertXYPad (OrvantaGUIClass&);
    void showXYPadValue (int index, float value);

    //==============================================================================
    // PanelInput.cpp

    using juce::Component::keyPressed;
    using juce::Component::keyStateChanged;
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonStateChanged (juce::Button*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    /** A widget's position in comps or layoutComps. */
    static int getIndexOf (const juce::Component& widget);

    /** The descriptor of an interactive widget, unless the processor's list has changed under it. */
    std::optional<OrvantaGUIClass> findDescriptor (const juce::Component& widget) const;

    void toggleButton (juce::Button&);

    /** Notes the state in which a control agrees with its parameter. False if that is nothing new: controls also
        announce the state that they were built with, and that must not undo what the instrument has set since.
    */
    static bool noteState (juce::Slider&);
    static bool noteState (juce::ComboBox&);

    //==============================================================================
    // PanelMouse.cpp

    void InsertPopupMenu (OrvantaGUIClass&);
    void queueMouseButton (const juce::MouseEvent&, bool isDown);

    /** Opens the menu of that plant, or of the bare panel for an empty name, whose bounds hold the point. */
    void showPopupMenuAt (juce::Point<int> position, const juce::String& plant);

    //==============================================================================
    // PanelActionButtons.cpp

    void InsertInfoButton (OrvantaGUIClass&);
    void InsertRecordButton (OrvantaGUIClass&);
    void InsertFileButton (OrvantaGUIClass&);
    OrvantaButton& addActionButton (const OrvantaGUIClass&, std::function<void()> action);
    void showInfoPage (const juce::File& page);
    void toggleRecording();
    void updateRecordButtons();
    void chooseFileFor (const OrvantaGUIClass& fileButton);

    //==============================================================================
    // PanelTables.cpp

    void InsertTable (OrvantaGUIClass&);
    void InsertDirectoryList (OrvantaGUIClass&);
    void updateTableWidget (juce::Component&, OrvantaGUIClass&);
    void fillTableWidget (OrvantaTable&, const OrvantaGUIClass&);
    void obeyTable (Table&);

    /** Sends the view's envelope to Csound, and leaves the statement with the view. */
    void createfTableData (Table&);

    /** Writes that statement into the source editor's text, or says in the console why it cannot. */
    void insertScoreStatementText (Table&, bool overwrite);

    //==============================================================================
    // PanelGenTable.cpp

    void InsertGenTable (OrvantaGUIClass&);
    void updateGenTable (juce::Component&, OrvantaGUIClass&);

    /** Sends Csound the table that a view's handles describe, and returns its values; none if it cannot be made. */
    juce::Array<float> updatefTableData (const GenTable&);

    //==============================================================================
    // PanelSoundfiler.cpp

    void InsertSoundfiler (OrvantaGUIClass&);
    void updateSoundfiler (juce::Component&, OrvantaGUIClass&);

    //==============================================================================
    // PanelFiles.cpp

    juce::File getInstrumentFolder() const;

    /** Makes a relative name in the descriptor absolute, within the instrument's folder. An empty one stays. */
    void resolveFile (OrvantaGUIClass&, const juce::Identifier& property = OrvantaIDs::file) const;

    juce::File getListedFolder (const OrvantaGUIClass&) const;

    void saveNumberedSnapshot (const OrvantaGUIClass& fileButton);
    void refreshDiskReadingGUIControls();
    void publishItems (const OrvantaComboBox&);

    //==============================================================================
    // PanelUpdates.cpp

    void showSliderValue (int index, float value);
    void showButtonValue (int index, float value);
    void showCheckBoxValue (int index, float value);
    void showComboBoxValue (int index, float value);
    void showValue (int index, float value);

    void updateWidget (juce::Component&, OrvantaGUIClass&);
    void updateComboBox (juce::Component&, OrvantaGUIClass&);
    void applyProperties (std::vector<WidgetChanges::Properties>&, const juce::OwnedArray<juce::Component>& widgets);

    //==============================================================================
    OrvantaPluginAudioProcessor& instrument;

    juce::Component viewportComponent { "OrvantaViewportComponent" };
    juce::Viewport viewport { "mainViewport" };

    /** The kind of each of comps. */
    std::vector<const WidgetKind*> compKinds;

    /** The container of each plant, by its name in lower case. */
    std::map<juce::String, juce::Component*> plants;

    /** Positions in layoutComps. */
    juce::Array<int> popupMenus;

    ConsoleFeed consoles { instrument };
    std::vector<juce::Button*> recordButtons;

    juce::Colour formColour, fontColour;
    juce::String authorText;
    bool showScrollbars = true, paintedAsCompiled = true, isRestoringState = false;

    std::unique_ptr<EditMode> editMode;
    std::unique_ptr<InfoWindow> infoWindow;
    FileDialog fileDialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvantaPluginAudioProcessorEditor)
};

} // namespace orvanta
