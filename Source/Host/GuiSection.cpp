/*
 * Walks a text line by line and sorts its widget lines into layout and interactive descriptors,
 * collecting what they say about the name, the OSC peer and the timing. The current plant and the
 * OSC channels live in the context and build up as lines are read, so the order of lines decides
 * what a later one inherits. The finished context can start another section, which then continues
 * where this one ended.
 */
#include "Host/GuiSection.h"

#include "Host/GuiLineReader.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;

// clang-format off
const std::set<juce::String> hostKeywords { "hostbpm", "hosttime", "hostplaying", "hostppqpos", "hostrecording" };

// Entries must be in lower case, because the reader lowers a keyword before it is looked up. A
// line whose keyword is in none of the three sets yields no descriptor.
const std::set<juce::String> otherLayoutKeywords {
    "form", "image", "oscserver", "keyboard", "gentable", "csoundoutput", "textbox", "line", "recordbutton", "label",
    "vumeter", "patmatrix", "source", "multitab", "infobutton", "filebutton", "soundfiler", "texteditor", "popupmenu",
    "snapshot", "table", "pvsview", "directorylist", "transport", "groupbox" };

const std::set<juce::String> interactiveKeywords {
    "hslider", "vslider", "rslider", "combobox", "checkbox", "numberbox", "xypad", "button" };
// clang-format on

constexpr int xyPadTimerPeriod = 10, hostKeywordTimerPeriod = 20;

// Tries the text before the caption and passes over names of fewer than three characters: with the
// text "ab" and the caption "Echo" the result is "Echo".
juce::String findPluginName (const OrvantaGUIClass& form)
{
    constexpr int shortestName = 3;

    for (const auto& property : { ids::text, ids::caption })
        if (auto name = form.getStringProp (property); name.length() >= shortestName)
            return name;

    return "Untitled Orvanta Patch!";
}

struct PadAxis
{
    const char* letter;
    const char* nameSuffix;
    const juce::Identifier &range, &min, &max, &value, &channel;
};

const PadAxis padAxes[] = { { "X", "", ids::rangex, ids::minx, ids::maxx, ids::valuex, ids::xchannel },
                            { "Y", "dummy", ids::rangey, ids::miny, ids::maxy, ids::valuey, ids::ychannel } };

// Takes the pad by value and copies one axis's properties into the general ones, so that each
// entry reads like a widget with a single value. A pad named "pad1" gives "pad1" for X and
// "pad1dummy" for Y, which keeps the two names apart.
OrvantaGUIClass makePadEntry (OrvantaGUIClass pad, const PadAxis& axis)
{
    pad.setStringProp (ids::xychannel, axis.letter);
    pad.setNumProp (ids::range, pad.getNumProp (axis.range));
    pad.setNumProp (ids::min, pad.getNumProp (axis.min));
    pad.setNumProp (ids::max, pad.getNumProp (axis.max));
    pad.setNumProp (ids::value, pad.getNumProp (axis.value));
    pad.setStringProp (ids::channel, pad.getStringProp (axis.channel));
    pad.setStringProp (ids::name, pad.getStringProp (ids::name) + axis.nameSuffix);
    return pad;
}

} // namespace

GuiSection::GuiSection (const juce::String& text, GuiContext start) : context (std::move (start))
{
    const auto lines = juce::StringArray::fromLines (text);
    GuiLineReader reader;

    for (int i = 0; i < lines.size() && ! asksForGenericEditor && ! GuiLineReader::endsSection (lines[i]); ++i)
    {
        // Lines that are skipped below must still be read, or the reader would lose track of an
        // open comment.
        const auto [line, keyword, endsPlant] = reader.read (lines[i]);

        if (endsPlant)
            context.currentPlant.clear();

        const bool isInteractive = interactiveKeywords.contains (keyword);

        if (! isInteractive && ! hostKeywords.contains (keyword) && ! otherLayoutKeywords.contains (keyword))
            continue;

        // The search ignores case and gives -1 for a line that is not there, which becomes 0.
        const auto number =
            context.instrumentLines ? std::max (0, context.instrumentLines->indexOf (lines[i], true)) : i;

        if (isInteractive)
            addInteractiveLine (keyword, makeDescriptor (line, number));
        else
            addLayoutLine (keyword, makeDescriptor (line, number));
    }
}

OrvantaGUIClass GuiSection::makeDescriptor (const juce::String& line, int lineNumber)
{
    OrvantaGUIClass descriptor (line, nextId++);

    // Each retry uses the next id. If id 4 gives a taken name, id 5 is tried, and so on until the
    // name is free. A retry that gives the same name shows that the name does not depend on the
    // id, so the loop must stop there.
    while (context.usedNames.contains (descriptor.getStringProp (ids::name)))
    {
        OrvantaGUIClass renumbered (line, nextId);

        // A name that the line itself gives stays as it is.
        if (renumbered.getStringProp (ids::name) == descriptor.getStringProp (ids::name))
            break;

        descriptor = std::move (renumbered);
        ++nextId;
    }

    descriptor.setNumProp (ids::lineNumber, (float) lineNumber);
    return descriptor;
}

void GuiSection::addLayoutLine (const juce::String& keyword, OrvantaGUIClass descriptor)
{
    // Such a line is not stored itself, and the flag ends the constructor's loop before the next
    // line.
    if (descriptor.getStringProp ("native").isNotEmpty())
    {
        asksForGenericEditor = true;
        return;
    }

    if (descriptor.getNumProp (ids::guirefresh) > 1)
        guiRefreshRate = descriptor.getIntProp (ids::guirefresh);

    // Merging comes before the address is handled, so a line that gives both channels and an
    // address counts its own channels as received. With three channels listed by then, numReceived
    // is 3, and two new ones from a later line without an address are only sent. Duplicates are
    // not added again.
    if (keyword == ids::oscserver)
        context.osc.channels.mergeArray (descriptor.getStringArrayProp (ids::channel));

    if (const auto address = descriptor.getStringProp (ids::oscaddress); address.isNotEmpty())
    {
        context.osc.address = address;
        context.osc.port = descriptor.getIntProp (ids::oscport);
        context.osc.numReceived = context.osc.channels.size();
    }

    // A line that opens a plant is not placed in the one before it. The lines after it are, unless
    // they name a plant themselves.
    if (const auto plant = descriptor.getStringProp (ids::plant); plant.isNotEmpty())
        context.currentPlant = plant;
    else if (descriptor.getStringProp (ids::reltoplant).isEmpty())
        descriptor.setStringProp (ids::reltoplant, context.currentPlant);

    if (descriptor.getStringProp (ids::type).containsIgnoreCase (ids::form))
        pluginName = findPluginName (descriptor);

    if (hostKeywords.contains (keyword))
        timerPeriod = hostKeywordTimerPeriod;

    layout.push_back (std::move (descriptor));
}

void GuiSection::addInteractiveLine (const juce::String& keyword, OrvantaGUIClass descriptor)
{
    if (descriptor.getStringProp (ids::reltoplant).isEmpty())
        descriptor.setStringProp (ids::reltoplant, context.currentPlant);

    // A keyword in capitals has no defaults, yet the panel must know which list it is in.
    descriptor.setStringProp (ids::basetype, ids::interactive);

    if (keyword != ids::xypad)
    {
        interactive.push_back (std::move (descriptor));
        return;
    }

    // Each call gets its own copy of the descriptor, so what X writes does not reach Y.
    for (const auto& axis : padAxes)
        interactive.push_back (makePadEntry (descriptor, axis));

    timerPeriod = xyPadTimerPeriod;
}

} // namespace orvanta
