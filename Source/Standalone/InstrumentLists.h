#pragma once

#include <juce_core/juce_core.h>

// The instruments that the Options menu offers. Message thread only.
namespace orvanta
{

/** Those of the last ten instruments that still exist, the newest first. */
juce::Array<juce::File> listRecentFiles();
void addRecentFile (const juce::File& file);

/** The instruments of one folder, named by its path within the examples folder, as "Synths-Pads". */
struct ExampleGroup
{
    juce::String name;
    juce::Array<juce::File> files;
};

/** One group for each innermost folder below "ExamplesDir", or below Examples beside the program if that is missing. */
std::vector<ExampleGroup> listExamples();

} // namespace orvanta
