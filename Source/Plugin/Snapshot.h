#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"
#include "Language/ListedFiles.h"

/** Snapshot files: the values of all interactive widgets, as the attributes of an XML element that is named after
    the instrument.
*/
namespace orvanta::snapshot
{

inline constexpr const char* extension = ".snaps";

juce::XmlElement capture (OrvantaPluginAudioProcessor& instrument);

/** Loads the file that a combo box lists as that item, counting from 1. This sets every parameter but the snapshot
    lists' own; one that the file lacks becomes 0. A damaged file, or another instrument's, changes nothing. Returns
    false if the file could not be read whole, which the console then tells.
*/
bool load (OrvantaPluginAudioProcessor& instrument, int comboBoxIndex, int item);

/** The first of NAME_0.snaps to NAME_99.snaps that the folder does not hold, in any case. */
std::optional<juce::File> findFreeFile (const juce::File& folder, const juce::String& instrumentName);

} // namespace orvanta::snapshot
