#pragma once

#include "Widgets/UpdatableWidget.h"

namespace orvanta
{

/** The groupbox widget: a titled frame. Only one that holds a plant takes mouse clicks; it then sends a change
    message on a right click.
*/
class OrvantaGroupbox : public juce::GroupComponent, public juce::ChangeBroadcaster, public UpdatableWidget
{
public:
    explicit OrvantaGroupbox (const OrvantaGUIClass& descriptor);

    /** The colours and the title. */
    void applyProperties (const OrvantaGUIClass& descriptor) final;

    void mouseDown (const juce::MouseEvent&) override;
};

} // namespace orvanta
