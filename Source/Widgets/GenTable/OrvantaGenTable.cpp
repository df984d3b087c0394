/*
 * Passes a descriptor's properties on to the TableManager that fills the widget. The constructor
 * only remembers the ranges. arrangeViews() has to wait until the views are added, since range and
 * zoom reach just the views that exist at the call. From then on update() compares with the
 * remembered values.
 */
#include "Widgets/GenTable/OrvantaGenTable.h"

namespace orvanta
{
namespace
{

std::pair<double, double> getSampleRange (const OrvantaGUIClass& descriptor)
{
    return { descriptor.getDoubleProp (OrvantaIDs::startpos), descriptor.getDoubleProp (OrvantaIDs::endpos) };
}

} // namespace

OrvantaGenTable::OrvantaGenTable (const OrvantaGUIClass& descriptor)
    : Component (descriptor.getStringProp (OrvantaIDs::name)),
      ampRanges (descriptor.getFloatArrayProp (OrvantaIDs::amprange)),
      sampleRange (getSampleRange (descriptor))
{
    addAndMakeVisible (tableManager);
}

void OrvantaGenTable::arrangeViews (const OrvantaGUIClass& descriptor)
{
    tableManager.configTableSizes (descriptor.getVarArrayProp (OrvantaIDs::tableconfig));
    tableManager.bringTableToFront (1);

    // A start of -1 or less leaves the views' range alone; 0 is a valid start.
    if (sampleRange.first > -1)
        tableManager.setRange (sampleRange.first, sampleRange.second);

    if (const auto zoom = descriptor.getNumProp (OrvantaIDs::zoom); zoom != 0)
        tableManager.setZoomFactor (zoom);
}

void OrvantaGenTable::update (const OrvantaGUIClass& descriptor)
{
    // The exchange stores the new position while the old one is compared. As the member starts
    // empty, the first update passes on even a position of 0.
    if (const auto position = descriptor.getDoubleProp (OrvantaIDs::scrubberposition);
        position != std::exchange (scrubberPosition, position))
        tableManager.setScrubberPos (position, descriptor.getIntArrayProp (OrvantaIDs::scrubberposition)[1]);

    setVisible (descriptor.getNumProp (OrvantaIDs::visible) != 0);

    if (const auto ranges = descriptor.getFloatArrayProp (OrvantaIDs::amprange);
        ranges != std::exchange (ampRanges, ranges))
        tableManager.setAmpRanges (ranges);

    if (const auto range = getSampleRange (descriptor); range != std::exchange (sampleRange, range))
        tableManager.setRange (range.first, range.second);
}

void OrvantaGenTable::resized()
{
    tableManager.setBounds (getLocalBounds());
}

} // namespace orvanta
