#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::platform
{

/** Any text as the name of an XML element or attribute.

    A valid name stays as it is. In any other, each offending character becomes "_x", its code in hexadecimal and "_",
    so "My Synth" is My_x0020_Synth. The one valid name that changes is one that itself holds such a sequence.
*/
juce::String encodeXmlName (const juce::String& text);

/** The text that encodeXmlName() was given. */
juce::String decodeXmlName (const juce::String& name);

} // namespace orvanta::platform
