#include "Platform/Files.h"
#include "Platform/Process.h"
#include "Platform/Xml.h"
#include "Plugin/Snapshot.h"
#include "Settings/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace
{

using namespace orvanta;

/** Each refused settings file is logged, which would take most of the time. */
struct QuietLogger : juce::Logger
{
    void logMessage (const juce::String&) override {}
};

/** An instrument with two sliders and a list of its snapshots, which holds one file that each input replaces. */
struct Instrument
{
    static constexpr int numValues = 2, snapshotList = 2;
    static constexpr float values[numValues] = { 7, 3 };

    Instrument()
    {
        juce::Logger::setCurrentLogger (&logger);
        folder.createDirectory();
        platform::setEnvironmentVariable ("HOME", folder.getFullPathName());
        setUpSettings();
        appProperties->getUserSettings()->getFile().getParentDirectory().createDirectory();

        const auto file = folder.getChildFile ("Pad.csd");
        file.replaceWithText (R"(<Orvanta>
hslider channel("gain"), range(0, 10, 1)
hslider channel("freq"), range(0, 10, 1)
combobox channel("preset"), populate("*.snaps")
</Orvanta>
<CsoundSynthesizer>
<CsOptions>
-n -d -m0 -M0
</CsOptions>
<CsInstruments>
ksmps = 32
</CsInstruments>
<CsScore>
f0 z
</CsScore>
</CsoundSynthesizer>
)");
        snapshot.replaceWithText ("<Pad/>");
        processor = std::make_unique<OrvantaPluginAudioProcessor> (file);
        processor->createGUI (file.loadFileAsString(), true);

        // The instrument works in its own folder, and libFuzzer names its corpus relative to the one it started in.
        startFolder.setAsCurrentWorkingDirectory();
    }

    ~Instrument()
    {
        juce::Logger::setCurrentLogger (nullptr);
        processor.reset();
        tearDownSettings();
        folder.deleteRecursively();
    }

    void reset()
    {
        for (int i = 0; i < numValues; ++i)
            processor->setParameterNotifyingHost (i, values[i]);
    }

    /** Aborts if a value has changed since reset(). */
    void checkUnchanged (const char* road, const juce::String& text)
    {
        for (int i = 0; i < numValues; ++i)
        {
            if (processor->getParameter (i) != values[i])
            {
                std::cerr << road << " applied a value from a document that does not parse whole:\n" << text << "\n";
                std::abort();
            }
        }
    }

    /** Loads the bytes as a snapshot file, as plugin state in the layout that hosts store, and as the settings file.
        Each may apply values only if the bytes parse whole.
    */
    void load (const void* bytes, size_t size)
    {
        const bool isWhole = platform::parseWholeXml (bytes, size) != nullptr;
        const auto asText = juce::String::fromUTF8 (static_cast<const char*> (bytes), (int) size);
        reset();

        if (platform::writeFile (snapshot, bytes, size).failed())
            std::abort();

        snapshot::load (*processor, snapshotList, 1);

        if (! isWhole)
            checkUnchanged ("A snapshot", asText);

        juce::MemoryOutputStream stored;
        stored.writeInt (0x21324356);
        stored.writeInt ((int) size);
        stored.write (bytes, size);
        stored.writeByte (0);

        reset();
        processor->setStateInformation (stored.getData(), (int) stored.getDataSize());

        if (! isWhole)
            checkUnchanged ("Plugin state", asText);

        loadSettings (bytes, size, isWhole);
    }

    /** A settings file that does not read whole gives no setting, and is kept beside as it was. */
    void loadSettings (const void* bytes, size_t size, bool isWhole)
    {
        const auto settings = appProperties->getUserSettings()->getFile();
        const auto kept = settings.getSiblingFile (settings.getFileName() + ".damaged");
        tearDownSettings();
        kept.deleteFile();

        if (platform::writeFile (settings, bytes, size).failed())
            std::abort();

        setUpSettings();
        juce::MemoryBlock keptBytes;
        const bool isKept = platform::readFile (kept, keptBytes).wasOk() && keptBytes.matches (bytes, size);

        if (! isWhole && (! isKept || appProperties->getUserSettings()->getAllProperties().size() != 0))
        {
            std::cerr << "A settings file that does not parse whole was read, or not kept aside\n";
            std::abort();
        }

        takeSettingsProblems();
    }

    const juce::ScopedJuceInitialiser_GUI gui;
    QuietLogger logger;
    const juce::File startFolder = juce::File::getCurrentWorkingDirectory();
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("orvanta-fuzz-" + juce::String (::getpid()));
    const juce::File snapshot = folder.getChildFile ("Pad_0.snaps");
    std::unique_ptr<OrvantaPluginAudioProcessor> processor;
};

Instrument* instrument = nullptr;

/** Every text cut off before the last '>' of a document that JUCE wrote must be refused. */
void checkCutsOf (const juce::XmlElement& element, size_t seed)
{
    const auto whole = element.toString();
    const auto end = whole.lastIndexOfChar ('>') + 1;
    const auto parsed = platform::parseWholeXml (whole);

    // Compared as written: a section of character data beside other text reads back as one text.
    if (parsed == nullptr || parsed->toString() != whole)
    {
        std::cerr << "What JUCE wrote does not read back:\n" << whole << "\n";
        std::abort();
    }

    for (int length = 0; length < end; ++length)
    {
        if (platform::parseWholeXml (whole.substring (0, length)) != nullptr)
        {
            std::cerr << "A document cut off after " << length << " characters was read:\n" << whole << "\n";
            std::abort();
        }
    }

    const auto cut = whole.substring (0, (int) (seed % (size_t) end));
    instrument->load (cut.toRawUTF8(), cut.getNumBytesAsUTF8());
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    static Instrument pad;
    instrument = &pad;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* bytes, size_t size)
{
    instrument->load (bytes, size);
    const auto parsed = platform::parseWholeXml (bytes, size);

    if (parsed != nullptr)
        checkCutsOf (*parsed, std::hash<std::string_view> {}(std::string_view ((const char*) bytes, size)));

    return 0;
}
