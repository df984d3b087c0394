#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::platform
{

/** An element as JUCE writes it on one line without a header, as its settings files hold a value that is XML.

    JUCE's own writer of one line reads past a null pointer for an element that follows text and holds elements of its
    own, or many attributes, as a tree that the user stored may; this one writes every tree, and the others as JUCE
    does. Any thread.
*/
juce::String writeXmlLine (const juce::XmlElement& element);

} // namespace orvanta::platform
