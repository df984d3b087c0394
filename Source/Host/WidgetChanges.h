#pragma once

#include "Language/OrvantaGUIClass.h"

namespace orvanta
{

/** What has happened to the descriptors since the panel last looked. An index occurs at most once in each list. */
struct WidgetChanges
{
    struct Value
    {
        int index;
        float value;
    };

    /** A descriptor with its identifier-channel texts applied. Its identchannelmessage holds all of those texts,
        oldest first, joined by blanks; after a very long wait the old ones keep only their identifiers' names.
    */
    struct Properties
    {
        int index;
        OrvantaGUIClass descriptor;
    };

    /** The parameters that were set, that the instrument changed or that got a text, in order of first change. */
    std::vector<Value> values;

    std::vector<Properties> interactive, layout;

    /** The values are those of a restored state: a snapshot that one of them names is not to be loaded over them. */
    bool restoresState = false;
};

/** The latest position of a MIDI controller. */
struct ControllerMove
{
    int channel; // 1 to 16
    int controller;
    int value;

    bool operator== (const ControllerMove&) const = default;
};

} // namespace orvanta
