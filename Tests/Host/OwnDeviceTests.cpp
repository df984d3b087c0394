/*
 * Checks what happens when Csound opens its audio devices itself instead of being fed by the host.
 * The fixture changes the setting before a test makes its Rig, since the Rig's instrument is to be
 * compiled under it. play() then starts the score and returns the console's text, in which the
 * tests look for the device or file that Csound chose.
 */
#include "Rig.h"

#include "Language/OrvantaUtils.h"

namespace orvanta::test
{
namespace
{

using testing::HasSubstr;

/** An instrument that Csound plays on its own devices, with the audio module that the options name. */
struct OwnDevice : testing::Test
{
    OwnDevice() { OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 0); }

    // Puts the setting back on for the tests that follow in this process.
    ~OwnDevice() override { OrvantaUtils::setPreference (appProperties.get(), SettingKeys::useOrvantaIO, 1); }

    // The channel "count" holds the number of k-cycles played, which lets play() see that the
    // performance really advances.
    static Instrument counting (const juce::String& options, const juce::String& output = "outs a(0.5), a(0.5)")
    {
        return { .orchestra = "instr 1\nchnset timeinstk(), \"count\"\n" + output + "\nendin",
                 .score = "i1 0 z",
                 .options = options };
    }

    /** Starts the performance, and waits until it has run for a while. */
    static std::string play (const Rig& rig)
    {
        rig->performEntireScore();
        EXPECT_TRUE (waitUntil ([&] { return rig->getChannel ("count") > 200; })) << rig->getCsoundOutput();
        return rig->getCsoundOutput().toStdString();
    }

    static juce::StringArray listFiles (const Rig& rig)
    {
        juce::StringArray names;

        for (const auto& file : rig.folder.get().findChildFiles (juce::File::findFiles, false))
            names.add (file.getFileName());

        return names;
    }
};

TEST_F (OwnDevice, AnInstrumentThatNamesNoOutputPlaysOnTheDeviceAndWritesNoFile)
{
    struct Case
    {
        const char *options, *output, *expected;
    };

    constexpr auto tone = "outs a(0.5), a(0.5)";

    // The second case reads its input, so it must open the input device as well. With -n, Csound
    // is to write no sound at all.
    for (const auto [options, output, expected] :
         { Case { "-d -+rtaudio=null", tone, "to dac" },
           Case { "-d -+rtaudio=null", "a1, a2 ins\nouts a1, a2", "from adc" },
           Case { "-d -+rtaudio=null -odac", tone, "to dac" }, Case { "-d -n", tone, "not writing to sound disk" } })
    {
        const Rig rig (counting (options, output));

        EXPECT_THAT (play (rig), HasSubstr (expected)) << options << " " << output;
        // Without an output named, Csound by itself would write a sound file, which would show up
        // beside the instrument.
        EXPECT_EQ (listFiles (rig), juce::StringArray ("Test.csd")) << options << " " << output;
    }

    // "in" in a comment or a text reads nothing.
    const Rig rig (counting ("-d -+rtaudio=null", "outs a(0.5), a(0.5) ; in and out\nprints \"in\""));
    EXPECT_THAT (play (rig), testing::Not (HasSubstr ("adc")));
}

TEST_F (OwnDevice, AnOutputFileIsKept)
{
    const Rig rig (counting ("-d -W -o named.wav"));
    play (rig);
    // The relative name must lead to the instrument's folder.
    EXPECT_EQ (listFiles (rig), juce::StringArray ("Test.csd", "named.wav"));
}

TEST_F (OwnDevice, ADeviceThatCannotBeOpenedIsReported)
{
    const Rig rig (counting ("-d -+rtaudio=alsa -odac:nonesuch"));
    // Opening fails while compiling, so play() is not called: the count would not rise.
    EXPECT_FALSE (rig->compiledOk());
    EXPECT_THAT (rig->getCsoundOutput().toStdString(), HasSubstr ("Csound could not open the audio device"));
}

} // namespace
} // namespace orvanta::test
