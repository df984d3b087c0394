#pragma once

#include <juce_core/juce_core.h>

/** Reading XML that the program or the user stored: all of it, or nothing. Any thread but the audio thread. */
namespace orvanta::platform
{

/** How deep stored documents may nest. What the program stores is a few levels deep; JUCE walks its trees by
    recursion, which a deep one would take past the end of the stack.
*/
inline constexpr int deepestXml = 256;

/** The root element of one well-formed XML document, or nullptr with the reason in `error` (when given).

    The bytes are read as they are, in the encoding that the document declares (UTF-8 if it declares none, or UTF-16
    after a byte order mark), and a byte that is not valid in it is refused. Beside UTF-8 and UTF-16, the encodings
    read are those of single bytes that the C library knows (ISO-8859-15, windows-1252, ...); a document in any other
    is refused with its name. So is a document nested deeper than
    deepestXml, and one that needs an entity from outside itself. The tree is what JUCE's parser builds for the
    documents that it reads right: comments, processing instructions and the document type are left out, and so is
    text of white space alone, unless it is a section of character data.
*/
std::unique_ptr<juce::XmlElement> parseWholeXml (const void* bytes, size_t size, juce::String* error = nullptr);

/** As above, for a text that the program holds, read as the characters that it is, whatever encoding it declares. */
std::unique_ptr<juce::XmlElement> parseWholeXml (const juce::String& text, juce::String* error = nullptr);

/** As above, for the bytes that juce::AudioProcessor::copyXmlToBinary() writes. */
std::unique_ptr<juce::XmlElement> parseWholeXmlFromBinary (const void* data, size_t size,
                                                           juce::String* error = nullptr);

/** As above, for a file. The reason is fit to show the user. */
std::unique_ptr<juce::XmlElement> readWholeXmlFile (const juce::File& file, juce::String* error = nullptr);

} // namespace orvanta::platform
