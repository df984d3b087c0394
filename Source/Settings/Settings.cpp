#include "Settings/Settings.h"

#include "Platform/Xml.h"

namespace orvanta
{

std::unique_ptr<juce::ApplicationProperties> appProperties;
std::unique_ptr<juce::PropertySet> defaultPropSet;

namespace
{

/** The folder of the all-users settings if they can be written, else the user's. Asking JUCE for the all-users
    settings would create them, and leave root's plants where no other user can add to them.
*/
juce::File findBaseFolder (juce::PropertiesFile::Options options)
{
    const auto userFile = options.getDefaultFile();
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

/** JUCE would take what it can from a damaged settings file and then write the rest of it away. Such a file is kept
    beside, and the settings start from their defaults.
*/
void setAsideIfDamaged (const juce::File& settings)
{
    juce::String error;

    if (! settings.existsAsFile() || platform::parseWholeXml (settings.loadFileAsString(), &error) != nullptr)
        return;

    const auto kept = settings.getSiblingFile (settings.getFileName() + ".damaged").getNonexistentSibling();

    if (settings.moveFileTo (kept))
        juce::Logger::writeToLog ("The settings file " + settings.getFullPathName() + " does not parse (" + error
                                  + "); it was kept as " + kept.getFileName() + " and the defaults are in use.");
}

} // namespace

void setUpSettings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Orvanta";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Preferences";
    setAsideIfDamaged (options.getDefaultFile());

    appProperties = std::make_unique<juce::ApplicationProperties>();
    appProperties->setStorageParameters (options);

    defaultPropSet = makeDefaults (findBaseFolder (options));
    appProperties->getUserSettings()->setFallbackPropertySet (defaultPropSet.get());
}

void tearDownSettings()
{
    if (appProperties != nullptr)
        appProperties->closeFiles();

    appProperties.reset();
    defaultPropSet.reset();
}

} // namespace orvanta
