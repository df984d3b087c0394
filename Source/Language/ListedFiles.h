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

/** The file that listFileItems() shows as `item` at `index`, counting from 0, or elsewhere if the folder has changed
    since. Snapshots may have their extension in any case.
*/
std::optional<juce::File> findListedFile (const juce::File& folder, const juce::String& pattern,
                                          const juce::String& item, int index);

} // namespace orvanta
