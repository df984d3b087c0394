/*
 * Fills the panel's sound file view from function tables or from a file, and reports the region
 * the user selects to the instrument. Insertion tries the tables first and falls back to the file.
 * A later update reloads only the source that its message names. Both paths read tables through
 * readTables, and selections leave through the instrument's message queue.
 */
#include "Plugin/OrvantaPluginAudioProcessorEditor.h"
#include "Widgets/FileProperty.h"
#include "Widgets/Soundfiler/OrvantaSoundfiler.h"

namespace orvanta
{
namespace
{

/** A channel for each listed table, as long as the longest of them. */
juce::AudioBuffer<float> readTables (const OrvantaPluginAudioProcessor& instrument, const OrvantaGUIClass& descriptor)
{
    std::vector<juce::Array<float>> tables;
    int longest = 0;

    for (const auto number : descriptor.getIntArrayProp (OrvantaIDs::tablenumber))
        longest = std::max (longest, tables.emplace_back (instrument.getTableFloats (number)).size());

    juce::AudioBuffer<float> samples ((int) tables.size(), longest);
    // A new AudioBuffer holds undefined samples. With tables of 1024 and 4096 values, the first
    // fills only part of its channel, and the other 3072 samples must be silent.
    samples.clear();

    for (int channel = 0; const auto& table : tables)
        samples.copyFrom (channel++, 0, table.data(), table.size());

    return samples;
}

void queueRegion (OrvantaMessageQueue& queue, const juce::StringArray& channels, juce::Range<double> region)
{
    // Start and length are cut separately: a region from 100.7 to 350.2 is sent as 100 and 249.
    queue.addOutgoingChannelMessageToQueue (channels[0], std::trunc (region.getStart()));

    if (channels.size() > 1)
        queue.addOutgoingChannelMessageToQueue (channels[1], std::trunc (region.getLength()));
}

} // namespace

void OrvantaPluginAudioProcessorEditor::InsertSoundfiler (OrvantaGUIClass& descriptor)
{
    auto& view = add<OrvantaSoundfiler> (descriptor, descriptor).soundfiler;

    // The channel names are copied into the callback, so a later change of the descriptor does not
    // reach it.
    view.onSelection = [this, &view, channels = descriptor.getStringArrayProp (OrvantaIDs::channel)]
    { queueRegion (instrument.messageQueue, channels, view.getRegion()); };

    view.setWaveform (readTables (instrument, descriptor));

    // A length of 0 means that the tables gave no samples, or that none are listed.
    if (view.getLength() == 0)
    {
        resolveFile (descriptor);
        view.setFile (getFileProp (descriptor, OrvantaIDs::file));
    }
}

void OrvantaPluginAudioProcessorEditor::updateSoundfiler (juce::Component& component, OrvantaGUIClass& descriptor)
{
    auto* widget = dynamic_cast<OrvantaSoundfiler*> (&component);

    if (widget == nullptr)
        return;

    const auto message = descriptor.getStringProp (OrvantaIDs::identchannelmessage);
    resolveFile (descriptor);

    // If the message names both sources, the tables win. If it names neither, the waveform stays
    // and only the other properties are applied below.
    if (message.contains (OrvantaIDs::tablenumber))
        widget->soundfiler.setWaveform (readTables (instrument, descriptor));
    else if (message.contains ("file("))
        widget->soundfiler.setFile (getFileProp (descriptor, OrvantaIDs::file));

    updateWidget (*widget, descriptor);
}

} // namespace orvanta
