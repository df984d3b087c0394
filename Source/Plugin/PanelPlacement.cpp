/*
 * Places widgets on the main panel, inside a container called a plant, or in a plant window of
 * their own. Containers register in plants under their lower-case name, and later widgets find
 * them there, so a plant must be inserted before the widgets that name it. Later updates go by the
 * parent a widget really has, not by the plant name in its descriptor.
 */
#include "Host/WidgetBounds.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaImage.h"

namespace orvanta
{
namespace
{

// A size of 0 or less becomes 1, so the component always has some area.
void setSizeWithin (juce::Component& component, const OrvantaGUIClass& descriptor, int largest)
{
    component.setSize (juce::jlimit (1, largest, descriptor.getIntProp (OrvantaIDs::width)),
                       juce::jlimit (1, largest, descriptor.getIntProp (OrvantaIDs::height)));
}

} // namespace

void OrvantaPluginAudioProcessorEditor::setPositionOfComponent (juce::Component& widget,
                                                                const OrvantaGUIClass& descriptor)
{
    const auto plantName = descriptor.getStringProp (OrvantaIDs::reltoplant);

    if (plantName.isEmpty())
    {
        widget.setBounds (getBoundsOnPanel (descriptor));
        // Added without being shown. Visibility is settled at the end for all cases alike.
        mainPanel.addChildComponent (widget);

        // The panel only grows here: at 400 wide, a widget reaching from 350 to 450 widens it to
        // 450. An xypad is left out of this and does not enlarge the panel.
        if (descriptor.getStringProp (OrvantaIDs::type) != OrvantaIDs::xypad)
            mainPanel.setSize (std::max (mainPanel.getWidth(), widget.getRight()),
                               std::max (mainPanel.getHeight(), widget.getBottom()));

        fitViewportToPanel();
    }
    else if (const auto plant = plants.find (plantName.toLowerCase()); plant != plants.end())
    {
        // A plant name that is not registered leaves the widget listed but without a parent, so it
        // does not appear.
        widget.setBounds (getBoundsWithinPlant (descriptor, plant->second->getBounds()));
        plant->second->addChildComponent (widget);
    }

    widget.setVisible (descriptor.getNumProp (OrvantaIDs::visible) == 1);
}

void OrvantaPluginAudioProcessorEditor::updatePlacement (juce::Component& widget, OrvantaGUIClass& descriptor)
{
    const auto* parent = widget.getParentComponent();

    // Directly on the panel, both position and size are taken from the descriptor.
    if (parent == &mainPanel)
        widget.setBounds (getBoundsOnPanel (descriptor));
    else if (dynamic_cast<const OrvantaPlantWindow*> (parent) != nullptr)
        setSizeWithin (widget, descriptor, largestWindow);
    else if (parent != nullptr)
        widget.setBounds (getBoundsWithinPlant (descriptor, parent->getBounds()));

    widget.setVisible (descriptor.getNumProp (OrvantaIDs::visible) != 0);
}

//==============================================================================
void OrvantaPluginAudioProcessorEditor::InsertImage (OrvantaGUIClass& descriptor)
{
    resolveFile (descriptor);
    addContainer (std::make_unique<OrvantaImage> (descriptor), descriptor);
}

void OrvantaPluginAudioProcessorEditor::InsertGroupBox (OrvantaGUIClass& descriptor)
{
    auto box = std::make_unique<OrvantaGroupbox> (descriptor);
    box->addChangeListener (this);
    addContainer (std::move (box), descriptor);
}

void OrvantaPluginAudioProcessorEditor::addContainer (std::unique_ptr<juce::Component> owned,
                                                      const OrvantaGUIClass& descriptor)
{
    // The reference stays good after the move, because only the ownership passes to the list and
    // the component itself does not move.
    auto& container = *owned;
    list (std::move (owned), descriptor);

    const auto popup = descriptor.getNumProp (OrvantaIDs::popup);

    // A popup value of 1 gives a window and 0 an ordinary place. With any other value the
    // container is placed only if it names a plant, and otherwise stays listed without a parent.
    if (popup == 1)
        makePlantWindow (container, descriptor);
    else if (popup == 0 || descriptor.getStringProp (OrvantaIDs::reltoplant).isNotEmpty())
        setPositionOfComponent (container, descriptor);

    const auto plantName = descriptor.getStringProp (OrvantaIDs::plant);
    container.getProperties().set (OrvantaIDs::plant, plantName);

    // Registered after it has been placed. If the name is used twice, widgets inserted from here
    // on go into the newer container.
    if (plantName.isNotEmpty())
        plants[plantName.toLowerCase()] = &container;
}

void OrvantaPluginAudioProcessorEditor::makePlantWindow (juce::Component& container, const OrvantaGUIClass& descriptor)
{
    // The size is set before the window is built around the container.
    setSizeWithin (container, descriptor, largestWindow);

    auto& window = *plantWindows.add (
        std::make_unique<OrvantaPlantWindow> (descriptor.getStringProp (OrvantaIDs::plant), container, panelLook));
    container.setVisible (descriptor.getNumProp (OrvantaIDs::visible) == 1);

    if (descriptor.getNumProp (OrvantaIDs::child) == 1)
    {
        window.setCentrePosition (getLocalBounds().getCentre());
        // Position 0 puts the window behind the panel's other children.
        mainPanel.addChildComponent (window, 0);
    }
    else
    {
        // A window outside the panel needs its own listener. The true includes the components
        // within it, so the mouse is also reported over them.
        window.addMouseListener (this, true);
    }
}

void OrvantaPluginAudioProcessorEditor::updateGroupBox (juce::Component& box, OrvantaGUIClass& descriptor)
{
    updateWidget (box, descriptor);

    // The box's parent is a plant window only if the box was given one. The window is called up
    // only when the message contains "show(1)", so other changes to the box leave it where it is.
    if (auto* window = dynamic_cast<OrvantaPlantWindow*> (box.getParentComponent());
        window != nullptr && descriptor.getNumProp (OrvantaIDs::popup) == 1
        && descriptor.getStringProp (OrvantaIDs::identchannelmessage).contains ("show(1)"))
        window->callUp();
}

} // namespace orvanta
