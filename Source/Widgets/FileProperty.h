#pragma once

#include "Language/OrvantaGUIClass.h"
#include "Platform/Files.h"

namespace orvanta
{

/** The file or folder that a property names, or an invalid one if it is empty. Resolving a name against the
    instrument's folder is the caller's job: one that is still relative is taken from the working directory.
*/
inline juce::File getFileProp (const OrvantaGUIClass& descriptor, const juce::Identifier& name)
{
    const auto path = descriptor.getStringProp (name);
    return path.isEmpty() ? juce::File() : platform::resolvePath (juce::File::getCurrentWorkingDirectory(), path);
}

} // namespace orvanta
