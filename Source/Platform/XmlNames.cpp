#include "Platform/XmlNames.h"

namespace orvanta::platform
{
namespace
{

using Characters = juce::String::CharPointerType;

/** XML has no empty names, and no text holds this code. */
constexpr const char* emptyName = "_x0000_";

/** If an escape sequence starts here, moves past it and returns its character. */
std::optional<juce::juce_wchar> readEscape (Characters& position)
{
    auto next = position;

    if (next.getAndAdvance() != '_' || next.getAndAdvance() != 'x')
        return {};

    int code = 0, digits = 0;

    for (; digits < 6 && juce::CharacterFunctions::getHexDigitValue (*next) >= 0; ++digits)
        code = code * 16 + juce::CharacterFunctions::getHexDigitValue (next.getAndAdvance());

    if (digits < 4 || code > 0x10ffff || next.getAndAdvance() != '_')
        return {};

    position = next;
    return (juce::juce_wchar) code;
}

bool isAllowed (juce::juce_wchar character, bool isFirst)
{
    // JUCE's reader is stricter than its test for names: beyond ASCII it takes only the locale's letters.
    const auto text = juce::String::charToString (character);
    return character < 128 && juce::XmlElement::isValidXmlName (isFirst ? text : "a" + text);
}

} // namespace

juce::String encodeXmlName (const juce::String& text)
{
    if (text.isEmpty())
        return emptyName;

    // From the end, since whether an underscore would open a sequence depends on how the rest was written.
    juce::String name;
    const auto characters = text.toUTF32();

    for (int i = text.length(); --i >= 0;)
    {
        const auto plain = juce::String::charToString (characters[i]) + name;
        auto start = plain.getCharPointer();

        if (isAllowed (characters[i], i == 0) && ! readEscape (start))
            name = plain;
        else
            name =
                "_x" + juce::String::toHexString ((int) characters[i]).toUpperCase().paddedLeft ('0', 4) + "_" + name;
    }

    return name;
}

juce::String decodeXmlName (const juce::String& name)
{
    juce::String text;

    for (auto position = name.getCharPointer(); ! position.isEmpty();)
    {
        const auto escaped = readEscape (position);
        text += escaped ? *escaped : position.getAndAdvance();
    }

    return text;
}

} // namespace orvanta::platform
