/*
 * Turns an instrument's parameter values into XML attributes and sets the parameters from such a
 * file. Capturing and restoring name the attributes through the same function, so a value finds
 * its widget by channel and not by position. The name of the element ties a file to its
 * instrument. Loading starts from a combo box item, and findFreeFile chooses the name for a new
 * file.
 */
#include "Plugin/Snapshot.h"

#include "Platform/Files.h"
#include "Platform/Xml.h"
#include "Platform/XmlNames.h"

namespace orvanta::snapshot
{
namespace
{

juce::String attributeFor (const OrvantaGUIClass& descriptor)
{
    return platform::encodeXmlName (descriptor.getStringProp (OrvantaIDs::channel));
}

void restoreParametersFromPresets (const juce::XmlElement& values, OrvantaPluginAudioProcessor& instrument)
{
    const auto instrumentName = instrument.getCsdFile().getFileNameWithoutExtension();

    // The element's name is compared with the name of the .csd file, so snapshots saved before
    // that file was renamed no longer apply.
    if (! platform::decodeXmlName (values.getTagName()).equalsIgnoreCase (instrumentName))
        return;

    // Snapshot lists are skipped although capture stores them: the stored item is the one selected
    // at the time of saving, and setting it would change the present choice.
    for (int i = 0; i < instrument.getNumParameters(); ++i)
        if (const auto descriptor = instrument.getInteractiveDescriptor (i); ! isSnapshotWidget (descriptor))
            instrument.setParameterNotifyingHost (i, (float) values.getDoubleAttribute (attributeFor (descriptor)));
}

} // namespace

juce::XmlElement capture (OrvantaPluginAudioProcessor& instrument)
{
    juce::XmlElement values (platform::encodeXmlName (instrument.getCsdFile().getFileNameWithoutExtension()));

    // Widgets on the same channel share one attribute, in which the last one's value remains.
    for (int i = 0; i < instrument.getNumParameters(); ++i)
        values.setAttribute (attributeFor (instrument.getInteractiveDescriptor (i)), instrument.getParameter (i));

    return values;
}

void load (OrvantaPluginAudioProcessor& instrument, int comboBoxIndex, int item)
{
    const auto names = instrument.getComboBoxItems (comboBoxIndex);
    const auto comboBox = instrument.getInteractiveDescriptor (comboBoxIndex);
    const auto folder = getListedFolder (comboBox, instrument.getCsdFile().getParentDirectory());

    // Item 1 is names[0]. Item 0 and numbers past the end are left without a message.
    if (item < 1 || item > names.size())
        return;

    const auto& name = names[item - 1];
    // If no listed file is found, the name is tried in the folder itself. The "./" makes
    // getChildFile take it as relative even if it begins like an absolute path.
    const auto file = findListedFile (folder, comboBox.getStringProp (OrvantaIDs::filetype), name, item - 1)
                          .value_or (folder.getChildFile ("./" + name + extension));
    juce::String error;

    if (const auto values = platform::readWholeXmlFile (file, &error))
        return restoreParametersFromPresets (*values, instrument);

    instrument.printToConsole ("The snapshot " + file.getFullPathName() + " was not loaded: " + error);
}

std::optional<juce::File> findFreeFile (const juce::File& folder, const juce::String& instrumentName)
{
    constexpr int numNames = 100;
    juce::StringArray taken;

    for (const auto& file : platform::listFolder (folder, juce::String ("*") + extension))
        taken.add (file.getFileName());

    // Gaps are filled: if _0 and _2 are taken, the result is _1. If all 100 names are taken, it is
    // empty.
    for (int number = 0; number < numNames; ++number)
        if (const auto name = instrumentName + "_" + juce::String (number) + extension; ! taken.contains (name, true))
            return folder.getChildFile ("./" + name);

    return {};
}

} // namespace orvanta::snapshot
