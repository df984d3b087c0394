#pragma once

// What JUCE's wrapper tells the host about a template. The build adds whether it is a synth.

namespace orvanta
{

/** The identifier and the name that the export has written into this copy. */
int getPatchedIdentifier();
const char* getPatchedName();

} // namespace orvanta

#define JucePlugin_Build_VST 1
#define JucePlugin_VSTUniqueID ::orvanta::getPatchedIdentifier()
#define JucePlugin_Name ::juce::String::fromUTF8 (::orvanta::getPatchedName()).trimEnd()
#define JucePlugin_Manufacturer "Orvanta"
#define JucePlugin_ManufacturerCode 0x4f727661
#define JucePlugin_PluginCode 0
#define JucePlugin_VersionCode 0x10000
#define JucePlugin_WantsMidiInput 1
#define JucePlugin_ProducesMidiOutput 1
#define JucePlugin_IsMidiEffect 0
#define JucePlugin_EditorRequiresKeyboardFocus 1
