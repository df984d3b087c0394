#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The user's repository of named pieces of text, kept in the settings. Message thread only. */
namespace orvanta::snippets
{

/** One name for each snippet, in the order in which they were added. Names may repeat. */
juce::StringArray getNames();

/** The texts of all snippets of that name, one after the other. */
juce::String getText (const juce::String& name);

/** Any name will do, except the empty one. Fails, changing nothing, if the stored snippets do not read whole. */
[[nodiscard]] juce::Result add (const juce::String& name, const juce::String& text);

/** One item for each name, numbered from the given id. */
juce::PopupMenu makeMenu (const juce::StringArray& names, int firstId);

/** Runs the "Add to Repository" dialog. Empty if the user gave no name. */
juce::String askForName (juce::Component& associatedComponent);

} // namespace orvanta::snippets
