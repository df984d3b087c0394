#pragma once

#include <juce_core/juce_core.h>

/** Reading XML that the program or the user stored: all of it, or nothing. Any thread but the audio thread. */
namespace orvanta::platform
{

/** The document's root element, or nullptr with the reason in `error` (when given) unless the text parses whole:
    valid UTF-8, one root element that is closed, each tag closed by its own name, attributes quoted. JUCE's lenient
    parser returns an element for a document cut off inside its first tag; this one does not.
*/
std::unique_ptr<juce::XmlElement> parseWholeXml (const juce::String& text, juce::String* error = nullptr);

/** As parseWholeXml(), for the bytes that juce::AudioProcessor::copyXmlToBinary() writes. */
std::unique_ptr<juce::XmlElement> parseWholeXmlFromBinary (const void* data, size_t size,
                                                           juce::String* error = nullptr);

} // namespace orvanta::platform
