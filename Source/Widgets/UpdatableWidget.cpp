/*
 * Brings a widget in line with its descriptor: properties first, then bounds, then visibility.
 */
#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

void UpdatableWidget::update (const OrvantaGUIClass& descriptor)
{
    // Throws std::bad_cast if the widget isn't also a Component.
    auto& component = dynamic_cast<juce::Component&> (*this);

    applyProperties (descriptor);
    component.setBounds (descriptor.getComponentBounds());
    component.setVisible (descriptor.getNumProp (OrvantaIDs::visible) != 0);
}

} // namespace orvanta
