#pragma once

#include "Language/OrvantaGUIClass.h"

#include <set>

namespace orvanta
{

/** The OSC peer of an instrument, and the channels that it shares with it. */
struct OscSetup
{
    juce::String address;
    int port = 0;

    /** All are sent. The first numReceived, listed up to the line that names the peer, are also received. */
    juce::StringArray channels;
    int numReceived = 0;

    bool operator== (const OscSetup&) const = default;
};

/** Where a text's lines join those that were read before it. A rebuild starts from the default. */
struct GuiContext
{
    juce::String currentPlant;
    OscSetup osc;

    /** The names that a new descriptor must not take by default. */
    std::set<juce::String> usedNames;

    /** If given, a line is numbered by its first occurrence here and not by its place in the text. */
    std::optional<juce::StringArray> instrumentLines;
};

/** What the widget lines of a text say. */
struct GuiSection
{
    /** Reads up to the line that holds "</Orvanta>". */
    explicit GuiSection (const juce::String& text, GuiContext start = {});

    /** An XY pad gives two interactive descriptors: X, then Y. */
    std::vector<OrvantaGUIClass> layout, interactive;

    /** As the last line left it. */
    GuiContext context;

    /** Each is given only if a line set it. */
    std::optional<juce::String> pluginName;
    std::optional<int> guiRefreshRate, timerPeriod;

    bool asksForGenericEditor = false;

private:
    OrvantaGUIClass makeDescriptor (const juce::String& line, int lineNumber);
    void addLayoutLine (const juce::String& keyword, OrvantaGUIClass descriptor);
    void addInteractiveLine (const juce::String& keyword, OrvantaGUIClass descriptor);

    int nextId = 0;
};

} // namespace orvanta
