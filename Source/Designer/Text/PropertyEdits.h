#pragma once

#include "Designer/Text/GuiText.h"
#include "Designer/Text/PanelArea.h"

namespace orvanta::designer
{

/** Gives properties of the widget on that line new values, in the forms that the properties dialog produces.

    Only the identifiers that hold them are rewritten. An edit that would not read back as it was meant, or that would
    change another property or another widget, or that would put the widget's corner beyond the mouse's reach on that
    panel, changes nothing and fails with a text fit to show the user.
*/
[[nodiscard]] juce::Result editProperties (GuiText&, int line, const juce::NamedValueSet& edits, const PanelArea&);

} // namespace orvanta::designer
