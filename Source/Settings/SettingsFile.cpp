#include "Settings/SettingsFile.h"

#include "Platform/Files.h"
#include "Platform/Xml.h"
#include "Platform/XmlLine.h"
#include "Settings/Settings.h"

namespace orvanta
{
namespace
{

/** The names that JUCE's settings files use. */
namespace stored
{
constexpr const char* settingsTag = "PROPERTIES";
constexpr const char* valueTag = "VALUE";
constexpr const char* nameAttribute = "name";
constexpr const char* valueAttribute = "val";
} // namespace stored

constexpr int millisecondsBeforeSaving = 3000;

/** The values that JUCE takes from a settings file: an element in a value is kept as its text. */
juce::StringPairArray readValues (const juce::XmlElement& settings)
{
    juce::StringPairArray values (false);

    for (const auto* value : settings.getChildWithTagNameIterator (stored::valueTag))
    {
        const auto* element = value->getFirstChildElement();

        if (const auto name = value->getStringAttribute (stored::nameAttribute); name.isNotEmpty())
            values.set (name, element != nullptr ? platform::writeXmlLine (*element)
                                                 : value->getStringAttribute (stored::valueAttribute));
    }

    return values;
}

/** A value that begins as XML does is XML, as JUCE stores it, and so is any value of these keys. */
juce::String describeXmlValue (const juce::String& key)
{
    using namespace SettingKeys;

    constexpr std::pair<const char*, const char*> names[] = { { audioSetup, "audio setup" },
                                                              { keyboardShortcutXmlData, "keyboard shortcuts" },
                                                              { copeRepoXmlData, "code snippets" },
                                                              { plantRepository, "plant repository" } };

    for (const auto& [name, description] : names)
        if (key == name)
            return description;

    return {};
}

bool looksLikeXml (const juce::String& text)
{
    return text.trimStart().startsWithChar ('<');
}

/** Why a value that is XML does not read whole; empty if it does, or is not XML. Empty, it stands for none. */
juce::String findXmlError (const juce::String& key, const juce::String& text)
{
    juce::String error;

    if (text.isEmpty() || (! looksLikeXml (text) && describeXmlValue (key).isEmpty())
        || platform::parseWholeXml (text, &error) != nullptr)
        return {};

    return error;
}

/** The settings file that JUCE writes for the values, in which a value that reads as XML is an element: here only if it
    reads back as the same text, as the values that the program makes do.
*/
juce::String writeAsJuce (const juce::StringPairArray& values)
{
    juce::XmlElement settings (stored::settingsTag);

    for (int i = 0; i < values.size(); ++i)
    {
        const auto& text = values.getAllValues()[i];
        auto* value = settings.createNewChildElement (stored::valueTag);
        value->setAttribute (stored::nameAttribute, values.getAllKeys()[i]);

        if (auto element = looksLikeXml (text) ? platform::parseWholeXml (text) : nullptr;
            element && platform::writeXmlLine (*element) == text)
            value->addChildElement (element.release());
        else
            value->setAttribute (stored::valueAttribute, text);
    }

    return settings.toString();
}

/** The values of a settings file that reads whole; nothing if it does not, with the reason. */
std::optional<juce::StringPairArray> parseSettings (const juce::MemoryBlock& bytes, juce::String& error)
{
    const auto document = platform::parseWholeXml (bytes.getData(), bytes.getSize(), &error);

    if (document == nullptr)
        error = "it does not read as XML (" + error + ")";
    else if (! document->hasTagName (stored::settingsTag))
        error = "it holds no settings";
    else
        return readValues (*document);

    return {};
}

} // namespace

SettingsFile::SettingsFile (const juce::File& settingsFile, Report reporter)
    : juce::PropertySet (false),
      file (settingsFile),
      report (std::move (reporter))
{
    load();

    // Only a save writes the file, so what it will meet is asked now, while the user can still act on the answer.
    if (const auto writable = platform::checkWritable (file); maySave && writable.failed())
    {
        report ("The settings will not be saved. " + writable.getErrorMessage()
                + ". Changes to them last only until the program closes.");
        hasToldUnsaved = true;
    }
}

SettingsFile::~SettingsFile()
{
    saveIfNeeded();
}

void SettingsFile::setValue (juce::StringRef key, const juce::XmlElement* xml)
{
    juce::PropertySet::setValue (key, xml != nullptr ? juce::var (platform::writeXmlLine (*xml)) : juce::var());
}

void SettingsFile::reload()
{
    const juce::ScopedLock sl (getLock());
    getAllProperties().clear();
    load();
}

void SettingsFile::load()
{
    juce::MemoryBlock bytes;

    // A link that leads nowhere yet is where the file will be written.
    if (! file.exists())
        return;

    if (const auto read = platform::readFile (file, bytes); read.failed())
    {
        maySave = false;
        return report (read.getErrorMessage() + ". The settings start from their defaults and will not be saved.");
    }

    juce::String error;
    const auto values = parseSettings (bytes, error);

    if (! values)
    {
        maySave = keepAside (bytes, error);
        return;
    }

    for (int i = 0; i < values->size(); ++i)
    {
        const auto& key = values->getAllKeys()[i];
        const auto& text = values->getAllValues()[i];

        if (const auto xmlError = findXmlError (key, text); xmlError.isEmpty())
            getAllProperties().set (key, text);
        else
        {
            const auto description = describeXmlValue (key);
            report ("The " + (description.isNotEmpty() ? description : "value " + key.quoted()) + " in the settings "
                    + file.getFullPathName() + " could not be read (" + xmlError + ") and is not used.");
        }
    }

    storedRecentFiles = getValue (SettingKeys::recentlyOpenedFiles);
}

bool SettingsFile::keepAside (const juce::MemoryBlock& bytes, const juce::String& error)
{
    // A copy, so that a link stays where it is and the next save goes through it.
    const auto path = file.getFullPathName();
    const auto kept = file.getSiblingFile (file.getFileName() + ".damaged").getNonexistentSibling();
    const auto written = platform::writeFile (kept, bytes.getData(), bytes.getSize());

    if (written.failed())
    {
        report ("The settings file " + path + " could not be read: " + error + ". Nor could it be kept aside as "
                + kept.getFileName() + " (" + written.getErrorMessage()
                + "), so the settings start from their defaults and will not be saved.");
        return false;
    }

    report ("The settings file " + path + " could not be read: " + error + ". It was kept as " + kept.getFileName()
            + ", and the settings start from their defaults.");
    return true;
}

bool SettingsFile::saveIfNeeded()
{
    const juce::ScopedLock sl (getLock());
    stopTimer();

    if (! needsWriting)
        return true;

    if (! maySave)
        return false;

    auto saved = file.getParentDirectory().createDirectory();

    // The recent files of another copy that saved meanwhile stay; all else is this copy's. The lock keeps another
    // copy's save from falling between the reading and the writing.
    const platform::FileLock lock (file);
    juce::MemoryBlock bytes;
    juce::String error;
    const auto storedNow = platform::readFile (file, bytes).wasOk() ? parseSettings (bytes, error) : std::nullopt;
    const auto recentFiles =
        mergeRecentFiles (getValue (SettingKeys::recentlyOpenedFiles), storedRecentFiles,
                          storedNow ? (*storedNow)[SettingKeys::recentlyOpenedFiles] : juce::String(), recentFilesKept);

    if (recentFiles.isNotEmpty())
        getAllProperties().set (SettingKeys::recentlyOpenedFiles, recentFiles);

    if (saved.wasOk())
        saved = lock.getResult();

    if (saved.wasOk())
        saved = platform::writeTextFile (file, writeAsJuce (getAllProperties()));

    if (saved.failed())
    {
        if (! std::exchange (hasToldUnsaved, true))
            report ("The settings were not saved. " + saved.getErrorMessage() + ".");

        return false;
    }

    needsWriting = false;
    storedRecentFiles = recentFiles;
    return true;
}

juce::String SettingsFile::mergeRecentFiles (const juce::String& held, const juce::String& lastStored,
                                             const juce::String& storedNow, int limit)
{
    const auto own = juce::StringArray::fromLines (held), before = juce::StringArray::fromLines (lastStored);

    // Opening a file puts it in front of the others, whose order stays: the rest is the longest end of the list
    // that keeps the order in which they were stored.
    auto firstOfRest = own.size();

    for (auto place = before.size(); firstOfRest > 0; --firstOfRest)
    {
        while (place > 0 && before[place - 1] != own[firstOfRest - 1])
            --place;

        if (place-- == 0)
            break;
    }

    juce::StringArray merged;

    for (const auto& lines :
         { juce::StringArray (own.begin(), firstOfRest), juce::StringArray::fromLines (storedNow), own })
        for (const auto& line : lines)
            if (line.isNotEmpty() && merged.size() < limit)
                merged.addIfNotAlreadyThere (line);

    return merged.joinIntoString ("\n");
}

void SettingsFile::propertyChanged()
{
    needsWriting = true;
    startTimer (millisecondsBeforeSaving);
}

void SettingsFile::timerCallback()
{
    saveIfNeeded();
}

} // namespace orvanta
