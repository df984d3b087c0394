#pragma once

#include "Language/OrvantaGUIClass.h"

/** The files that a widget offers through populate(). The host, the widgets and the panel must agree on them. */
namespace orvanta
{

bool isSnapshotPattern (const juce::String& pattern);

/** Whether a file button or a combo box deals in snapshots. */
bool isSnapshotWidget (const OrvantaGUIClass& descriptor);

/** Where a combo box lists its files and a file button saves its snapshots: the descriptor's working folder if that
    is absolute, else the instrument's.
*/
juce::File getListedFolder (const OrvantaGUIClass& descriptor, const juce::File& instrumentFolder);

/** The names of the matching files, in order. Snapshots lose their extension. */
juce::StringArray listFileItems (const juce::File& folder, const juce::String& pattern);

} // namespace orvanta
