#pragma once

#include "Designer/Text/PanelArea.h"
#include "Language/OrvantaGUIClass.h"

namespace orvanta::designer
{

/** What the user typed between quotes, whole: JUCE's quoted() leaves out a quote that the text begins or ends with. */
juce::String quote (const juce::String& entry);

/** The number that the whole text spells, such as "-0.5" or "1e3", if it spells one; it may be infinite or NaN. */
std::optional<double> readNumber (const juce::String& text);

/** Whether a text typed for a property that held that value stands for a number. A group of table numbers, such as
    "1:2", stays a text.
*/
bool isTypedNumber (const juce::Identifier& property, const juce::var& old, const juce::var& typed);

/** Refuses edits, in the forms that the properties dialog produces, that give a widget a number it cannot use: a
    text where a number belongs, one beyond what the property holds, a fraction where it takes whole numbers, a
    minimum that is not below its maximum, a value outside them, a check box's or a button's value other than 0 or 1,
    a combo box's that names none of its items, or a top left corner that leaves the area. Each number of a list or a
    group is checked. The failure's text quotes the entry, and is fit to show the user.
*/
[[nodiscard]] juce::Result checkNumbers (const OrvantaGUIClass& widget, const juce::NamedValueSet& edits,
                                         const PanelArea& area);

/** Refuses edits whose numbers the widget written from them would not read back as they were typed. */
[[nodiscard]] juce::Result checkReadBack (const OrvantaGUIClass& old, const OrvantaGUIClass& written,
                                          const juce::NamedValueSet& edits);

} // namespace orvanta::designer
