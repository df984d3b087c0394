/*
 * Compiles one instrument in a Csound of its own, starts it, and lets the caller run it and
 * exchange samples, channel values, score lines and tables with it. The constructor does the whole
 * setup: a first compile shows what the instrument asks for, a second follows if options must
 * override that, and start() sets the channels around csoundStart(). Csound calls back for
 * messages, MIDI and file names, and each callback finds its engine through the host data.
 */
#include "Host/CsoundEngine.h"

#include "Host/ConsoleLog.h"
#include "Host/MidiBridge.h"
#include "Host/Utf8.h"
#include "Platform/Numbers.h"
#include "Platform/Process.h"

#include <csdl.h>

namespace orvanta
{
namespace
{

// Callbacks come here while the constructor still runs, so console, midi and folder must be
// initialised before the first compile.
CsoundEngine& engineOf (CSOUND* csound)
{
    return *static_cast<CsoundEngine*> (csoundGetHostData (csound));
}

/** chnexport refuses a channel that already exists, so the ones it names must wait until the header has run. */
ChannelValues::iterator moveExportedToEnd (ChannelValues& channels, const juce::String& instrumentText)
{
    // Names are looked for with their quotes, so "gain" does not match an export of "gain2".
    juce::String exports;

    for (const auto& line : juce::StringArray::fromLines (instrumentText))
        if (line.contains ("chnexport"))
            exports << line;

    return std::stable_partition (channels.begin(), channels.end(),
                                  [&] (const ChannelValue& channel)
                                  { return ! exports.contains (channel.name.quoted()); });
}

/** Whether the orchestra calls an opcode that reads the audio input, outside its comments. */
bool readsAudioInput (const juce::String& instrumentText)
{
    static const juce::StringArray inputOpcodes { "in", "ins", "inq", "inh", "ino", "inx", "in32", "inch", "inz" };
    const auto orchestra = instrumentText.fromFirstOccurrenceOf ("<CsInstruments>", false, false)
                               .upToFirstOccurrenceOf ("</CsInstruments>", false, false);

    for (const auto& line : juce::StringArray::fromLines (orchestra))
    {
        const auto code = line.upToFirstOccurrenceOf (";", false, false).upToFirstOccurrenceOf ("//", false, false);

        // Whole words are compared, so "aL, aR ins" matches by its last word while "kin" does not.
        // Quoted text stays one token with its quotes and never matches.
        for (const auto& word : juce::StringArray::fromTokens (code, " \t,():=", "\""))
            if (inputOpcodes.contains (word))
                return true;
    }

    return false;
}

bool asksForNoSound (const juce::String& instrumentText)
{
    const auto options = instrumentText.fromFirstOccurrenceOf ("<CsOptions>", false, false)
                             .upToFirstOccurrenceOf ("</CsOptions>", false, false);
    const auto words = juce::StringArray::fromTokens (options, false);
    return words.contains ("-n") || words.contains ("--nosound");
}

/** What Csound prints when its real-time audio module cannot open a device. */
constexpr auto deviceFailure = "Failed to initialise real time audio";

} // namespace

CsoundEngine::CsoundEngine (const Setup& setup, ConsoleLog& consoleToUse, MidiBridge& midiToUse)
    : console (consoleToUse),
      midi (midiToUse),
      folder (setup.file.getParentDirectory())
{
    // The instrument's own ksmps and input count are known only once it is compiled, and the overrides need them.
    heldBackMessages.emplace();
    auto compiled = compile (setup, {});

    if (const auto overrides = compiled ? findOverrides (setup) : juce::StringArray(); ! overrides.isEmpty())
    {
        // The first Csound goes before the messages are cleared, as it prints while it is deleted
        // and that text must be dropped too.
        csound.reset();
        heldBackMessages->clear();
        compiled = compile (setup, overrides);
    }

    // Emptying the optional makes messageCallback print directly from here on. The held messages
    // go out first, even after a failed compile, so those of start() follow them.
    const auto messages = *std::exchange (heldBackMessages, {});

    for (const auto& message : messages)
        console.print (message);

    performing = compiled && start (setup);

    if (! performing)
        csound.reset();
}

CsoundEngine::~CsoundEngine()
{
    // Csound prints its summary through this object.
    csound.reset();
}

// Hooks and host-driven audio are set between creating Csound and compiling, since Csound must
// know of them before it compiles.
bool CsoundEngine::compile (const Setup& setup, const juce::StringArray& overrides)
{
    csound = createCsoundInstance (this, messageCallback);
    connectMidi();

    // Options after the file's name beat its <CsOptions>.
    juce::StringArray arguments { "csound", setup.file.getFullPathName(), "--nodisplays", "-+rtmidi=null" };
    arguments.addArray (overrides);

    if (setup.hostDriven)
    {
        csoundSetHostImplementedAudioIO (get(), 1, 0);
        arguments.addArray ({ "-+rtaudio=null", "--iobufsamps=-1" }); // a buffer of one k-cycle
    }

    if (setup.isGuest)
    {
        resolveFileNamesInFolder();

        if (platform::getEnvironmentVariable ("SFDIR").isEmpty())
            arguments.add ("--env:SFDIR=" + folder.getFullPathName());
    }

    // The pointers lead into the strings of arguments, which must not change before the call
    // below.
    std::vector<const char*> argv;

    for (const auto& argument : arguments)
        argv.push_back (argument.toRawUTF8());

    return csoundCompileArgs (get(), (int) argv.size(), argv.data()) == CSOUND_SUCCESS;
}

juce::StringArray CsoundEngine::findOverrides (const Setup& setup) const
{
    juce::StringArray overrides;

    // ksmps goes along so that it stays the instrument's own. With 44100 Hz and a ksmps of 32,
    // asking for 48000 Hz keeps 32 samples a k-cycle, while the k-rate goes from 1378.125 to 1500.
    if (setup.sampleRate > 0 && setup.sampleRate != csoundGetSr (get()))
        overrides.addArray ({ "--sample-rate=" + platform::toExactText (setup.sampleRate),
                              "--ksmps=" + juce::String (csoundGetKsmps (get())) });

    // exchangeSamples() steps through the output by numOutputs, so Csound must have exactly that
    // many channels.
    if (csoundGetNchnls (get()) != numOutputs)
    {
        // The "in" opcodes refuse any other count than their own, so the inputs stay unless stereo is asked for.
        auto inputs = (int) csoundGetNchnlsInput (get());

        // A mono instrument with one input keeps it if it uses "in", and gets two with "ins". Four
        // inputs stay four, as the count is never lowered.
        if (setup.text.containsWholeWord ("ins") || setup.text.containsWholeWord ("inch"))
            inputs = std::max (inputs, numOutputs);

        overrides.addArray ({ "--nchnls=" + juce::String (numOutputs), "--nchnls_i=" + juce::String (inputs) });
    }

    // Csound would otherwise write a file as fast as it can, while the user hears nothing.
    if (! setup.hostDriven && csoundGetOutputName (get()) == nullptr && ! asksForNoSound (setup.text))
    {
        overrides.add ("-odac");

        if (csoundGetInputName (get()) == nullptr && readsAudioInput (setup.text))
            overrides.add ("-iadc");
    }

    return overrides;
}

// Needs a successful compile. Channels must hold their values when csoundStart() runs the header,
// except the exported ones, which are set right after it.
bool CsoundEngine::start (const Setup& setup)
{
    auto channels = setup.channels;
    // Copies the exported channels from the tail, which the next line cuts off: of five channels
    // with two exported, three are set before the start and two after.
    const ChannelValues exported (moveExportedToEnd (channels, setup.text), channels.end());
    channels.resize (channels.size() - exported.size());

    setChannels (channels);
    setChannel ("CSD_PATH", folder.getFullPathName().replace ("\\", "\\\\"));

    if (csoundStart (get()) != CSOUND_SUCCESS)
    {
        if (deviceFailed)
            console.print ("\nCsound could not open the audio device, so the instrument does not play.\n");

        return false;
    }

    setChannels (exported);

    // Here one perform() may run several k-cycles, so Csound itself must call before each. The
    // function is looked up at every call, so it may be set after construction.
    if (! setup.hostDriven)
    {
        const auto callback = [] (CSOUND* instance, void*)
        { juce::NullCheckedInvocation::invoke (engineOf (instance).beforeKCycle); };

        csoundRegisterSenseEventCallback (get(), callback, nullptr);
    }

    csoundSpin = csoundGetSpin (get());
    csoundSpout = csoundGetSpout (get());
    sampleRate = csoundGetSr (get());
    zerodBFS = csoundGet0dBFS (get());
    ksmps = (int) csoundGetKsmps (get());
    numInputs = (int) csoundGetNchnlsInput (get());
    return true;
}

void CsoundEngine::resolveFileNamesInFolder()
{
    // Csound adds the instrument's folder to its search paths, but some opcodes open their files without any.
    static const auto openFile = csound->FileOpen2;

    // The lambda must convert to a plain function pointer and so captures nothing; openFile is
    // static to be reachable without that. It was read before the first instance was changed, so
    // this function never calls itself.
    csound->FileOpen2 = [] (CSOUND* instance, void* handle, int type, const char* name, void* mode,
                            const char* searchPaths, int fileType, int isTemporary)
    {
        std::string path (name);

        // In a folder "/music", the name "samples/a.wav" becomes "/music/samples/a.wav". Names
        // that start with a slash or come with search paths pass unchanged.
        if ((searchPaths == nullptr || *searchPaths == 0) && ! path.starts_with ('/'))
            path = engineOf (instance).folder.getFullPathName().toStdString() + '/' + path;

        return openFile (instance, handle, type, path.c_str(), mode, searchPaths, fileType, isTemporary);
    };
}

void CsoundEngine::connectMidi()
{
    const auto openInput = [] (CSOUND*, void**, const char*) { return 0; };

    const auto openOutput = [] (CSOUND* instance, void**, const char*)
    {
        engineOf (instance).midi.openOutput();
        return 0;
    };

    const auto read = [] (CSOUND* instance, void*, unsigned char* bytes, int size) {
        return engineOf (instance).midi.read ({ bytes, (size_t) size });
    };

    const auto write = [] (CSOUND* instance, void*, const unsigned char* bytes, int size)
    {
        engineOf (instance).midi.write ({ bytes, (size_t) size });
        return size;
    };

    csoundSetHostImplementedMIDIIO (get(), 1);
    csoundSetExternalMidiInOpenCallback (get(), openInput);
    csoundSetExternalMidiReadCallback (get(), read);
    csoundSetExternalMidiOutOpenCallback (get(), openOutput);
    csoundSetExternalMidiWriteCallback (get(), write);
}

void CsoundEngine::messageCallback (CSOUND* instance, int, const char* format, va_list arguments)
{
    // With longestText at 1023 this is 1025 bytes: vsnprintf writes at most 1024 bytes of text and
    // a closing zero, and at most 1023 bytes go on.
    char buffer[longestText + 2] = ""; // One byte more shows whether the cut falls inside a character.
    std::vsnprintf (buffer, sizeof (buffer), format, arguments);
    const auto text = cutAtCharacter (buffer, longestText);

    auto& engine = engineOf (instance);
    engine.deviceFailed = engine.deviceFailed || text.find (deviceFailure) != std::string::npos;

    if (engine.heldBackMessages)
        engine.heldBackMessages->emplace_back (text);
    else
        engine.console.print (text);
}

// A result of 0 goes on. A score that has ended stops the performance but keeps Csound, so its
// channels can still be read; an error or an exit deletes it.
void CsoundEngine::perform()
{
    if (! performing)
        return;

    // Unlike csoundPerformKsmps(), this renews the jump that exitnow and fatal errors take on every call.
    const auto result = csoundPerformBuffer (get());
    performing = result == 0;

    // That jump leaves Csound locked by this thread, so no other could delete it.
    if (result < 0 || (result & CSOUND_EXITJMP_SUCCESS) != 0)
        csound.reset();
}

// Csound interleaves its samples by channel: for channel 1 of 2 at frame 3, the first index is 3 *
// 2 + 1 = 7 and the next is 9. Here frame + count may not exceed ksmps. Inputs are read first, as
// the outputs overwrite the same buffer.
void CsoundEngine::exchangeSamples (juce::AudioBuffer<float>& buffer, int numBufferInputs, int start, int count,
                                    int frame)
{
    auto* const* channels = buffer.getArrayOfWritePointers();
    // Full scale is zerodBFS in Csound and 1 in the buffer. At 32768, a sample of 0.5 goes in as
    // 16384, and 16384 comes out as 0.5.
    const auto toCsound = zerodBFS, fromCsound = 1 / zerodBFS;
    const auto stride = numInputs;

    for (int channel = 0; channel < stride; ++channel)
    {
        auto* input = csoundSpin + frame * stride + channel;
        // Inputs that the buffer lacks get silence, so no earlier samples remain in them.
        const auto* source = channel < numBufferInputs ? channels[channel] + start : nullptr;

        for (int i = 0; i < count; ++i)
            input[i * stride] = source != nullptr ? source[i] * toCsound : 0.0;
    }

    for (int channel = 0; channel < std::min (numOutputs, buffer.getNumChannels()); ++channel)
    {
        const auto* output = csoundSpout + frame * numOutputs + channel;
        auto* destination = channels[channel] + start;

        for (int i = 0; i < count; ++i)
            destination[i] = (float) (output[i * numOutputs] * fromCsound);
    }
}

//==============================================================================
MYFLT* CsoundEngine::findChannel (const juce::String& name, int type)
{
    MYFLT* data = nullptr;
    // Asking for a type makes a missing channel, open in both directions. If the channel exists
    // with the other type, Csound refuses and the result is null.
    const auto flags = type | CSOUND_INPUT_CHANNEL | CSOUND_OUTPUT_CHANNEL;
    return csound != nullptr && csoundGetChannelPtr (get(), &data, name.toRawUTF8(), flags) == CSOUND_SUCCESS ? data
                                                                                                              : nullptr;
}

bool CsoundEngine::hasChannel (const juce::String& name)
{
    // Asked for no type, Csound makes nothing and answers with the type of the channel that it has.
    MYFLT* data = nullptr;
    return csound != nullptr && csoundGetChannelPtr (get(), &data, name.toRawUTF8(), 0) > 0;
}

MYFLT* CsoundEngine::findControlChannel (const juce::String& name)
{
    return findChannel (name, CSOUND_CONTROL_CHANNEL);
}

CsoundEngine::StringChannel CsoundEngine::findStringChannel (const juce::String& name)
{
    const auto* channel = reinterpret_cast<STRINGDAT*> (findChannel (name, CSOUND_STRING_CHANNEL));
    return channel != nullptr ? &channel->data : nullptr;
}

void CsoundEngine::setChannel (const juce::String& name, double value)
{
    if (! isPlayable (value))
        return;

    if (auto* channel = findControlChannel (name))
        *channel = value;
}

void CsoundEngine::setChannel (const juce::String& name, const juce::String& text)
{
    // The lookup makes the channel if need be and stops at one of the other type. Csound then
    // stores the text, since the memory for it is Csound's to enlarge.
    if (findStringChannel (name) != nullptr)
        csoundSetStringChannel (get(), name.toRawUTF8(), const_cast<char*> (text.toRawUTF8()));
}

void CsoundEngine::setChannels (const ChannelValues& channels)
{
    for (const auto& channel : channels)
        std::visit ([&] (const auto& value) { setChannel (channel.name, value); }, channel.value);
}

double CsoundEngine::getChannel (const juce::String& name)
{
    // Checked first, as findControlChannel() would make a missing channel. Missing and string
    // channels both read as 0.
    const auto* channel = hasChannel (name) ? findControlChannel (name) : nullptr;
    return channel != nullptr ? *channel : 0.0;
}

std::optional<juce::String> CsoundEngine::getStringChannel (const juce::String& name)
{
    if (const auto* channel = hasChannel (name) ? findStringChannel (name) : nullptr)
        return readText (channel);

    return {};
}

juce::String CsoundEngine::readText (StringChannel channel)
{
    return *channel != nullptr ? decodeLeniently (cutAtCharacter (*channel, longestText)) : juce::String();
}

void CsoundEngine::sendScoreLine (const juce::String& line)
{
    // Lines are dropped once the performance has ended, even if Csound is still there.
    if (performing)
        csoundInputMessage (get(), line.toRawUTF8());
}

std::optional<std::span<const MYFLT>> CsoundEngine::findTable (int number)
{
    MYFLT* values = nullptr;
    const auto length = csound != nullptr && number > 0 ? csoundGetTable (get(), &values, number) : -1;

    if (length < 0)
        return {};

    return std::span<const MYFLT> (values, (size_t) length);
}

std::span<const MYFLT> CsoundEngine::getTableArguments (int number)
{
    // Csound is asked without a check, so call this only for a table that findTable() has found.
    MYFLT* arguments = nullptr;
    const auto count = csoundGetTableArgs (get(), &arguments, number);
    return { arguments, arguments != nullptr ? (size_t) std::max (count, 0) : 0 };
}

} // namespace orvanta
