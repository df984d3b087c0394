#include "Standalone/Export/LibraryPatch.h"

#include "Host/GuiSection.h"
#include "Host/Utf8.h"
#include "Platform/Libraries.h"

namespace orvanta
{
namespace
{

constexpr std::string_view identifierPlaceholder = "QVXK", namePlaceholder = "OrvantaEffectNam";

bool replaceFirst (juce::MemoryBlock& library, std::string_view placeholder, std::string bytes)
{
    const auto place = orvantaFindPluginID (library, placeholder);
    bytes.resize (placeholder.size(), ' ');

    if (place >= 0)
        library.copyFrom (bytes.data(), place, bytes.size());

    return place >= 0;
}

} // namespace

int orvantaFindPluginID (const juce::MemoryBlock& data, std::string_view pattern)
{
    const auto place = std::string_view (data.begin(), data.getSize()).find (pattern);
    return place == std::string_view::npos ? -1 : (int) place;
}

juce::Result checkPluginTemplate (const juce::MemoryBlock& library, const juce::File& file)
{
    const auto refuse = [&] (const juce::String& reason)
    { return juce::Result::fail ("The plugin template " + file.getFullPathName() + " " + reason); };

    if (! platform::isSharedLibrary (library.getData(), library.getSize()))
        return refuse ("is not a plugin library that this system can load.");

    if (orvantaFindPluginID (library, identifierPlaceholder) < 0)
        return refuse ("has no place for the plugin's identifier.");

    if (orvantaFindPluginID (library, namePlaceholder) < 0)
        return refuse ("has no place for the plugin's name.");

    return juce::Result::ok();
}

juce::String readPluginIdentifier (const juce::String& instrumentText)
{
    const auto lines = juce::StringArray::fromLines (instrumentText);

    // A keyword in capitals gives its descriptor no type, but counts all the same.
    for (const auto& widget : GuiSection (instrumentText).layout)
        if (widget.getStringProp (OrvantaIDs::type) == OrvantaIDs::form
            || lines[widget.getIntProp (OrvantaIDs::lineNumber)].trimStart().startsWithIgnoreCase (OrvantaIDs::form))
            return widget.getStringProp (OrvantaIDs::pluginid);

    return {};
}

bool patchIdentifier (juce::MemoryBlock& library, const juce::String& identifier)
{
    constexpr int mostPlaces = 10;

    if (identifier.length() != (int) identifierPlaceholder.size())
        return false;

    for (int i = 0; i < mostPlaces; ++i)
        if (! replaceFirst (library, identifierPlaceholder, identifier.toStdString()))
            break;

    return true;
}

bool patchName (juce::MemoryBlock& library, const juce::String& name)
{
    return replaceFirst (library, namePlaceholder,
                         std::string (cutAtCharacter (name.toRawUTF8(), namePlaceholder.size())));
}

} // namespace orvanta
