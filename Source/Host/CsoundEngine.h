#pragma once

#include "Host/ChannelValue.h"
#include "Host/CsoundInstance.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace orvanta
{

class ConsoleLog;
class MidiBridge;

/** One compile of an instrument, in a Csound of its own. One thread at a time.

    After a failed compile or a fatal error there is no Csound left, and every call does nothing.
*/
class CsoundEngine
{
public:
    /** Every instrument is played in stereo, whatever its nchnls. */
    static constexpr int numOutputs = 2;

    /** Longer texts from the console or a string channel are cut. */
    static constexpr size_t longestText = 1023;

    /** Points to where Csound keeps the address of a text, since the text itself moves as it grows. */
    using StringChannel = char* const*;

    struct Setup
    {
        juce::File file;
        juce::String text;

        /** If not, Csound opens the audio devices that the instrument names. */
        bool hostDriven = true;

        /** Whether the working folder is another program's, so that file names must be resolved in the instrument's. */
        bool isGuest = false;

        /** The rate to run at; 0 for the instrument's own. */
        double sampleRate = 0;

        /** Set before the orchestra's header runs. */
        ChannelValues channels;
    };

    /** Compiles and runs the orchestra's header, but no k-cycle. */
    CsoundEngine (const Setup& setup, ConsoleLog& console, MidiBridge& midi);
    ~CsoundEngine();

    /** Null if there is no Csound. */
    CSOUND* get() const { return csound.get(); }

    bool isPerforming() const { return performing; }
    double getSampleRate() const { return sampleRate; }
    int getKsmps() const { return ksmps; }

    /** Runs one k-cycle if host-driven, and otherwise as many as fill the device's buffer. */
    void perform();

    /** Called from within perform() before each k-cycle, if Csound drives itself. */
    std::function<void()> beforeKCycle;

    /** Hands the buffer's inputs to the next k-cycle and replaces them by the last one's output, from a frame on. */
    void exchangeSamples (juce::AudioBuffer<float>& buffer, int numBufferInputs, int start, int count, int frame);

    /** Where a channel lives, for as long as the Csound does; made if need be. Null if it is of the other type. */
    MYFLT* findControlChannel (const juce::String& name);
    StringChannel findStringChannel (const juce::String& name);

    void setChannel (const juce::String& name, double value);
    void setChannel (const juce::String& name, const juce::String& text);
    void setChannels (const ChannelValues& channels);

    /** Reading makes no channel, which would fix its type. */
    double getChannel (const juce::String& name);
    std::optional<juce::String> getStringChannel (const juce::String& name);

    /** The text in a string channel, cut to longestText. */
    static juce::String readText (StringChannel channel);

    void sendScoreLine (const juce::String& line);

    /** Nothing if there is no such table. Valid until the next k-cycle. */
    std::optional<std::span<const MYFLT>> findTable (int number);

    /** The signed GEN routine of a table that exists, and then its arguments. */
    std::span<const MYFLT> getTableArguments (int number);

private:
    bool compile (const Setup& setup, const juce::StringArray& overrides);
    juce::StringArray findOverrides (const Setup& setup) const;
    bool start (const Setup& setup);
    void resolveFileNamesInFolder();
    void connectMidi();
    bool hasChannel (const juce::String& name);
    MYFLT* findChannel (const juce::String& name, int type);

    static void messageCallback (CSOUND*, int attributes, const char* format, va_list arguments);

    ConsoleLog& console;
    MidiBridge& midi;
    const juce::File folder;

    /** What a compile prints while it may yet be repeated with other options. */
    std::optional<std::vector<std::string>> heldBackMessages;

    CsoundInstance csound;
    MYFLT *csoundSpin = nullptr, *csoundSpout = nullptr;
    double sampleRate = 0, zerodBFS = 1;
    int ksmps = 0, numInputs = 0;
    bool performing = false, deviceFailed = false;

    JUCE_DECLARE_NON_COPYABLE (CsoundEngine)
};

} // namespace orvanta
