#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orvanta
{

/** Turns instruments into plugins: beside each .csd, a copy of a template library with the instrument's identifier
    and name written in. It works on files only, and talks to the user in modal boxes.

    A library is patched in memory and then renamed into place, so a host that has the old one loaded is not disturbed.
*/
class PluginExporter
{
public:
    enum class Type
    {
        synth,
        effect
    };

    PluginExporter (juce::File folderOfTemplates, juce::LookAndFeel* lookAndFeel);

    /** Exports the instrument as it is on disk: beside itself, or under a name that the user is asked for. */
    void exportPlugin (const juce::File& csdFile, Type type, bool saveAs);

    /** Exports the instruments that the user picks, or all below a folder that the user picks. */
    void batchProcess (Type type, bool fromDirectory);

private:
    juce::File getTemplate (Type type) const;
    bool mayReplace (const juce::Array<juce::File>& files);
    juce::Result writeLibrary (Type type, const juce::File& source, const juce::File& library,
                               const juce::String& copyFailure);
    bool setUniquePluginID (juce::MemoryBlock& library, const juce::String& text, const juce::File& instrument);
    void tell (const juce::String& message);

    const juce::File templateFolder;
    const juce::WeakReference<juce::LookAndFeel> look;
};

} // namespace orvanta
