#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace orvanta
{

/** The colours of an editing component. */
struct EditorTheme
{
    static EditorTheme white();
    static EditorTheme dark();

    /** The one that the user chose last. */
    static EditorTheme chosen();

    /** Behind the gutter, the strips and the consoles, in either theme. */
    static juce::Colour getPanelColour();

    juce::CodeEditorComponent::ColourScheme tokens;
    juce::Colour background, caret, columnCaret, highlight;
};

} // namespace orvanta
