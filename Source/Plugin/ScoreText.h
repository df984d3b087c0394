#pragma once

#include <juce_core/juce_core.h>

/** Writing f-statements into an instrument's text. Only one line of the score changes, and line ends are kept. */
namespace orvanta::scoreText
{

/** Puts the statement in the place of the score's first f-statement with that number and size, whose indent and
    comment stay. Nothing if there is none.
*/
std::optional<juce::String> replaceTable (const juce::String& text, int tableNumber, int tableSize,
                                          const juce::String& statement);

/** Makes the statement the score's first line. Nothing if there is no score. */
std::optional<juce::String> insertStatement (const juce::String& text, const juce::String& statement);

} // namespace orvanta::scoreText
