#pragma once

#include "Platform/Fonts.h"

/** The colours that the two looks and the widgets share. */
namespace orvanta::palette
{

inline const juce::Colour panel { 5, 15, 20 };
inline const juce::Colour darkPanel { 3, 10, 14 };
inline const juce::Colour hoverPanel { 4, 12, 16 };
inline const juce::Colour slate = juce::Colour::fromRGBA (75, 85, 90, 100);
inline const juce::Colour button { 20, 20, 20 };
inline const juce::Colour rim { 10, 10, 10 };
inline const juce::Colour highlight { 100, 149, 237 };
inline const juce::Colour greyText { 160, 160, 160 };
inline const juce::Colour lightText { 245, 245, 245 };

} // namespace orvanta::palette

/** The shared fonts. They are made on demand: a static font would keep its typeface beyond a plugin's shutdown. */
namespace orvanta::fonts
{

/** The height of the name font and of the value font. */
constexpr float textHeight = 11.5f;

inline juce::Font name()
{
    return platform::makeFont ("Verdana", textHeight, juce::Font::bold);
}

inline juce::Font value()
{
    return platform::makeFont ("Helvetica", textHeight, juce::Font::bold);
}

inline juce::Font title (float height = 12.5f)
{
    return platform::makeFont ("Helvetica", height, juce::Font::bold);
}

} // namespace orvanta::fonts
