#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

namespace orvanta
{

/** A settings file in the form that JUCE's own properties files take, read with the program's reader and written with
    its one writer of the user's files, so that a link stays a link and a file is written only when a setting changed.
    For the message thread.

    It is read as it stands, and written 3 seconds after a change, on saveIfNeeded() and when it is deleted. A file that
    cannot be read, or can be read but not written, is reported once, with the reason.
*/
class SettingsFile : public juce::PropertySet, private juce::Timer
{
public:
    using Report = std::function<void (const juce::String&)>;

    SettingsFile (const juce::File& file, Report report);
    ~SettingsFile() override;

    const juce::File& getFile() const { return file; }

    using juce::PropertySet::setValue;

    /** As JUCE's, for any tree: JUCE's own writer of a value reads past a null pointer for some that users store. */
    void setValue (juce::StringRef key, const juce::XmlElement* xml);

    /** Reads the file again as it stands, in place of all that is held. */
    void reload();

    /** Writes the settings if one has changed since they were last read or written. False if they could not be. */
    bool saveIfNeeded();

    /** The recent files that another copy of the program stored behind the ones that this copy opened since it last
        read or wrote them, then the rest, at most `limit` of them. Each list holds one path a line.
    */
    static juce::String mergeRecentFiles (const juce::String& held, const juce::String& lastStored,
                                          const juce::String& storedNow, int limit);

private:
    const juce::File file;
    const Report report;
    bool maySave = true, hasToldUnsaved = false, needsWriting = false;

    /** The recent files as they were last read or written. */
    juce::String storedRecentFiles;

    void load();
    bool keepAside (const juce::MemoryBlock& bytes, const juce::String& error);
    void propertyChanged() override;
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE (SettingsFile)
};

} // namespace orvanta
