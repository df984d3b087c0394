#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

/** Writing an instrument's identifier and name into the bytes of a plugin template. */
namespace orvanta
{

/** The first place where the pattern's bytes occur, or -1. */
int orvantaFindPluginID (const juce::MemoryBlock& data, std::string_view pattern);

/** What pluginID() on the first form line says; empty if nothing. */
juce::String readPluginIdentifier (const juce::String& instrumentText);

/** Fails, with a text fit to show the user, unless the bytes are a shared library that holds both placeholders. */
juce::Result checkPluginTemplate (const juce::MemoryBlock& library, const juce::File& file);

/** Replaces the first ten placeholders. False, with nothing changed, unless the identifier has four characters. */
bool patchIdentifier (juce::MemoryBlock& library, const juce::String& identifier);

/** Replaces the first placeholder by as many whole characters as fit its 16 bytes. False if there is none. */
bool patchName (juce::MemoryBlock& library, const juce::String& name);

} // namespace orvanta
