/*
 * Chooses the source at each read(): with a file pattern the folder is listed anew, otherwise the
 * stored texts are returned.
 */
#include "Widgets/ItemList.h"

#include "Widgets/FileProperty.h"

namespace orvanta
{

ItemList::ItemList (const OrvantaGUIClass& descriptor)
    : texts (descriptor.getStringArrayProp (OrvantaIDs::text)),
      pattern (descriptor.getStringProp (OrvantaIDs::filetype)),
      folder (getFileProp (descriptor, OrvantaIDs::workingdir))
{
}

juce::StringArray ItemList::read() const
{
    return listsFiles() ? listFileItems (folder, pattern) : texts;
}

} // namespace orvanta
