#pragma once

#include "Host/OrvantaPluginAudioProcessor.h"

namespace orvanta
{

/** Sets the parameters that midictrl() ties to the controllers that have moved, and returns their new values. */
std::vector<WidgetChanges::Value> applyControllerMoves (OrvantaPluginAudioProcessor& instrument);

} // namespace orvanta
