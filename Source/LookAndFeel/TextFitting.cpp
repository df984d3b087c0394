#include "LookAndFeel/TextFitting.h"

#include "Platform/Numbers.h"

#include <charconv>

namespace orvanta
{

using platform::truncateToInt;

juce::String fitTextToWidth (const juce::String& text, const juce::Font& font, float room)
{
    if (text.isEmpty())
        return text;

    const auto width = font.getStringWidthFloat (text);

    if (width <= room)
        return text;

    const auto characterWidth = width / (float) text.length();
    return text.substring (0, truncateToInt (room / characterWidth + 0.5f - 2.0f)) + "..";
}

juce::String formatValue (double value, int decimalPlaces)
{
    using Limits = std::numeric_limits<double>;
    constexpr int signPointAndFirstDigit = 3;

    std::array<char, signPointAndFirstDigit + Limits::max_exponent10 + Limits::digits10> digits;
    const auto written = std::to_chars (digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed,
                                        std::clamp (decimalPlaces, 0, Limits::digits10));

    return { digits.data(), (size_t) (written.ptr - digits.data()) };
}

juce::Rectangle<int> truncateToPixels (juce::Rectangle<float> area)
{
    return { truncateToInt (area.getX()), truncateToInt (area.getY()), truncateToInt (area.getWidth()),
             truncateToInt (area.getHeight()) };
}

void drawTextInBox (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box,
                    juce::Justification justification)
{
    g.drawText (text, truncateToPixels (box), justification, false);
}

} // namespace orvanta
