#include "Settings/Settings.h"

#include "Platform/Files.h"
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

juce::StringArray problems;

void report (const juce::String& problem)
{
    juce::Logger::writeToLog (problem);
    problems.add (problem);
}

/** JUCE would take what it can from a damaged settings file and then write the rest of it away, and its parser
    misreads some valid files and never finishes others. So a damaged file is kept beside, and JUCE reads a valid one
    only as its own writer writes it. False if a damaged file could not be kept beside.
*/
bool checkSettingsFile (const juce::File& settings)
{
    constexpr const char* settingsTag = "PROPERTIES";
    juce::MemoryBlock bytes;
    juce::String error;

    if (! settings.existsAsFile())
        return true;

    if (auto read = platform::readFile (settings, bytes); read.failed())
        error = read.getErrorMessage();
    else if (const auto stored = platform::parseWholeXml (bytes.getData(), bytes.getSize(), &error); stored == nullptr)
        error = "it does not read as XML (" + error + ")";
    else if (! stored->hasTagName (settingsTag))
        error = "it holds no settings";
    else if (const auto asJuceWrites = stored->toString();
             bytes.matches (asJuceWrites.toRawUTF8(), asJuceWrites.getNumBytesAsUTF8()))
        return true;
    else if (auto written = platform::writeTextFile (settings, asJuceWrites); written.wasOk())
        return true;
    else
        error = written.getErrorMessage();

    const auto path = settings.getFullPathName();
    const auto kept = settings.getSiblingFile (settings.getFileName() + ".damaged").getNonexistentSibling();

    if (! settings.moveFileTo (kept))
    {
        report ("The settings file " + path + " could not be read: " + error + ". Nor could it be kept aside as "
                + kept.getFileName() + ", so the settings start from their defaults and will not be saved.");
        return false;
    }

    report ("The settings file " + path + " could not be read: " + error + ". It was kept as " + kept.getFileName()
            + ", and the settings start from their defaults.");
    return true;
}

/** A value that holds XML reads whole, or is reported and then left alone: its reader does without it. */
void checkStoredXml (const juce::PropertiesFile& settings)
{
    using namespace SettingKeys;

    constexpr std::pair<const char*, const char*> values[] = { { audioSetup, "audio setup" },
                                                               { keyboardShortcutXmlData, "keyboard shortcuts" },
                                                               { copeRepoXmlData, "code snippets" },
                                                               { plantRepository, "plant repository" } };

    for (const auto& [key, name] : values)
    {
        const auto stored = settings.getValue (key);
        juce::String error;

        // Empty, it stands for none.
        if (stored.isNotEmpty() && platform::parseWholeXml (stored, &error) == nullptr)
            report (juce::String ("The ") + name + " in the settings could not be read (" + error
                    + ") and is not used.");
    }
}

} // namespace

void setUpSettings()
{
    juce::PropertiesFile::Options options;
    options.applicationName = "Orvanta";
    options.filenameSuffix = "settings";
    options.osxLibrarySubFolder = "Preferences";
    const bool isKept = checkSettingsFile (options.getDefaultFile());
    options.doNotSave = ! isKept;

    appProperties = std::make_unique<juce::ApplicationProperties>();
    appProperties->setStorageParameters (options);

    // All that JUCE took from a damaged file that stays where it was.
    if (! isKept)
        appProperties->getUserSettings()->clear();

    checkStoredXml (*appProperties->getUserSettings());

    defaultPropSet = makeDefaults (findBaseFolder (options));
    appProperties->getUserSettings()->setFallbackPropertySet (defaultPropSet.get());
}

juce::String takeSettingsProblems()
{
    const auto text = problems.joinIntoString ("\n\n");
    problems.clear();
    return text;
}

void tearDownSettings()
{
    if (appProperties != nullptr)
        appProperties->closeFiles();

    appProperties.reset();
    defaultPropSet.reset();
}

} // namespace orvanta
