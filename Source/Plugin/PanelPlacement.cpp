#include "Platform/Numbers.h"
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/OrvantaGroupbox.h"
#include "Widgets/OrvantaImage.h"

namespace orvanta
{
namespace
{

juce::Rectangle<int> withoutNegativeSize (juce::Rectangle<int> bounds)
{
    return bounds.withSize (std::max (0, bounds.getWidth()), std::max (0, bounds.getHeight()));
}

/** Inside a plant, bounds whose size is at most 1 are proportions of the container, and a knob stays square. */
juce::Rectangle<int> getBoundsWithinPlant (const OrvantaGUIClass& descriptor, const juce::Component& container)
{
    auto bounds = descriptor.getComponentBounds();

    if (descriptor.getNumProp (OrvantaIDs::width) <= 1 && descriptor.getNumProp (OrvantaIDs::height) <= 1)
    {
        const auto scaled = [&] (const juce::Identifier& name, int whole) {
            return platform::truncateToInt (descriptor.getNumProp (name) * (float) whole,
                                            OrvantaGUIClass::largestCoordinate);
        };

        bounds = { scaled (OrvantaIDs::left, container.getWidth()), scaled (OrvantaIDs::top, container.getHeight()),
                   scaled (OrvantaIDs::width, container.getWidth()),
                   scaled (OrvantaIDs::height, container.getHeight()) };
    }

    if (descriptor.getStringProp (OrvantaIDs::type) == OrvantaIDs::rslider)
    {
        const auto side = std::min (bounds.getWidth(), bounds.getHeight());
        bounds.setSize (side, side);
    }

    return withoutNegativeSize (bounds);
}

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
        widget.setBounds (withoutNegativeSize (descriptor.getComponentBounds()));
        mainPanel.addChildComponent (widget);

        if (descriptor.getStringProp (OrvantaIDs::type) != OrvantaIDs::xypad)
            mainPanel.setSize (std::max (mainPanel.getWidth(), widget.getRight()),
                               std::max (mainPanel.getHeight(), widget.getBottom()));

        fitViewportToPanel();
    }
    else if (const auto plant = plants.find (plantName.toLowerCase()); plant != plants.end())
    {
        widget.setBounds (getBoundsWithinPlant (descriptor, *plant->second));
        plant->second->addChildComponent (widget);
    }

    widget.setVisible (descriptor.getNumProp (OrvantaIDs::visible) == 1);
}

void OrvantaPluginAudioProcessorEditor::updatePlacement (juce::Component& widget, OrvantaGUIClass& descriptor)
{
    const auto* parent = widget.getParentComponent();

    if (parent == &mainPanel)
        widget.setBounds (withoutNegativeSize (descriptor.getComponentBounds()));
    else if (dynamic_cast<const OrvantaPlantWindow*> (parent) != nullptr)
        setSizeWithin (widget, descriptor, largestWindow);
    else if (parent != nullptr)
        widget.setBounds (getBoundsWithinPlant (descriptor, *parent));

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
    auto& container = *owned;
    list (std::move (owned), descriptor);

    const auto popup = descriptor.getNumProp (OrvantaIDs::popup);

    if (popup == 1)
        makePlantWindow (container, descriptor);
    else if (popup == 0 || descriptor.getStringProp (OrvantaIDs::reltoplant).isNotEmpty())
        setPositionOfComponent (container, descriptor);

    const auto plantName = descriptor.getStringProp (OrvantaIDs::plant);
    container.getProperties().set (OrvantaIDs::plant, plantName);

    if (plantName.isNotEmpty())
        plants[plantName.toLowerCase()] = &container;
}

void OrvantaPluginAudioProcessorEditor::makePlantWindow (juce::Component& container, const OrvantaGUIClass& descriptor)
{
    setSizeWithin (container, descriptor, largestWindow);

    auto& window = *plantWindows.add (
        std::make_unique<OrvantaPlantWindow> (descriptor.getStringProp (OrvantaIDs::plant), container, panelLook));
    container.setVisible (descriptor.getNumProp (OrvantaIDs::visible) == 1);

    if (descriptor.getNumProp (OrvantaIDs::child) == 1)
    {
        window.setCentrePosition (getLocalBounds().getCentre());
        mainPanel.addChildComponent (window, 0);
    }
    else
    {
        window.addMouseListener (this, true);
    }
}

void OrvantaPluginAudioProcessorEditor::updateGroupBox (juce::Component& box, OrvantaGUIClass& descriptor)
{
    updateWidget (box, descriptor);

    if (auto* window = dynamic_cast<OrvantaPlantWindow*> (box.getParentComponent());
        window != nullptr && descriptor.getNumProp (OrvantaIDs::popup) == 1
        && descriptor.getStringProp (OrvantaIDs::identchannelmessage).contains ("show(1)"))
        window->callUp();
}

} // namespace orvanta
