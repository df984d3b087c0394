#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta::designer
{

/** The number that the whole text spells, such as "-0.5" or "1e3", if it spells one; it may be infinite or NaN. */
std::optional<double> readNumber (const juce::String& text);

/** Whether a text typed for a property that held that value stands for a number. A group of table numbers, such as
    "1:2", stays a text.
*/
bool isTypedNumber (const juce::Identifier& property, const juce::var& old, const juce::var& typed);

/** Refuses edits, in the forms that the properties dialog produces, that give a widget a number it cannot use: a
    text where a number belongs, one beyond what the property holds, a fraction where it takes whole numbers, or a
    minimum that is not below its maximum. Each number of a list or a group is checked. The failure's text is fit to
    show the user.
*/
[[nodiscard]] juce::Result checkNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits);

/** Refuses edits whose numbers the widget written from them would not read back as they were typed. */
[[nodiscard]] juce::Result checkReadBack (const OrvantaGUIClass& old, const OrvantaGUIClass& written,
                                          const juce::NamedValueSet& edits);

} // namespace orvanta::designer
