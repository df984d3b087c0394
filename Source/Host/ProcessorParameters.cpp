// The processor's parameters, and the state that holds them.

#include "Host/OrvantaPluginAudioProcessor.h"

#include "Host/Performance.h"
#include "Host/Utf8.h"
#include "Platform/Xml.h"
#include "Platform/XmlNames.h"

namespace orvanta
{
namespace
{

// Saved states carry this tag, and one with another tag is refused, so changing it shuts out all
// states saved before.
constexpr auto stateTag = "ORVANTA_PLUGIN_SETTINGS";
// Sets the attributes that hold a file button's path apart from those that hold a widget's number.
const juce::String fileButtonPrefix = "filebutton_";

} // namespace

// A parameter's index is its interactive descriptor's index, so the count changes as widgets are
// added or removed.
int OrvantaPluginAudioProcessor::getNumParameters()
{
    return getNumInteractiveDescriptors();
}

float OrvantaPluginAudioProcessor::getParameter (int index)
{
    return widgets->getValue (index).value_or (0.0f);
}

const juce::String OrvantaPluginAudioProcessor::getParameterName (int index)
{
    return widgets->getChannel (index);
}

const juce::String OrvantaPluginAudioProcessor::getParameterText (int index)
{
    const auto value = widgets->getValue (index);
    // Two decimals, so 0.5 reads "0.50"; a parameter without a value gives an empty text.
    return value ? juce::String (*value, 2) : juce::String();
}

void OrvantaPluginAudioProcessor::setParameter (int index, float value)
{
    widgets->setValue (index, value, messageQueue);
}

// The host is told the value that the store kept, which need not be the one passed in, and nothing
// if the store gives none back.
void OrvantaPluginAudioProcessor::setParameterNotifyingHost (int index, float value)
{
    if (const auto kept = widgets->setValue (index, value, messageQueue))
        sendParamChangeMessageToListeners (index, *kept);
}

// The widgets, and so the parameters, change while the instrument is edited. Only the old calls allow for that.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

void OrvantaPluginAudioProcessor::beginParameterChangeGesture (int index)
{
    // The class name is needed: without it this function would call itself.
    AudioProcessor::beginParameterChangeGesture (index);
}

void OrvantaPluginAudioProcessor::endParameterChangeGesture (int index)
{
    AudioProcessor::endParameterChangeGesture (index);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

void OrvantaPluginAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // Keeps a restart, or a change of the widgets between k-cycles, from falling between the
    // reads, so the state describes one instrument.
    const juce::ScopedLock compiling (performance->getCompileLock());
    juce::XmlElement state (stateTag);

    // Widgets without a channel have no name to be saved under and are left out. Names are encoded
    // because a channel may contain characters that XML does not allow in an attribute's name.
    for (int i = 0; i < getNumInteractiveDescriptors(); ++i)
        if (const auto channel = widgets->getChannel (i); channel.isNotEmpty())
            state.setAttribute (platform::encodeXmlName (channel), (double) widgets->getValue (i).value_or (0.0f));

    for (const auto& channel : widgets->getChannelsOf (WidgetStore::List::layout, OrvantaIDs::filebutton))
    {
        // A host that has stopped its audio runs no exchange, and a choice made since then is still in the queue.
        const auto waiting = messageQueue.findWaitingText (channel);
        // The queued choice is the newer one, so it goes before what Csound's channel still holds.
        const auto path = waiting ? *waiting : getStringChannel (channel);

        state.setAttribute (platform::encodeXmlName (fileButtonPrefix + channel), path);
        console->log (bytesOf (fileButtonPrefix + channel + "\n" + path));
    }

    copyXmlToBinary (state, destination);
}

void OrvantaPluginAudioProcessor::setStateInformation (const void* data, int size)
{
    juce::String error;
    // A negative size is read as 0, as the cast would turn it into a huge one.
    const auto state = platform::parseWholeXmlFromBinary (data, (size_t) std::max (size, 0), &error);

    // Nothing has been changed up to here, so a refused state leaves the current values as they
    // were.
    if (state == nullptr || ! state->hasTagName (stateTag))
        return printToConsole ("The plugin state was not restored: "
                               + (state == nullptr ? error : "it is not this program's"));

    const juce::ScopedLock compiling (performance->getCompileLock());

    // A channel that the state does not mention reads as 0, the default of getDoubleAttribute().
    widgets->restoreValues ([&] (const juce::String& channel)
                            { return (float) state->getDoubleAttribute (platform::encodeXmlName (channel)); },
                            messageQueue);

    // Goes through the saved attributes and not the widgets, so a path is passed on even if no
    // file button has its channel now.
    for (int i = 0; i < state->getNumAttributes(); ++i)
    {
        // Decoded before the prefix is looked for, as the whole name was encoded with it.
        const auto name = platform::decodeXmlName (state->getAttributeName (i));

        if (! name.startsWith (fileButtonPrefix))
            continue;

        const auto channel = name.substring (fileButtonPrefix.length());
        const auto& path = state->getAttributeValue (i);
        // Reaches a Csound that runs at once, without waiting for an exchange; without an engine
        // this does nothing.
        performance->withEngine ([&] (CsoundEngine& engine) { engine.setChannel (channel, path); });

        // An older choice that is still queued must not win, and an instrument that is not running gets it later.
        if (messageQueue.findWaitingText (channel) || ! isPerforming())
            messageQueue.addOutgoingChannelMessageToQueue (channel, path, OrvantaIDs::stringchannel);
    }
}

} // namespace orvanta
