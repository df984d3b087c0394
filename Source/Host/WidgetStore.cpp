/*
 * Keeps the layout and the interactive widgets in two lists, with a parameter for each interactive
 * widget at the same index. Values arrive through setValue(), from the channels that readValues()
 * polls, and from the texts that readIdentifierChannels() applies; each road holds them to the
 * widget's range and marks the index, and takeChanges() hands the marked ones out once. connect()
 * ties parameters and identifier channels to the engine. The public setters and getters lock for
 * themselves, while readValues() and readIdentifierChannels() work under whatever lock their
 * caller holds.
 */
#include "Host/WidgetStore.h"

#include "Language/IdentArray.h"
#include "Language/ListedFiles.h"
#include "Platform/Numbers.h"

namespace orvanta
{
namespace
{

namespace ids = OrvantaIDs;
using Widget = WidgetStore::Widget;

/** What a combo box shows. A plugin needs to know that even if its panel is never opened. */
juce::StringArray findItems (const OrvantaGUIClass& comboBox, const juce::File& instrumentFolder)
{
    return comboBox.getStringProp (ids::filetype).isEmpty()
               ? comboBox.getStringArrayProp (ids::text)
               : listFileItems (getListedFolder (comboBox, instrumentFolder), comboBox.getStringProp (ids::filetype));
}

bool sendsItemText (const Widget& widget)
{
    return widget.carriesText && widget.type == ids::combobox;
}

/** A value that names no item gives the last. */
const juce::String& getItemText (const Widget& comboBox, float value)
{
    // Items count from 1, as 0 means none chosen. Of three items, 2 gives the second, and 0 gives
    // index -1 and so the last. An empty list yields JUCE's empty string.
    const auto item = platform::truncateToInt (value - 1), numItems = comboBox.items.size();
    return comboBox.items[juce::isPositiveAndBelow (item, numItems) ? item : numItems - 1];
}

ValueRange getRangeOf (const Widget& widget)
{
    return ValueRange::of (widget.descriptor, widget.items.size());
}

/** A line may give a value that its widget cannot take. */
float getLineValue (const Widget& widget)
{
    const auto range = getRangeOf (widget);
    const auto value = range.limit (widget.descriptor.getDoubleProp (ids::value));
    // limit() refuses only what is not finite, so the fallback is sure to have a value: 0, or the
    // nearest bound, such as 5 in a range from 5 to 10.
    return value ? *value : *range.limit (0);
}

// Serves widgets whose values still come from their lines as well as those that the store already
// runs. A channel for text is listed as empty, whatever its widget's value.
template <typename GetValue>
ChannelValues listChannelValues (const std::vector<Widget>& layout, const std::vector<Widget>& interactive,
                                 GetValue getValue)
{
    ChannelValues values;

    for (size_t i = 0; i < interactive.size(); ++i)
    {
        if (const auto& widget = interactive[i]; widget.carriesText)
            values.push_back ({ widget.channel, juce::String() });
        else
            values.push_back ({ widget.channel, (double) getValue (i) });
    }

    for (const auto& widget : layout)
        if (widget.identChannel.isNotEmpty())
            values.push_back ({ widget.identChannel, juce::String() });

    return values;
}

/** The descriptor already holds what old texts said, so a long backlog need only tell which identifiers they had. */
juce::String joinMessages (const juce::String& unseen, const juce::String& newest)
{
    constexpr size_t longestBacklog = 4096;

    if (unseen.getNumBytesAsUTF8() <= longestBacklog)
        return unseen.isEmpty() ? newest : unseen + " " + newest;

    juce::String names;

    // A name is found by the bracket after it, so a long run of texts with one identifier shrinks
    // to its name and empty brackets. The result is short again, and later texts are joined in
    // full.
    for (const auto& name : *IdentArray::getInstance())
        if (unseen.containsIgnoreCase (name + "("))
            names << name << "() ";

    return names + newest;
}

bool isPadAxis (const Widget& widget, const char* letter)
{
    return widget.type == ids::xypad && widget.descriptor.getStringProp (ids::xychannel) == letter;
}

/** A pad's second axis shares the identifier channel of its first, which takes the texts for both. */
bool isSecondAxis (const std::vector<Widget>& interactive, size_t index)
{
    // The two axes must stay neighbours in the list, X first.
    return index > 0 && isPadAxis (interactive[index], "Y") && isPadAxis (interactive[index - 1], "X")
           && interactive[index].identChannel == interactive[index - 1].identChannel;
}

/** The number of its line that gives a widget its value: a pad's axis has its own. */
const juce::Identifier& getValueName (const Widget& widget)
{
    return isPadAxis (widget, "X") ? ids::valuex : isPadAxis (widget, "Y") ? ids::valuey : ids::value;
}

/** The widget on the panel, and a host's parameter, keep the range that the line gives. So must the store, or it would
    keep a value that they cannot show.
*/
const juce::Identifier* const rangeNames[] = { &ids::min,    &ids::max,  &ids::range, &ids::minx,  &ids::maxx,
                                               &ids::rangex, &ids::miny, &ids::maxy,  &ids::rangey };

/** Parses an identifier-channel text into the descriptor, all but its range. */
void parseKeepingRange (OrvantaGUIClass& descriptor, const juce::String& text)
{
    // An empty entry marks a property that the descriptor did not have, so that it is removed
    // again if the text brings it.
    std::vector<std::optional<juce::var>> kept;

    for (const auto* name : rangeNames)
        kept.push_back (descriptor.properties.contains (*name) ? std::optional (descriptor.properties[*name])
                                                               : std::nullopt);

    descriptor.parse (" " + text);

    for (size_t i = 0; i < kept.size(); ++i)
    {
        if (kept[i])
            descriptor.properties.set (*rangeNames[i], *kept[i]);
        else
            descriptor.properties.remove (*rangeNames[i]);
    }
}

/** A pad's axis has a channel of the pad's two, and the second a name of its own. */
void keepAxis (Widget& widget)
{
    // A text may have changed the channel and the name, so this runs after the parse and before
    // readDescriptor() copies the channel.
    auto& descriptor = widget.descriptor;

    if (isPadAxis (widget, "X"))
        descriptor.setStringProp (ids::channel, descriptor.getStringProp (ids::xchannel));

    if (isPadAxis (widget, "Y"))
    {
        descriptor.setStringProp (ids::channel, descriptor.getStringProp (ids::ychannel));

        // The ending is added once: "pad" becomes "paddummy" and stays so at the next text.
        if (const auto name = descriptor.getStringProp (ids::name); ! name.endsWithIgnoreCase ("dummy"))
            descriptor.setStringProp (ids::name, name + "dummy");
    }
}

} // namespace

// Copies what is looked up often, so it must run again after a change to the descriptor, or the
// copies go stale.
void WidgetStore::Widget::readDescriptor()
{
    channel = descriptor.getStringProp (ids::channel);
    type = descriptor.getStringProp (ids::type);
    identChannel = descriptor.getStringProp (ids::identchannel);
    carriesText = descriptor.getStringProp (ids::channeltype).equalsIgnoreCase (ids::stringchannel);
}

WidgetStore::Widgets::Widgets (const GuiSection& section, const juce::File& instrumentFolder)
{
    for (const auto& descriptor : section.layout)
        layout.emplace_back (Widget { descriptor }).readDescriptor();

    for (const auto& descriptor : section.interactive)
    {
        auto& widget = interactive.emplace_back (Widget { descriptor });
        widget.readDescriptor();

        // The items must be there before a value is limited, since their number is the upper end
        // of the range.
        if (widget.type == ids::combobox)
            widget.items = findItems (descriptor, instrumentFolder);
    }
}

ChannelValues WidgetStore::Widgets::getChannelValues() const
{
    return listChannelValues (layout, interactive, [this] (size_t i) { return getLineValue (interactive[i]); });
}

//==============================================================================
void WidgetStore::replace (Widgets& widgets)
{
    const juce::ScopedLock sl (lock);
    // Swapping hands the old widgets back to the caller, so they are not freed under the lock.
    layout.swap (widgets.layout);
    interactive.swap (widgets.interactive);
    parameters.clear();
    changedControlIndices.clear();
    addParameters();
}

void WidgetStore::append (Widgets& widgets)
{
    const juce::ScopedLock sl (lock);
    std::ranges::move (widgets.layout, std::back_inserter (layout));
    std::ranges::move (widgets.interactive, std::back_inserter (interactive));
    addParameters();
}

// Starts at the first widget without a parameter, so that after append() the earlier ones keep
// their values and sources. A new one has no source until connect().
void WidgetStore::addParameters()
{
    for (auto i = parameters.size(); i < interactive.size(); ++i)
        parameters.push_back ({ nullptr, getLineValue (interactive[i]) });

    // An index is listed at most once, so this room suffices and markChanged() never has to
    // allocate.
    changedControlIndices.reserve (parameters.size());
}

void WidgetStore::remove (List list, int index)
{
    const juce::ScopedLock sl (lock);
    auto& widgets = get (list);

    if (! juce::isPositiveAndBelow (index, widgets.size()))
        return;

    widgets.erase (widgets.begin() + index);

    if (list == List::interactive)
    {
        // Both vectors share their indices. Removing 2 while 1, 2 and 4 are listed as changed
        // leaves 1 and 3.
        parameters.erase (parameters.begin() + index);
        std::erase (changedControlIndices, (size_t) index);

        for (auto& changed : changedControlIndices)
            if (changed > (size_t) index)
                --changed;
    }
}

// Must follow replace(), append() and remove() before the identifier channels are read again,
// because the links hold list indices and new parameters have no source.
void WidgetStore::connect (CsoundEngine& engine)
{
    const juce::ScopedLock sl (lock);

    for (size_t i = 0; i < interactive.size(); ++i)
        parameters[i].source =
            interactive[i].carriesText ? nullptr : engine.findControlChannel (interactive[i].channel);

    identifierLinks.clear();

    // A second axis gets no link: applyIdentifiers() passes the text of the first on to it, and a
    // link of its own would find the channel already emptied.
    for (const auto list : { List::interactive, List::layout })
        for (size_t i = 0; i < get (list).size(); ++i)
            if (const auto& name = get (list)[i].identChannel;
                name.isNotEmpty() && ! (list == List::interactive && isSecondAxis (interactive, i)))
                if (auto* source = engine.findStringChannel (name))
                    identifierLinks.push_back ({ source, list, i });
}

//==============================================================================
int WidgetStore::size (List list) const
{
    const juce::ScopedLock sl (lock);
    return (int) get (list).size();
}

// Gives a copy with the current value in place of the line's, or an empty descriptor for an index
// outside the list.
OrvantaGUIClass WidgetStore::getDescriptor (List list, int index) const
{
    const juce::ScopedLock sl (lock);

    if (! juce::isPositiveAndBelow (index, get (list).size()))
        return {};

    auto descriptor = get (list)[(size_t) index].descriptor;

    // An unchanged value keeps the precision that its line gave it.
    if (list == List::interactive && descriptor.getNumProp (ids::value) != parameters[(size_t) index].value)
        descriptor.setNumProp (ids::value, parameters[(size_t) index].value);

    return descriptor;
}

std::set<juce::String> WidgetStore::getNames() const
{
    std::set<juce::String> names;

    for (const auto list : { List::layout, List::interactive })
        for (int i = 0; i < size (list); ++i)
            names.insert (getDescriptor (list, i).getStringProp (ids::name));

    return names;
}

ChannelValues WidgetStore::getChannelValues() const
{
    const juce::ScopedLock sl (lock);
    return listChannelValues (layout, interactive, [this] (size_t i) { return parameters[i].value; });
}

juce::StringArray WidgetStore::getChannelsOf (List list, const juce::String& type) const
{
    const juce::ScopedLock sl (lock);
    juce::StringArray channels;

    for (const auto& widget : get (list))
        if (widget.type == type)
            channels.add (widget.channel);

    return channels;
}

juce::String WidgetStore::getChannel (int index) const
{
    const juce::ScopedLock sl (lock);
    return hasParameter (index) ? interactive[(size_t) index].channel : juce::String();
}

std::optional<float> WidgetStore::getValue (int index) const
{
    const juce::ScopedLock sl (lock);
    return hasParameter (index) ? std::optional (parameters[(size_t) index].value) : std::nullopt;
}

// Returns what was kept, which may differ from what was asked: 1.5 in a range up to 1 gives 1. An
// unknown index or a value that is not finite changes nothing and returns nothing.
std::optional<float> WidgetStore::setValue (int index, float value, OrvantaMessageQueue& queue)
{
    const juce::ScopedLock sl (lock);

    // Kept, it would be shown, stored in a state, and written into the channel at the next rebuild.
    const auto limited = hasParameter (index) ? getRange ((size_t) index).limit (value) : std::nullopt;

    if (! limited)
        return {};

    if (const auto& widget = interactive[(size_t) index]; sendsItemText (widget))
        queue.addOutgoingChannelMessageToQueue (widget.channel, getItemText (widget, *limited), ids::stringchannel);
    else
        queue.addOutgoingChannelMessageToQueue (widget.channel, *limited, widget.type);

    parameters[(size_t) index].value = *limited;
    markChanged ((size_t) index);
    return limited;
}

// The first widget with a number on the channel decides. A channel without one passes its value on
// unchanged, even if that is not finite.
std::optional<double> WidgetStore::limitChannelValue (const juce::String& channel, double value) const
{
    const juce::ScopedLock sl (lock);

    for (size_t i = 0; i < interactive.size(); ++i)
        if (! interactive[i].carriesText && interactive[i].channel == channel)
            return getRange (i).limit (value);

    return value;
}

ValueRange WidgetStore::getRange (size_t index) const
{
    return getRangeOf (interactive[index]);
}

void WidgetStore::restoreValues (const std::function<float (const juce::String&)>& valueFor, OrvantaMessageQueue& queue)
{
    // The caller's function runs while this method holds no lock, so it may be slow or take locks
    // of its own. An index that vanishes in between is refused by setValue().
    std::vector<float> values ((size_t) size (List::interactive));

    for (size_t i = 0; i < values.size(); ++i)
        values[i] = valueFor (getChannel ((int) i));

    // Held over the whole loop, so that takeChanges() sees the flag and the values together.
    // setValue() locks again, which a CriticalSection allows its own thread.
    const juce::ScopedLock sl (lock);
    hasRestoredValues = true;

    for (size_t i = 0; i < values.size(); ++i)
        setValue ((int) i, values[i], queue);
}

juce::StringArray WidgetStore::getItems (int index) const
{
    const juce::ScopedLock sl (lock);
    return hasParameter (index) ? interactive[(size_t) index].items : juce::StringArray();
}

void WidgetStore::setItems (int index, const juce::StringArray& items)
{
    const juce::ScopedLock sl (lock);

    if (hasParameter (index))
        interactive[(size_t) index].items = items;
}

//==============================================================================
void WidgetStore::markChanged (size_t index)
{
    if (! std::exchange (parameters[index].isListed, true))
        changedControlIndices.push_back (index);
}

WidgetChanges WidgetStore::takeChanges()
{
    const juce::ScopedLock sl (lock);
    WidgetChanges changes;
    changes.restoresState = std::exchange (hasRestoredValues, false);

    // Hands out a widget's texts once and leaves none behind. getDescriptor() adds the current
    // value.
    const auto takeMessages = [this] (List list, size_t index, std::vector<WidgetChanges::Properties>& taken)
    {
        if (auto& messages = get (list)[index].unseenMessages; messages.isNotEmpty())
        {
            taken.push_back ({ (int) index, getDescriptor (list, (int) index) });
            taken.back().descriptor.setStringProp (ids::identchannelmessage, std::exchange (messages, {}));
        }
    };

    changes.values.reserve (changedControlIndices.size());

    for (const auto index : changedControlIndices)
    {
        // The flag is cleared with the list, or the index would not be listed again.
        parameters[index].isListed = false;
        changes.values.push_back ({ (int) index, parameters[index].value });
        takeMessages (List::interactive, index, changes.interactive);
    }

    changedControlIndices.clear();

    // Layout widgets have no parameter to list, so all are searched, but only if a text came.
    if (std::exchange (layoutHasMessages, false))
        for (size_t i = 0; i < layout.size(); ++i)
            takeMessages (List::layout, i, changes.layout);

    return changes;
}

void WidgetStore::readValues()
{
    for (auto& parameter : parameters)
    {
        if (parameter.source == nullptr)
            continue;

        // No widget can show what is not a number, NaN would differ from itself at every exchange, and a state that
        // stored an infinity could not be restored.
        const auto written = *parameter.source;

        // Compared as floats: a channel that holds 0.1 as a double would otherwise differ from the
        // float kept here at each reading.
        if ((float) written == parameter.value || ! isPlayable (written))
            continue;

        // The instrument's own write meets the range that every other road meets. The channel takes what the widget
        // keeps, so that the instrument reads back what is shown; a value already in range stays as it was written.
        const auto index = (size_t) (&parameter - parameters.data());
        const auto held = getRange (index).hold (written);

        if (held != written)
            *parameter.source = held;

        // With a range up to 1, a write of 1.5 puts 1 into the channel; if 1 was already kept,
        // nothing has changed for the panel.
        if (std::exchange (parameter.value, (float) held) != (float) held)
            markChanged (index);
    }
}

void WidgetStore::readIdentifierChannels (CsoundEngine& engine)
{
    bool channelsHaveChanged = false;

    for (const auto& link : identifierLinks)
    {
        // A text that is not empty is new. Emptying the channel afterwards keeps it from being
        // applied twice and lets the instrument send the same text again.
        if (auto* text = *link.source; text != nullptr && *text != 0)
        {
            channelsHaveChanged |= applyIdentifiers (engine, link, CsoundEngine::readText (link.source).trim());
            *text = 0;
        }
    }

    // Only after the loop, since connect() rebuilds the links that it walks.
    if (channelsHaveChanged)
        connect (engine);
}

bool WidgetStore::applyIdentifiers (CsoundEngine& engine, const IdentifierLink& link, const juce::String& text)
{
    const auto getChannels = [this, &link]
    {
        const auto& widget = get (link.list)[link.index];
        return std::tuple (widget.channel, widget.identChannel, widget.carriesText);
    };
    const auto oldChannels = getChannels();

    if (link.list == List::layout)
    {
        auto& widget = layout[link.index];
        widget.descriptor.parse (" " + text);
        widget.readDescriptor();
        widget.unseenMessages = joinMessages (widget.unseenMessages, text);
        layoutHasMessages = true;
    }
    else
    {
        // Applies the text to the linked widget and, if that is a pad's first axis, to the second
        // behind it: with axes at 3 and 4 the loop ends at 5.
        for (auto index = link.index;
             index == link.index || (index < interactive.size() && isSecondAxis (interactive, index)); ++index)
            applyIdentifiers (engine, index, text);
    }

    return getChannels() != oldChannels;
}

void WidgetStore::applyIdentifiers (CsoundEngine& engine, size_t index, const juce::String& text)
{
    auto& widget = interactive[index];
    const auto& valueName = getValueName (widget);
    const auto range = getRange (index);

    // The descriptor may still hold the line's value. If the line says 0.2 and the widget stands
    // at 0.7, a text that only sets a colour would otherwise throw it back to 0.2.
    widget.descriptor.setNumProp (valueName, parameters[index].value);
    parseKeepingRange (widget.descriptor, text);
    keepAxis (widget);
    widget.readDescriptor();
    widget.unseenMessages = joinMessages (widget.unseenMessages, text);

    // The channel must follow a value(), or the next read-back would undo it.
    if (const auto value = range.limit (widget.descriptor.getDoubleProp (valueName));
        value && std::exchange (parameters[index].value, *value) != *value)
    {
        if (sendsItemText (widget))
            engine.setChannel (widget.channel, getItemText (widget, *value));
        else if (! widget.carriesText)
            engine.setChannel (widget.channel, (double) *value);
    }

    // Marked even if the value stayed, because takeChanges() looks for texts among the marked
    // widgets.
    markChanged (index);
}

} // namespace orvanta
