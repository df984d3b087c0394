#include "Host/Utf8.h"

#include <bit>

namespace orvanta
{

std::string_view cutAtCharacter (std::string_view bytes, size_t limit)
{
    while (limit > 0 && limit < bytes.size() && isContinuationByte (bytes[limit]))
        --limit;

    return bytes.substr (0, limit);
}

juce::String decodeLeniently (std::string_view bytes)
{
    std::string text (bytes);

    for (size_t i = 0; i < text.size(); ++i)
    {
        const auto length = (size_t) std::countl_one ((unsigned char) text[i]);

        if (length == 0)
            continue;

        if (length > 1 && i + length <= text.size() && juce::CharPointer_UTF8::isValidString (&text[i], (int) length))
            i += length - 1;
        else
            text[i] = '?';
    }

    return juce::String::fromUTF8 (text.c_str());
}

} // namespace orvanta
