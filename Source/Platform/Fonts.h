#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orvanta::platform
{

/** The installed face that stands in for Verdana, Helvetica, Arial or Consolas; any other name as it is. */
juce::String getInstalledTypefaceName (const juce::String& name);

/** A font of that face. Use it wherever a font is asked for by name: a missing face is drawn too low and never bold. */
juce::Font makeFont (const juce::String& typefaceName, float height, int styleFlags = juce::Font::plain);

} // namespace orvanta::platform
