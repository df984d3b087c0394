#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"

namespace orvanta
{

/** Queues the text that a texteditor's line gives it for its string channel, if it has both. */
inline void sendInitialText (OrvantaPluginAudioProcessor& instrument, const OrvantaGUIClass& textEditor)
{
    const auto channel = textEditor.getStringProp (OrvantaIDs::channel);
    const auto text = textEditor.getStringProp (OrvantaIDs::text);

    if (channel.isNotEmpty() && text.isNotEmpty())
        instrument.messageQueue.addOutgoingChannelMessageToQueue (channel, text, OrvantaIDs::stringchannel);
}

} // namespace orvanta
