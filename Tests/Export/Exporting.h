#pragma once

#include "Host/Rig.h"
#include "Standalone/Export/PluginExporter.h"

namespace orvanta::test
{

/** Exports with the templates that the build has made. */
struct Exporting : testing::Test
{
    using Type = PluginExporter::Type;

    static constexpr const char* form = "form size(300, 100), pluginID(\"Tst1\"), guirefresh(2)\n";

    /** Returns the library's path. */
    juce::String exportAs (const juce::String& name, const Instrument& instrument, Type type = Type::effect)
    {
        const AlertResponder alerts;
        exporter.exportPlugin (folder.write (name + ".csd", instrument.toText()), type, false);
        return folder[name + ".so"].getFullPathName();
    }

    TempFolder folder;
    PluginExporter exporter { getBuildFolder().getChildFile ("bin"), nullptr };
};

} // namespace orvanta::test
