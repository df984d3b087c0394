#include "EndToEnd/Driver/JackServer.h"

#include "EndToEnd/Driver/Window.h"
#include "Platform/Process.h"
#include "Support/Interaction.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace orvanta::test
{
namespace
{

// Always the same: JACK has room for eight names, and frees that of a killed server only when it is used again.
constexpr auto serverName = "orvanta-end-to-end";
constexpr auto serverVariable = "JACK_DEFAULT_SERVER";

/** From the median distance between rising zero crossings; 0 for silence, and NaN for anything else. */
double findPitch (const std::vector<float>& samples)
{
    constexpr float noiseFloor = 0.001f;

    if (! samples.empty() && std::ranges::all_of (samples, [] (float x) { return std::abs (x) < noiseFloor; }))
        return 0;

    std::vector<double> crossings;

    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0)
            crossings.push_back ((double) i - samples[i] / (samples[i] - samples[i - 1]));

    if (crossings.size() < 3)
        return std::nan ("");

    std::adjacent_difference (crossings.begin(), crossings.end(), crossings.begin());
    std::ranges::sort (crossings);
    return JackServer::sampleRate / crossings[crossings.size() / 2];
}

} // namespace

JackServer::JackServer() : turn (serverName)
{
    turn.enter();
    platform::setEnvironmentVariable (serverVariable, serverName);

    const auto isUp = [this]
    {
        // A server that an interrupted run left behind keeps the name for a moment longer.
        if (! server || server->waitForExit (0))
            server.emplace (juce::StringArray { "jackd", "--no-realtime", "--sync", "--timeout", "2000", "--name",
                                                serverName, "-d", "dummy", "-r", juce::String (sampleRate), "-p", "512",
                                                "-P", "4" },
                            folder["log"]);

        return Subprocess ({ "jack_lsp" }).waitForExit (patienceMs) == 0;
    };

    if (! waitUntil (isUp, patienceMs))
        throw std::runtime_error ("JACK did not start:\n" + folder["log"].loadFileAsString().toStdString());
}

JackServer::~JackServer()
{
    server.reset();
    platform::setEnvironmentVariable (serverVariable, "none");
}

std::vector<float> JackServer::record (const juce::String& port) const
{
    const auto file = folder["recording.wav"];
    file.deleteFile();

    // Its ring buffer takes the whole second, so a slow disk loses nothing.
    Subprocess recorder ({ "jack_rec", "-f", file.getFullPathName(), "-d", "1", "-B", "65536", port });

    if (recorder.waitForExit (patienceMs / 3) != 0 || ! file.existsAsFile())
        return {};

    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));

    if (reader == nullptr)
        return {};

    std::vector<float> samples ((size_t) reader->lengthInSamples);
    auto* channel = samples.data();
    reader->read (&channel, 1, 0, (int) samples.size());
    return samples;
}

double JackServer::measurePitch (const juce::String& port) const
{
    return findPitch (record (port));
}

void JackServer::waitForPitch (double hertz, const juce::String& port) const
{
    double heard = 0;

    if (! waitUntil ([&] { return std::abs ((heard = measurePitch (port)) - hertz) <= hertz / 100; }, patienceMs))
        throw std::runtime_error ("Listened for " + std::to_string (hertz) + " Hz, but heard "
                                  + std::to_string (heard));
}

juce::String JackServer::listConnections (const juce::String& port) const
{
    return run ({ "jack_lsp", "-c", port });
}

} // namespace orvanta::test
