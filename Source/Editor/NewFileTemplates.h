#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** The text that a new "effect" or "instrument" starts with; empty for any other type. */
juce::String getNewFileTemplate (const juce::String& type);

} // namespace orvanta
