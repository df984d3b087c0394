#pragma once

#include "Settings/SettingsFile.h"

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

/** How many recent files the settings keep. */
inline constexpr int recentFilesKept = 10;

/** The program's settings: the user's file alone. For the message thread. */
class ApplicationSettings
{
public:
    explicit ApplicationSettings (std::unique_ptr<SettingsFile> user) : userSettings (std::move (user)) {}

    /** Null once the files are closed. */
    SettingsFile* getUserSettings() { return userSettings.get(); }

    /** Writes what changed. False if it could not be written. */
    bool saveIfNeeded() { return userSettings == nullptr || userSettings->saveIfNeeded(); }

    /** Writes what changed, and lets the file go. */
    void closeFiles() { userSettings.reset(); }

private:
    std::unique_ptr<SettingsFile> userSettings;
};

/** The program's settings. Null in a plugin, which keeps none. */
extern std::unique_ptr<ApplicationSettings> appProperties;

/** The defaults, installed as the fallback of the user settings. */
extern std::unique_ptr<juce::PropertySet> defaultPropSet;

/** Creates appProperties and defaultPropSet. The stored file is read as it stands; one that does not read whole, or
    a value in it that does not, changes nothing.
*/
void setUpSettings();

/** What was found wrong with the stored settings since the last call, for the user to read. */
juce::String takeSettingsProblems();

/** From now on, each problem with the settings goes to the handler as it is found, rather than to
    takeSettingsProblems(). An empty handler sends them there again.
*/
void setSettingsProblemHandler (std::function<void (const juce::String&)> handler);

/** Writes what is pending, then deletes appProperties and defaultPropSet. */
void tearDownSettings();

} // namespace orvanta
