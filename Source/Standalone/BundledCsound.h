#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Renames the Csound library and the opcode folder that lie in the program's folder, so that the next start finds
    them, or does not and takes the installed Csound. Nothing outside that folder is touched, and nothing is replaced.
    Returns a message for each of the two that could not be renamed.
*/
[[nodiscard]] juce::StringArray useBundledCsound (const juce::File& programFolder, bool shouldUse);

} // namespace orvanta
