/*
 * Creates the program's settings with their defaults behind them, and passes on what was wrong
 * with the stored file. setUpSettings() reads the user's file and installs the defaults as its
 * fallback, so a key the file lacks is answered from them. Problems go to the handler if there is
 * one, and otherwise wait for takeSettingsProblems(). tearDownSettings() ends it all in the
 * reverse order.
 */
#include "Settings/Settings.h"

namespace orvanta
{

std::unique_ptr<ApplicationSettings> appProperties;
std::unique_ptr<juce::PropertySet> defaultPropSet;

namespace
{

/** The folder of the all-users settings if they can be written, else the user's. Asking JUCE for the all-users
    settings would create them, and leave root's plants where no other user can add to them.
*/
juce::File findBaseFolder (juce::PropertiesFile::Options options)
{
    const auto userFile = options.getDefaultFile();
    // The options are a copy, so the caller's still name the user's own file.
    options.commonToAllUsers = true;
    const auto commonFile = options.getDefaultFile();

    return (commonFile.existsAsFile() && commonFile.hasWriteAccess() ? commonFile : userFile).getParentDirectory();
}

std::unique_ptr<juce::PropertySet> makeDefaults (const juce::File& baseFolder)
{
    using namespace SettingKeys;

    const std::pair<const char*, juce::String> values[] = {
        { csoundHelpDir, "Library/Frameworks/CsoundLib64.framework/Versions/6.0/Resources/Manual/index.html" },
        { plantFileDir, baseFolder.getChildFile ("Plants").getFullPathName() },
        { examplesDir, baseFolder.getChildFile ("Examples").getFullPathName() },
        { disablePluginInfo, "" },
        { showEditorConsole, "" },
        { externalEditor, "" },
        { useOrvantaIO, "1" },
        { showConsoleWithEditor, "" },
        { usingOrvantaCsound, "1" },
        { audioEnabled, "1" },
        { disableGUIEditModeWarning, "1" },
        { setAlwaysOnTop, "1" },
        { plantRepository, juce::XmlElement ("PLANTS").toString (juce::XmlElement::TextFormat().singleLine()) },
        { editorColourScheme, "1" },
        { showTabs, "1" },
        { enablePopupDisplay, "1" },
        { windowX, "100" },
        { windowY, "100" },
    };

    auto defaults = std::make_unique<juce::PropertySet>();

    for (const auto& [key, value] : values)
        defaults->setValue (key, value);

    return defaults;
}

// Reading the file can report before a handler is set, so problems gather here until they are
// taken.
juce::StringArray problems;
std::function<void (const juce::String&)> problemHandler;

void report (const juce::String& problem)
{
    juce::Logger::writeToLog (problem);

    if (problemHandler != nullptr)
        problemHandler (problem);
    else
        problems.add (problem);
}

} // namespace

void setUpSettings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Orvanta";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Preferences";

    // The SettingsFile reads its file as it is constructed, so report() may be called before this
    // statement ends.
    appProperties =
        std::make_unique<ApplicationSettings> (std::make_unique<SettingsFile> (options.getDefaultFile(), report));
    defaultPropSet = makeDefaults (findBaseFolder (options));
    // The user settings keep a bare pointer to the defaults and do not own them.
    appProperties->getUserSettings()->setFallbackPropertySet (defaultPropSet.get());
}

juce::String takeSettingsProblems()
{
    auto text = problems.joinIntoString ("\n\n");
    problems.clear();
    return text;
}

void setSettingsProblemHandler (std::function<void (const juce::String&)> handler)
{
    // Problems gathered earlier are not passed to the new handler; they still wait for
    // takeSettingsProblems().
    problemHandler = std::move (handler);
}

void tearDownSettings()
{
    // Deleting the SettingsFile writes pending changes, here while appProperties itself still
    // exists.
    if (appProperties != nullptr)
        appProperties->closeFiles();

    // The defaults go last, since the user settings point to them.
    appProperties.reset();
    defaultPropSet.reset();
}

} // namespace orvanta
