#pragma once

#include "Host/CsoundInstance.h"

#include <juce_core/juce_core.h>

#include <set>

namespace orvanta
{

/** Breakpoints on instruments. Any thread.

    Requests are only noted here; the thread that runs Csound passes them on between k-cycles. Their order and the
    state that Csound is in therefore cannot matter to it.

    An instrument is named as its instr line names it: by number, by name, or a list of either. Csound numbers the
    named ones as it compiles them, so a name is looked up afresh in every new Csound.
*/
class Debugger
{
public:
    void setBreakpoint (const juce::String& instrument);
    void removeBreakpoint (const juce::String& instrument);
    void resume();

    /** Disarms the breakpoints until the next performance. */
    void disarm();

    bool isStopped() const { return stopped; }
    juce::String getText() const;

    /** Prepares for a new Csound, in which every breakpoint is armed again. */
    void restart();

    /** Passes the requests on. Call it before each k-cycle. */
    void update (CSOUND* csound)
    {
        if (hasRequests)
            sendRequests (csound);
    }

private:
    struct Callback;

    void armedHaveChanged();
    void sendRequests (CSOUND* csound);

    juce::CriticalSection lock;
    std::set<juce::String> breakpointInstruments, armed;

    /** The instruments of the armed that Csound has yet to be told of, after it has cleared all. */
    std::vector<juce::String> unsent;
    bool mustClear = false, mustResume = false, isInitialised = false;
    std::atomic<bool> hasRequests { false }, stopped { false };

    juce::uint64 debugKCycles = 0;
    juce::String debugText;
};

} // namespace orvanta
