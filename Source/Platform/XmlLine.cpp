/*
 * Builds the line by recursion: an element without children goes through JUCE whole, and one with
 * children is put together from a start tag, its children in order and an end tag.
 */
#include "Platform/XmlLine.h"

namespace orvanta::platform
{
namespace
{

/** JUCE writes a leaf safely: text, or a tag with its attributes and nothing inside. */
juce::String writeLeaf (const juce::XmlElement& leaf)
{
    return leaf.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

void write (const juce::XmlElement& element, juce::String& text)
{
    if (element.isTextElement() || element.getFirstChildElement() == nullptr)
    {
        text += writeLeaf (element);
        return;
    }

    juce::XmlElement tag (element.getTagName());

    for (int i = 0; i < element.getNumAttributes(); ++i)
        tag.setAttribute (element.getAttributeName (i), element.getAttributeValue (i));

    // The copy has no children, so JUCE closes it with "/>"; dropping those two characters turns
    // <A b="1"/> into <A b="1">.
    text += writeLeaf (tag).dropLastCharacters (2) + ">";

    for (const auto* child : element.getChildIterator())
        write (*child, text);

    text += "</" + element.getTagName() + ">";
}

} // namespace

juce::String writeXmlLine (const juce::XmlElement& element)
{
    juce::String text;
    write (element, text);
    return text;
}

} // namespace orvanta::platform
