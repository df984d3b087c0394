#include "Platform/Process.h"
#include "PluginClient/ExportedPlugin.h"
#include "PluginClient/Template/Identity.h"

namespace orvanta
{
namespace
{

// The export overwrites these in the file. Volatile, so that each is stored once and really read.
const volatile char identifier[] = "QVXK";
const volatile char name[] = "OrvantaEffectNam";

template <size_t size>
std::array<char, size> readPatched (const volatile char (&stored)[size])
{
    std::array<char, size> bytes;
    std::ranges::transform (stored, bytes.begin(), [] (char byte) { return byte; });
    return bytes;
}

/** The .csd of the library's own name. If the host found the library through a link, it may lie at either end. */
juce::File findInstrument()
{
    const auto library = platform::getLoadedLibraryFile();
    const auto beside = library.withFileExtension (".csd");
    return beside.existsAsFile() ? beside : library.getLinkedTarget().withFileExtension (".csd");
}

} // namespace

int getPatchedIdentifier()
{
    return (int) juce::ByteOrder::bigEndianInt (readPatched (identifier).data());
}

const char* getPatchedName()
{
    static const auto text = readPatched (name);
    return text.data();
}

} // namespace orvanta

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new orvanta::ExportedPlugin (orvanta::findInstrument());
}
