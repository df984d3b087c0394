#include "Plugin/MidiControllers.h"

namespace orvanta
{
namespace
{

bool isAssigned (const OrvantaGUIClass& descriptor, const ControllerMove& move)
{
    return descriptor.getNumProp (OrvantaIDs::midichan) == (float) move.channel
           && descriptor.getNumProp (OrvantaIDs::midictrl) == (float) move.controller;
}

/** A controller's travel spans the widget's range. A widget without one is off only at the very bottom. */
float getValueAt (const OrvantaGUIClass& descriptor, int position)
{
    if (! descriptor.properties.contains (OrvantaIDs::max))
        return position == 0 ? 0.0f : 1.0f;

    const double min = descriptor.properties[OrvantaIDs::min];
    return (float) std::lerp (min, descriptor.getDoubleProp (OrvantaIDs::max), position / 127.0);
}

} // namespace

std::vector<WidgetChanges::Value> applyControllerMoves (OrvantaPluginAudioProcessor& instrument)
{
    const auto moves = instrument.takeMovedControllers();
    std::vector<WidgetChanges::Value> changes;

    for (int index = 0; ! moves.empty() && index < instrument.getNumParameters(); ++index)
    {
        const auto descriptor = instrument.getInteractiveDescriptor (index);

        for (const auto& move : moves)
            if (isAssigned (descriptor, move))
                changes.push_back ({ index, getValueAt (descriptor, move.value) });
    }

    for (const auto& [index, value] : changes)
        instrument.setParameterNotifyingHost (index, value);

    // The controller has waited for one exchange already.
    if (! changes.empty())
        instrument.exchangeSoon();

    return changes;
}

} // namespace orvanta
