#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"

/** Snapshot files: the values of all interactive widgets, as the attributes of an XML element that is named after
    the instrument.
*/
namespace orvanta::snapshot
{

inline constexpr const char* extension = ".snaps";

/** Whether a file button or a combo box deals in snapshots. */
bool isSnapshotWidget (const OrvantaGUIClass& descriptor);

juce::XmlElement capture (OrvantaPluginAudioProcessor& instrument);

/** Sets every parameter but the snapshot lists' own; one that the snapshot lacks becomes 0. A snapshot of another
    instrument changes nothing.
*/
void apply (const juce::XmlElement& values, OrvantaPluginAudioProcessor& instrument);

/** The first of NAME_0.snaps to NAME_99.snaps that the folder does not hold, in any case. */
std::optional<juce::File> findFreeFile (const juce::File& folder, const juce::String& instrumentName);

} // namespace orvanta::snapshot
