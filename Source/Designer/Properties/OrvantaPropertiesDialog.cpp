/*
 * Shows a row for each editable property and gathers their edits into a single call. refill()
 * builds the rows, whose commit callbacks all lead to commit() here; that collects the edits of
 * every row, not just of the one that asked. The edits stay in their rows until onCommit accepts
 * them. The window is made without being put on the desktop, which show() does.
 */
#include "Designer/Properties/OrvantaPropertiesDialog.h"

#include "LookAndFeel/Palette.h"

namespace orvanta
{
namespace
{

constexpr int panelWidth = 200, hintHeight = 30;

} // namespace

bool OrvantaPropertiesDialog::showsRow (const juce::Identifier& property)
{
    static const std::set<juce::String> hidden {
        "type",  "name",  "caption",    "kind",     "scaley",  "scalex",
        "range", "popup", "comborange", "basetype", "visible", "decimalplaces"
    };
    return ! hidden.contains (property.toString());
}

OrvantaPropertiesDialog::OrvantaPropertiesDialog()
    : DocumentWindow ("Properties", palette::button, minimiseButton | closeButton, false)
{
    setLookAndFeel (&plainLook);
    setTitleBarHeight (20);
    setAlpha (0.9f);
    setAlwaysOnTop (true);
    setContentNonOwned (&panel, true);
}

OrvantaPropertiesDialog::~OrvantaPropertiesDialog()
{
    // The panel and the look are members, destroyed before the window base class, which has to let
    // go of both first.
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void OrvantaPropertiesDialog::refill (const juce::NamedValueSet& properties)
{
    // Emptied first, as clearing the panel deletes the rows that these pointers refer to.
    rows.clear();
    panel.clear();

    for (const auto& property : properties)
        if (showsRow (property.name))
            rows.add (new ControlProperty (property.name.toString(), property.value, [this] { commit(); }));

    // Three rows make 3 * 22 + 30 = 96 pixels; the window takes its size from the panel.
    panel.setSize (panelWidth, rows.size() * ControlProperty::rowHeight + hintHeight);
    panel.addProperties (rows);
    juce::Logger::writeToLog (juce::String (panel.getHeight()));
}

void OrvantaPropertiesDialog::show()
{
    // A window manager forgets that a window stays on top once it has been hidden, and JUCE says so only to a new one.
    if (! isVisible())
        removeFromDesktop();

    if (! isOnDesktop())
    {
        // Only the first showing picks a place; later ones return to where the window was left.
        if (! hasBeenShown)
            setTopLeftPosition (getParentMonitorArea().getCentre());

        hasBeenShown = true;
        addToDesktop();
    }

    setTopLeftPosition (getBounds().constrainedWithin (getParentMonitorArea()).getPosition());
    setVisible (true);
    toFront (true);
}

void OrvantaPropertiesDialog::commit()
{
    juce::NamedValueSet editedValues;

    for (auto* row : rows)
        if (const auto& edit = static_cast<ControlProperty*> (row)->getEdit())
            editedValues.set (row->getName(), *edit);

    if (editedValues.isEmpty() || ! onCommit (editedValues))
        return;

    for (auto* row : rows)
        static_cast<ControlProperty*> (row)->forgetEdit();
}

void OrvantaPropertiesDialog::paint (juce::Graphics& g)
{
    {
        // Undoes the clip to the title bar that DocumentWindow::paint() sets, which would hide all
        // that is drawn below it.
        const juce::Graphics::ScopedSaveState titleBarClips (g);
        DocumentWindow::paint (g);
    }

    g.setColour (juce::Colours::black);
    g.fillRect (panel.getBounds());
    g.setColour ({ 40, 40, 40 });
    g.fillRoundedRectangle (juce::Rectangle (10, getHeight() - 26, getWidth() - 20, 20).toFloat(), 2);
    g.setColour (juce::Colours::white);
    g.drawFittedText ("Press ESC to update", 0, getHeight() - 25, getWidth(), 16, juce::Justification::centred, 1, 1);
}

} // namespace orvanta
