#pragma once

#include "Language/ListedFiles.h"

namespace orvanta
{

/** Where the items of a combo box or a pop-up menu come from: the descriptor's texts or, if it has a file type, the
    matching files in its working folder.
*/
class ItemList
{
public:
    explicit ItemList (const OrvantaGUIClass& descriptor);

    bool listsFiles() const { return pattern.isNotEmpty(); }
    bool listsSnapshots() const { return isSnapshotPattern (pattern); }

    /** Invalid if the descriptor names none. */
    const juce::File& getFolder() const { return folder; }

    /** The texts, or the names of the files that are there now, in order; snapshots lose their extension. */
    juce::StringArray read() const;

private:
    juce::StringArray texts;
    juce::String pattern;
    juce::File folder;
};

} // namespace orvanta
