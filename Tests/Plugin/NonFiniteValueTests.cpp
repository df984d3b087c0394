#include "Host/Osc/OscPackets.h"
#include "Platform/UDPSocket.h"
#include "Plugin/PanelRig.h"
#include "Plugin/Snapshot.h"
#include "Support/Testing.h"
#include "Widgets/OrvantaSlider.h"

namespace orvanta
{
namespace
{

const juce::StringArray nonFiniteTexts { "nan", "inf", "-inf" };

int findFreePort()
{
    juce::DatagramSocket socket;
    socket.bindToPort (0);
    return socket.getBoundPort();
}

/** A sine at the slider's frequency, which Csound can reach by every road that a value takes. */
struct NonFiniteValues : testing::Test, test::PanelRig
{
    static constexpr double sampleRate = 44100;

    NonFiniteValues()
    {
        for (int i = 0; i < nonFiniteTexts.size(); ++i)
            folder.write ("My Synth_" + juce::String (i + 1) + ".snaps",
                          "<My_x0020_Synth freq=\"" + nonFiniteTexts[i] + "\"/>");

        open (R"(hslider channel("freq"), range(100, 1000, 440), identchannel("freqid")
                 combobox channel("preset"), populate("*.snaps")
                 oscserver channel("freq", "marker"), socket("127.0.0.1", )"
                  + juce::String (port) + ")",
              "instr 1\na1 poscil 0.5, chnget:k(\"freq\")\nouts a1, a1\nendin", "i1 0 z");
    }

    void sendOsc (const std::string& address, float value) const
    {
        OSC::Message message;
        message.setAddress (address);
        message.addFloat32 (value);
        platform::UDPSocket().sendData (message.getData(), juce::IPAddress::local(), (juce::uint16) port);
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

    const int port = findFreePort();
    int markers = 0;
};

TEST_F (NonFiniteValues, NeverReachTheInstrumentWhateverTheirRoad)
{
    using Road = std::function<void (const juce::String& text)>;
    const std::pair<const char*, Road> roads[] = {
        { "widget", [&] (const auto& text) { instrument->setParameterNotifyingHost (0, text.getFloatValue()); } },
        { "host parameter", [&] (const auto& text) { instrument->setParameter (0, text.getFloatValue()); } },
        { "plugin state",
          [&] (const auto& text)
          {
              juce::XmlElement state ("ORVANTA_PLUGIN_SETTINGS");
              state.setAttribute ("freq", text);
              juce::MemoryBlock data;
              juce::AudioProcessor::copyXmlToBinary (state, data);
              instrument->setStateInformation (data.getData(), (int) data.getSize());
          } },
        { "snapshot", [&] (const auto& text) { snapshot::load (*instrument, 1, nonFiniteTexts.indexOf (text) + 1); } },
        { "identifier channel", [&] (const auto& text) { chnset ("freqid", "value(" + text + ")"); } },
        { "OSC",
          [&] (const auto& text)
          {
              sendOsc ("/freq", text.getFloatValue());
              sendOsc ("/marker", (float) ++markers);
              ASSERT_TRUE (hears ("marker", markers));
          } },
    };

    ASSERT_NEAR (findPitch(), 440, 4);

    for (const auto& [road, send] : roads)
    {
        for (const auto& text : nonFiniteTexts)
        {
            SCOPED_TRACE (juce::String (road) + " " + text);
            send (text);
            settle();

            EXPECT_NEAR (findPitch(), 440, 4);
            EXPECT_EQ (instrument->getParameter (0), 440.0f);
            EXPECT_EQ (sliderValue(), 440.0);
        }
    }

    constexpr auto largest = std::numeric_limits<float>::max();
    sendOsc ("/marker", largest);
    EXPECT_TRUE (hears ("marker", largest)) << "a finite value passes, however large";
}

} // namespace
} // namespace orvanta
