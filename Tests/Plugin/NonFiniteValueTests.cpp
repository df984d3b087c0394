#include "Host/Osc/OscPackets.h"
#include "Platform/UDPSocket.h"
#include "Plugin/PanelRig.h"
#include "Plugin/Snapshot.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaButton.h"
#include "Widgets/OrvantaCheckbox.h"
#include "Widgets/OrvantaComboBox.h"
#include "Widgets/OrvantaSlider.h"
#include "Widgets/XYPad/XYPad.h"

namespace orvanta
{
namespace
{

/** The values that the roads carry, each also stored as a snapshot. The first snapshot is loaded at the start. */
const juce::StringArray nonFiniteTexts { "nan", "inf", "-inf" }, hugeTexts { "3.4e38", "-3.4e38" };
const juce::StringArray outsideTexts { "5000", "-300", hugeTexts[0], hugeTexts[1] };

int findFreePort()
{
    juce::DatagramSocket socket;
    socket.bindToPort (0);
    return socket.getBoundPort();
}

/** An instrument whose oscserver line listens on port, and takes "marker" last. */
struct OscRig : test::PanelRig
{
    /** Sends the values in one bundle, and then a marker, and waits until the marker arrives. */
    void sendOsc (const std::vector<std::pair<juce::String, float>>& values)
    {
        OSC::Bundle bundle;

        for (const auto& [channel, value] : values)
        {
            auto& message = bundle.messages.emplace_back();
            message.setAddress (("/" + channel).toStdString());
            message.addFloat32 (value);
        }

        send (bundle.getData());
        ASSERT_TRUE (sendMarker ((float) ++markers));
    }

    [[nodiscard]] bool sendMarker (float value)
    {
        OSC::Message message;
        message.setAddress ("/marker");
        message.addFloat32 (value);
        send (message.getData());
        return hears ("marker", value);
    }

    void send (const std::string& packet) const
    {
        platform::UDPSocket().sendData (packet, juce::IPAddress::local(), (juce::uint16) port);
    }

    juce::String socketText() const { return "socket(\"127.0.0.1\", " + juce::String (port) + ")"; }

    const int port = findFreePort();
    int markers = 0;
};

/** A sine at the slider's frequency, which a value from outside the panel can reach by every road that it takes. */
struct OutsideValues : testing::Test, OscRig
{
    static constexpr double sampleRate = 44100, start = 440;

    OutsideValues()
    {
        juce::StringArray texts { juce::String (start) };
        texts.addArray (nonFiniteTexts);
        texts.addArray (outsideTexts);

        for (int i = 0; i < texts.size(); ++i)
            folder.write ("My Synth_" + juce::String (i + 1) + ".snaps", "<My_x0020_Synth freq=\"" + texts[i] + "\"/>");

        open (R"(hslider channel("freq"), range(100, 1000, 440), identchannel("freqid")
                 combobox channel("preset"), populate("*.snaps")
                 oscserver channel("freq", "marker"), )"
                  + socketText(),
              // Not from a table, which a value that is not finite or huge would read outside of, or stall in.
              R"(instr 1
                   kFreq chnget "freq"
                   a1 = 0.5 * sin(phasor:a(kFreq) * 6.2831853)
                   outs a1, a1
                   kHighest init -1e300
                   kLowest init 1e300
                   chnset max(kHighest, kFreq), "highest"
                   chnset min(kLowest, kFreq), "lowest"
                   kHighest chnget "highest"
                   kLowest chnget "lowest"
                 endin
              )"
              "instr 97\nchnset p4 / p5, \"freq\"\nendin",
              "i1 0 -1");
    }

    using Road = std::function<void (const juce::String& text)>;

    /** The roads into the widget's value and its channel. */
    std::vector<std::pair<const char*, Road>> listRoads()
    {
        return {
            { "widget",
              [this] (const auto& text) { instrument->setParameterNotifyingHost (0, text.getFloatValue()); } },
            { "host parameter", [this] (const auto& text) { instrument->setParameter (0, text.getFloatValue()); } },
            { "plugin state",
              [this] (const auto& text)
              {
                  juce::XmlElement state ("ORVANTA_PLUGIN_SETTINGS");
                  state.setAttribute ("freq", text);
                  juce::MemoryBlock data;
                  juce::AudioProcessor::copyXmlToBinary (state, data);
                  instrument->setStateInformation (data.getData(), (int) data.getSize());
              } },
            { "snapshot",
              [this] (const auto& text)
              {
                  const auto items = instrument->getComboBoxItems (1);
                  snapshot::load (*instrument, 1, items.indexOf ("My Synth_" + juce::String (findSnapshot (text))) + 1);
              } },
            { "identifier channel", [this] (const auto& text) { chnset ("freqid", "value(" + text + ")"); } },
            { "OSC",
              [this] (const auto& text) {
                  sendOsc ({ { "freq", text.getFloatValue() } });
              } },
        };
    }

    static int findSnapshot (const juce::String& text)
    {
        const auto nonFinite = nonFiniteTexts.indexOf (text);
        return nonFinite >= 0 ? nonFinite + 2 : outsideTexts.indexOf (text) + 2 + nonFiniteTexts.size();
    }

    /** Half a second of the left channel. */
    std::vector<float> listen()
    {
        std::vector<float> samples;
        juce::MidiBuffer midi;

        while (samples.size() < (size_t) sampleRate / 2)
        {
            juce::AudioBuffer<float> audio (2, 512);
            instrument->processBlock (audio, midi);
            samples.insert (samples.end(), audio.getReadPointer (0), audio.getReadPointer (0) + audio.getNumSamples());
        }

        return samples;
    }

    /** The pitch from the upward zero crossings, or NaN if the sound holds anything that is not finite. */
    double findPitch()
    {
        const auto samples = listen();

        if (! std::ranges::all_of (samples, [] (float sample) { return std::isfinite (sample); }))
            return std::numeric_limits<double>::quiet_NaN();

        int crossings = 0;

        for (size_t i = 1; i < samples.size(); ++i)
            crossings += samples[i - 1] < 0 && samples[i] >= 0;

        return crossings * sampleRate / (double) samples.size();
    }

    double sliderValue() const { return interactive<SliderWidget> (0).slider.getValue(); }

    /** Whether the instrument plays at that frequency, and the widget and the parameter show it. */
    void expectFrequency (double frequency)
    {
        EXPECT_NEAR (findPitch(), frequency, 4);
        EXPECT_EQ (instrument->getParameter (0), (float) frequency);
        EXPECT_EQ (sliderValue(), frequency);
    }

    /** Back to the start, by the panel's own road, with a new note: an oscillator that went wrong may stay wrong. */
    void reset()
    {
        instrument->setParameterNotifyingHost (0, start);
        instrument->messageQueue.addTableStatement ("i -1 0 0", 0);
        instrument->messageQueue.addTableStatement ("i 1 0 -1", 0);
        settle();
    }
};

using NonFiniteValues = OutsideValues;
using OutOfRangeValues = OutsideValues;

TEST_F (NonFiniteValues, NeverReachTheInstrumentWhateverTheirRoad)
{
    // Each road meets its own guard. Over OSC a value that is not finite must not undo one that came before it; a
    // message from the panel goes into the channel as it is.
    auto roads = listRoads();
    constexpr float fromOsc = 500;
    roads.back().second = [this] (const auto& text) {
        sendOsc ({ { "freq", float (fromOsc) }, { "freq", text.getFloatValue() } });
    };
    roads.emplace_back ("message from the panel", [this] (const auto& text)
                        { instrument->messageQueue.addOutgoingChannelMessageToQueue ("freq", text.getDoubleValue()); });

    ASSERT_NEAR (findPitch(), start, 4) << "the first snapshot holds the start";

    for (const auto& [road, send] : roads)
    {
        for (const auto& text : nonFiniteTexts)
        {
            SCOPED_TRACE (juce::String (road) + " " + text);
            const bool isFromOsc = juce::String (road) == "OSC";
            reset();
            send (text);

            // A host reads the parameter back at once.
            if (! isFromOsc)
            {
                EXPECT_EQ (instrument->getParameter (0), (float) start);
            }

            settle();
            expectFrequency (isFromOsc ? fromOsc : start);
        }
    }

    // The instrument may stop its own sound, but its widget and what a host sees of it keep their value.
    for (const auto& [text, quotient] :
         { std::pair ("nan", "0 0"), std::pair ("inf", "1 0"), std::pair ("-inf", "-1 0") })
    {
        SCOPED_TRACE (juce::String ("the instrument itself ") + text);
        instrument->messageQueue.addTableStatement (juce::String ("i 97 0 0.001 ") + quotient, 0);
        settle();
        EXPECT_TRUE (std::isnan (findPitch())) << "the instrument wrote no " << text;
        EXPECT_EQ (instrument->getParameter (0), (float) start);
        EXPECT_EQ (sliderValue(), start);
    }

    constexpr auto largest = std::numeric_limits<float>::max();
    EXPECT_TRUE (sendMarker (largest)) << "a finite value for a channel that no widget shows passes, however large";
}

TEST_F (OutOfRangeValues, ReachTheInstrumentAtTheEndsOfTheWidgetsRangeWhateverTheirRoad)
{
    constexpr float lowest = 100, highest = 1000;

    for (const auto& [road, send] : listRoads())
    {
        for (const auto& text : outsideTexts)
        {
            SCOPED_TRACE (juce::String (road) + " " + text);
            const auto end = text.getDoubleValue() > 0 ? highest : lowest;
            reset();
            send (text);

            // Not even for a moment, and not only while the panel is there to set it right.
            if (juce::String (road) != "OSC")
            {
                EXPECT_EQ (instrument->getParameter (0), end);
            }

            settle();
            expectFrequency (end);
            EXPECT_LE (instrument->getChannel ("highest"), highest);
            EXPECT_GE (instrument->getChannel ("lowest"), lowest);
        }
    }
}

/** A kind of widget that holds a value, by its channel in the instrument below. */
struct Kind
{
    const char* channel;
    float start;

    /** What the widget keeps of a value of 99, of -99 and of 0.5. */
    std::array<float, 3> kept;

    /** The pad takes its values through the identifier channel that its two axes share. */
    bool isPad = false;
};

constexpr std::array<float, 3> offered { 99, -99, 0.5f }, anywhere { 1, 0, 0.5f }, onOrOff { 1, 0, 0 };

constexpr Kind kinds[] = { { "h", 0.25f, anywhere },
                           { "v", 0.25f, anywhere },
                           { "r", 0.25f, anywhere },
                           { "n", 0.25f, anywhere },
                           { "low", 0.95f, { 1, 0.9f, 0.9f } },
                           { "bt", 0, onOrOff },
                           { "ck", 0, onOrOff },
                           { "cb", 1, { 3, 0, 0 } },
                           { "xx", 0.25f, anywhere, true },
                           { "yy", 0.25f, anywhere, true } };

/** One widget of each kind, each with a range from 0 to 1 or with three items, a slider whose minimum the panel lowers
    below its maximum, and each with an identifier channel. Its parameter index is its place in kinds; the pad takes
    two.
*/
struct EveryKindOfWidget : testing::Test, OscRig
{
    EveryKindOfWidget()
    {
        for (int i = 0; i < (int) offered.size(); ++i)
        {
            juce::XmlElement values ("My_x0020_Synth");

            for (const auto& kind : kinds)
                values.setAttribute (kind.channel, offered[(size_t) i]);

            folder.write ("My Synth_" + juce::String (i + 1) + ".snaps", values.toString());
        }

        open (R"(hslider channel("h"), range(0, 1, 0.25), identchannel("hid")
                 vslider channel("v"), range(0, 1, 0.25), identchannel("vid")
                 rslider channel("r"), range(0, 1, 0.25), identchannel("rid")
                 numberbox channel("n"), range(0, 1, 0.25), identchannel("nid")
                 hslider channel("low"), range(2, 1, 1), identchannel("lowid")
                 button channel("bt"), text("off", "on"), value(0), identchannel("btid")
                 checkbox channel("ck"), identchannel("ckid")
                 combobox channel("cb"), items("one", "two", "three"), identchannel("cbid")
                 xypad channel("xx", "yy"), rangex(0, 1, 0.25), rangey(0, 1, 0.25), identchannel("xyid")
                 combobox channel("preset"), populate("*.snaps")
                 oscserver channel("h", "v", "r", "n", "low", "bt", "ck", "cb", "xx", "yy", "marker"), )"
              + socketText());
    }

    using Road = std::function<void (float value)>;

    /** Each road gives every widget the value at once. */
    std::vector<std::pair<const char*, Road>> listRoads()
    {
        const auto forEachKind = [] (auto function)
        {
            for (int i = 0; const auto& kind : kinds)
                function (i++, juce::String (kind.channel));
        };

        return {
            { "the instrument's own write",
              [=, this] (float value) { forEachKind ([&] (int, const auto& channel) { chnset (channel, value); }); } },
            { "host parameter", [=, this] (float value)
              { forEachKind ([&] (int i, const auto&) { instrument->setParameter (i, value); }); } },
            { "plugin state",
              [=, this] (float value)
              {
                  juce::XmlElement state ("ORVANTA_PLUGIN_SETTINGS");
                  forEachKind ([&] (int, const auto& channel) { state.setAttribute (channel, value); });
                  juce::MemoryBlock data;
                  juce::AudioProcessor::copyXmlToBinary (state, data);
                  instrument->setStateInformation (data.getData(), (int) data.getSize());
              } },
            { "snapshot",
              [this] (float value)
              {
                  const auto item = (int) (std::ranges::find (offered, value) - offered.begin()) + 1;
                  ASSERT_TRUE (snapshot::load (*instrument, (int) std::size (kinds), item));
              } },
            { "identifier channel",
              [=, this] (float value) { sendIdentifiers (value, "value(#)", "rangex(0, 1, #), rangey(0, 1, #)"); } },

            // A widget on the panel and a host's parameter keep the range of the widget's line, and so does the store.
            { "identifier channel with another range", [=, this] (float value)
              { sendIdentifiers (value, "range(-1000, 1000, #)", "rangex(-1000, 1000, #), rangey(-1000, 1000, #)"); } },
            { "OSC",
              [=, this] (float value)
              {
                  std::vector<std::pair<juce::String, float>> values;
                  forEachKind ([&] (int, const auto& channel) { values.emplace_back (channel, value); });
                  sendOsc (values);
              } },
        };
    }

    /** Writes the text, with the value for its "#", into each identifier channel. */
    void sendIdentifiers (float value, const juce::String& text, const juce::String& padText)
    {
        const auto number = juce::String (value);
        chnset ("xyid", padText.replace ("#", number));

        for (const auto& kind : kinds)
            if (! kind.isPad)
                chnset (juce::String (kind.channel) + "id", text.replace ("#", number));
    }

    void reset()
    {
        for (int i = 0; const auto& kind : kinds)
            instrument->setParameterNotifyingHost (i++, kind.start);

        settle();
    }

    /** What a state holds of each widget, as a host would store it. */
    std::unique_ptr<juce::XmlElement> storeState() const
    {
        juce::MemoryBlock data;
        instrument->getStateInformation (data);
        return juce::AudioProcessor::getXmlFromBinary (data.getData(), (int) data.getSize());
    }

    /** What the widget of that index shows, as the number that it stands for. */
    float findShown (int index) const
    {
        const auto& widget = *panel->comps[index];

        if (const auto* slider = dynamic_cast<const SliderWidget*> (&widget))
            return (float) slider->slider.getValue();

        if (const auto* button = dynamic_cast<const OrvantaButton*> (&widget))
            return (float) juce::StringArray { "off", "on" }.indexOf (button->button.getButtonText());

        if (const auto* checkbox = dynamic_cast<const OrvantaCheckbox*> (&widget))
            return checkbox->button.getToggleState() ? 1.0f : 0.0f;

        if (const auto* comboBox = dynamic_cast<const OrvantaComboBox*> (&widget))
            return (float) comboBox->combo.getSelectedId();

        // The Y entry has a placeholder, and its value shows on the pad.
        const bool isY = juce::String (kinds[index].channel) == "yy";
        const auto& pad = dynamic_cast<const OrvantaXYController&> (*panel->comps[isY ? index - 1 : index]).xypad;
        return (isY ? pad.yDisplay : pad.xDisplay).getText().getFloatValue();
    }
};

TEST_F (EveryKindOfWidget, KeepsOnlyWhatItCanShowWhateverTheRoadWithOrWithoutAPanel)
{
    for (const bool withPanel : { true, false })
    {
        if (! withPanel)
            panel.reset();

        for (const auto& [road, send] : listRoads())
        {
            for (size_t v = 0; v < offered.size(); ++v)
            {
                SCOPED_TRACE (juce::String (road) + " " + juce::String (offered[v]) + (withPanel ? " with" : " without")
                              + " a panel");
                reset();
                send (offered[v]);
                settle();
                const auto state = storeState();
                const auto saved = snapshot::capture (*instrument);

                for (int i = 0; const auto& kind : kinds)
                {
                    SCOPED_TRACE (kind.channel);
                    const auto kept = kind.kept[v];
                    EXPECT_EQ (instrument->getParameter (i), kept) << "what a host sees";
                    EXPECT_EQ ((float) instrument->getChannel (kind.channel), kept) << "what the instrument reads back";
                    EXPECT_EQ (state->getDoubleAttribute (kind.channel, -1), kept) << "what a stored state holds";
                    EXPECT_EQ (saved.getDoubleAttribute (kind.channel, -1), kept) << "what a snapshot holds";

                    if (withPanel)
                    {
                        EXPECT_EQ (findShown (i), kept) << "what the panel shows";
                    }

                    ++i;
                }
            }
        }
    }
}

} // namespace
} // namespace orvanta
