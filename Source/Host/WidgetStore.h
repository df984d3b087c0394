#pragma once

#include "Host/CsoundEngine.h"
#include "Host/GuiSection.h"
#include "Host/OrvantaMessageQueue.h"
#include "Host/ValueRange.h"
#include "Host/WidgetChanges.h"

namespace orvanta
{

/** The two lists of descriptors, their current values, and their side of the channel exchange. Any thread.

    Its lock is taken after the engine's and before the queue's. A call that is given the engine needs that lock held.
*/
class WidgetStore
{
public:
    enum class List
    {
        layout,
        interactive
    };

    /** A descriptor, with what the exchange would otherwise have to look up in it. */
    struct Widget
    {
        OrvantaGUIClass descriptor;
        juce::String channel {}, type {}, identChannel {};
        bool carriesText = false;

        juce::StringArray items {};

        /** The identifier-channel texts that the panel has yet to see. */
        juce::String unseenMessages {};

        void readDescriptor();
    };

    /** Widgets that are ready to be added: making them is the slow part, and needs no lock. */
    struct Widgets
    {
        Widgets (const GuiSection& section, const juce::File& instrumentFolder);

        /** What their channels start with. */
        ChannelValues getChannelValues() const;

        std::vector<Widget> layout, interactive;
    };

    /** After any of these three, connect() must be called before the next exchange. Replacing hands back the old. */
    void replace (Widgets& widgets);
    void append (Widgets& widgets);
    void remove (List list, int index);

    /** Looks up the channels that the exchange reads. */
    void connect (CsoundEngine& engine);

    int size (List list) const;
    OrvantaGUIClass getDescriptor (List list, int index) const;
    std::set<juce::String> getNames() const;

    /** The current values of the control channels, and empty texts for string and layout identifier channels. */
    ChannelValues getChannelValues() const;

    /** The channels of the widgets of one type. */
    juce::StringArray getChannelsOf (List list, const juce::String& type) const;

    // By interactive index. An index outside the list gives an empty result and changes nothing.
    juce::String getChannel (int index) const;
    std::optional<float> getValue (int index) const;
    /** Keeps the value held to the widget's range, and returns it. A number that is not finite is not kept. */
    std::optional<float> setValue (int index, float value, OrvantaMessageQueue& queue);

    /** What OSC may write into a channel: a widget's value held to its range, anything else as it is. */
    std::optional<double> limitChannelValue (const juce::String& channel, double value) const;
    juce::StringArray getItems (int index) const;
    void setItems (int index, const juce::StringArray& items);

    /** Sets every value, in one step, to what the function gives for its channel. */
    void restoreValues (const std::function<float (const juce::String&)>& valueFor, OrvantaMessageQueue& queue);

    WidgetChanges takeChanges();

    /** Runs the drain and then reads the channels back, as one step: no value can be set in between, only to be
        overwritten by the old one. Allocates only to apply an identifier-channel text.
    */
    template <typename Drain>
    void exchange (CsoundEngine& engine, Drain&& drain)
    {
        const juce::ScopedLock sl (lock);
        drain();
        readValues();
        readIdentifierChannels (engine);
    }

private:
    /** Kept apart from the widgets, so that the read-back runs over little memory. */
    struct Parameter
    {
        MYFLT* source;
        float value;
        bool isListed = false;
    };

    struct IdentifierLink
    {
        CsoundEngine::StringChannel source;
        List list;
        size_t index;
    };

    const std::vector<Widget>& get (List list) const { return list == List::layout ? layout : interactive; }
    std::vector<Widget>& get (List list) { return list == List::layout ? layout : interactive; }
    bool hasParameter (int index) const { return juce::isPositiveAndBelow (index, parameters.size()); }
    ValueRange getRange (size_t index) const;

    void addParameters();
    void markChanged (size_t index);
    void readValues();
    void readIdentifierChannels (CsoundEngine& engine);

    /** Returns whether the text has renamed a channel or changed its type. */
    bool applyIdentifiers (CsoundEngine& engine, const IdentifierLink& link, const juce::String& text);

    /** To a value widget: its looks, and a value held to the range that it keeps. */
    void applyIdentifiers (CsoundEngine& engine, size_t index, const juce::String& text);

    juce::CriticalSection lock;
    std::vector<Widget> layout, interactive;
    std::vector<Parameter> parameters;
    std::vector<IdentifierLink> identifierLinks;
    std::vector<size_t> changedControlIndices;
    bool layoutHasMessages = false, hasRestoredValues = false;
};

} // namespace orvanta
