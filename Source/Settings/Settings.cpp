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

/** The names that JUCE's settings files use. */
namespace stored
{
constexpr const char* settingsTag = "PROPERTIES";
constexpr const char* valueTag = "VALUE";
constexpr const char* nameAttribute = "name";
constexpr const char* valueAttribute = "val";
} // namespace stored

/** The values that JUCE takes from a settings file: an element in a value is kept as its text. */
juce::StringPairArray readValues (const juce::XmlElement& settings)
{
    juce::StringPairArray values (false);

    for (const auto* value : settings.getChildWithTagNameIterator (stored::valueTag))
    {
        const auto* element = value->getFirstChildElement();

        if (const auto name = value->getStringAttribute (stored::nameAttribute); name.isNotEmpty())
            values.set (name, element != nullptr
                                  ? element->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                                  : value->getStringAttribute (stored::valueAttribute));
    }

    return values;
}

/** The settings file that JUCE writes for the values, in which a value that reads as XML is an element. JUCE's own
    parser decides that, when it writes, for each value that begins as XML does: one that does not read whole could
    take it anywhere, and makes this fail with the reason.
*/
std::unique_ptr<juce::XmlElement> writeAsJuce (const juce::StringPairArray& values, juce::String& error)
{
    auto settings = std::make_unique<juce::XmlElement> (stored::settingsTag);

    for (int i = 0; i < values.size(); ++i)
    {
        const auto& name = values.getAllKeys()[i];
        const auto& text = values.getAllValues()[i];
        auto* value = settings->createNewChildElement (stored::valueTag);
        value->setAttribute (stored::nameAttribute, name);

        if (! text.trimStart().startsWithChar ('<'))
            value->setAttribute (stored::valueAttribute, text);
        else if (auto element = platform::parseWholeXml (text, &error))
            value->addChildElement (element.release());
        else
        {
            error = "its value " + name.quoted() + " does not read as XML (" + error + ")";
            return {};
        }
    }

    return settings;
}

/** Why JUCE may not read the settings file: it would take what it can from a damaged file and then write the rest of
    it away, and its parser misreads some valid files and never finishes others. Empty if it may, once the file is in
    the form that JUCE itself writes; a file that is not is written again so.
*/
juce::String prepareForJuce (const juce::File& settings)
{
    juce::MemoryBlock bytes;
    juce::String error;

    if (auto read = platform::readFile (settings, bytes); read.failed())
        return read.getErrorMessage();

    const auto document = platform::parseWholeXml (bytes.getData(), bytes.getSize(), &error);

    if (document == nullptr)
        return "it does not read as XML (" + error + ")";

    if (! document->hasTagName (stored::settingsTag))
        return "it holds no settings";

    const auto asJuceWrites = writeAsJuce (readValues (*document), error);

    if (asJuceWrites == nullptr)
        return error;

    const auto text = asJuceWrites->toString();

    if (bytes.matches (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return {};

    const auto written = platform::writeTextFile (settings, text);
    return written.failed() ? written.getErrorMessage() : juce::String();
}

/** A settings file that JUCE may not read is kept beside. False if it could not be. */
bool checkSettingsFile (const juce::File& settings)
{
    const auto error = settings.existsAsFile() ? prepareForJuce (settings) : juce::String();

    if (error.isEmpty())
        return true;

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
        const auto value = settings.getValue (key);
        juce::String error;

        // Empty, it stands for none.
        if (value.isNotEmpty() && platform::parseWholeXml (value, &error) == nullptr)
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
    const bool maySave = checkSettingsFile (options.getDefaultFile());
    options.doNotSave = ! maySave;

    appProperties = std::make_unique<juce::ApplicationProperties>();
    appProperties->setStorageParameters (options);

    // All that JUCE took from a damaged file that stays where it was.
    if (! maySave)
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
