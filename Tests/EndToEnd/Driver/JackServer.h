#pragma once

#include "Support/Folders.h"
#include "Support/Subprocess.h"

namespace orvanta::test
{

/** A JACK server on the dummy driver, at 48 kHz with four outputs, which programs started from here will use.

    The machine has one at a time, and the constructor waits for its turn: JACK names a client's socket after the
    client alone, so two programs called Orvanta get in each other's way even on different servers.
*/
class JackServer
{
public:
    static constexpr int sampleRate = 48000;

    JackServer();
    ~JackServer();

    /** One second of a port, recorded by jack_rec; empty if there is no such port. */
    std::vector<float> record (const juce::String& port = programPort) const;

    /** The frequency of the plain tone in one second of the port, or 0 for silence. Drop-outs do not upset it. */
    double measurePitch (const juce::String& port = programPort) const;

    /** Listens until that pitch is heard, within 1 %, or silence for 0. If it never is, throws with what was. */
    void waitForPitch (double hertz, const juce::String& port = programPort) const;

    /** What jack_lsp says of the ports that are connected to this one. */
    juce::String listConnections (const juce::String& port = programPort) const;

    static constexpr const char* programPort = "Orvanta:out_1";

private:
    juce::InterProcessLock turn;
    TempFolder folder;
    std::optional<Subprocess> server;
};

} // namespace orvanta::test
