#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace orvanta
{

/** The keys of the user's settings. Their defaults are listed in Settings.cpp. */
namespace SettingKeys
{
inline constexpr const char* csoundHelpDir = "CsoundHelpDir";
inline constexpr const char* plantFileDir = "PlantFileDir";
inline constexpr const char* examplesDir = "ExamplesDir";
inline constexpr const char* disablePluginInfo = "DisablePluginInfo";
inline constexpr const char* showEditorConsole = "ShowEditorConsole";
inline constexpr const char* externalEditor = "ExternalEditor";
inline constexpr const char* useOrvantaIO = "UseOrvantaIO";
inline constexpr const char* showConsoleWithEditor = "ShowConsoleWithEditor";
inline constexpr const char* usingOrvantaCsound = "UsingOrvantaCsound";
inline constexpr const char* audioEnabled = "AudioEnabled";
inline constexpr const char* disableGUIEditModeWarning = "DisableGUIEditModeWarning";
inline constexpr const char* setAlwaysOnTop = "SetAlwaysOnTop";
inline constexpr const char* plantRepository = "PlantRepository";
inline constexpr const char* editorColourScheme = "EditorColourScheme";
inline constexpr const char* showTabs = "showTabs";
inline constexpr const char* enablePopupDisplay = "EnablePopupDisplay";
inline constexpr const char* windowX = "windowX";
inline constexpr const char* windowY = "windowY";
inline constexpr const char* audioSetup = "audioSetup";
inline constexpr const char* filterState = "filterState";
inline constexpr const char* recentlyOpenedFiles = "recentlyOpenedFiles";
inline constexpr const char* fontSize = "FontSize";
inline constexpr const char* keyboardShortcutXmlData = "KeyboardShortcutXmlData";
inline constexpr const char* copeRepoXmlData = "CopeRepoXmlData";
inline constexpr const char* mainWindowPos = "mainWindowPos";
} // namespace SettingKeys

/** The program's settings file, for the message thread. Null in a plugin, which keeps no settings. */
extern std::unique_ptr<juce::ApplicationProperties> appProperties;

/** The defaults, installed as the fallback of the user settings. */
extern std::unique_ptr<juce::PropertySet> defaultPropSet;

/** Creates appProperties and defaultPropSet. A stored file or value that does not read whole changes nothing. */
void setUpSettings();

/** What setUpSettings() found wrong with the stored settings, for the user to read; then nothing until the next. */
juce::String takeSettingsProblems();

/** Writes what is pending, then deletes appProperties and defaultPropSet. */
void tearDownSettings();

} // namespace orvanta
