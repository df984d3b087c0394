// JUCE's plugin wrapper, compiled once for each template.

#include <juce_audio_plugin_client/juce_audio_plugin_client_VST2.cpp> // NOLINT(bugprone-suspicious-include)
