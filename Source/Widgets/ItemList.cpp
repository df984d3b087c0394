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
    if (! listsFiles())
        return texts;

    juce::StringArray names;

    if (folder.isDirectory())
        for (const auto& file : platform::listFolder (folder, pattern))
            names.add (listsSnapshots() ? file.getFileNameWithoutExtension() : file.getFileName());

    return names;
}

} // namespace orvanta
