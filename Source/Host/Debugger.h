#pragma once

#include "Host/CsoundInstance.h"

#include <juce_core/juce_core.h>

#include <set>

namespace orvanta
{

/** Breakpoints on instruments. Any thread, except for update(), which is for the thread that runs Csound.

    Requests are only noted here; the thread that runs Csound passes them on between k-cycles. Their order and the
    state that Csound is in therefore cannot matter to it. That thread neither allocates, nor frees, nor waits for
    another here: requests reach it, and what a breakpoint shows leaves it, through atomic exchanges of what the
    other side has made ready.

    An instrument is named as its instr line names it: by number, by name, or a list of either. Csound numbers the
    named ones as it compiles them, so a name is looked up afresh in every new Csound.
*/
class Debugger
{
public:
    Debugger();
    ~Debugger();

    void setBreakpoint (const juce::String& instrument);
    void removeBreakpoint (const juce::String& instrument);
    void resume();

    /** Disarms the breakpoints until the next performance. */
    void disarm();

    bool isStopped() const { return stopped; }

    /** What the last breakpoint that was hit showed. */
    juce::String getText() const;

    /** Prepares for a new Csound, in which every breakpoint is armed again. No k-cycle may run meanwhile. */
    void restart();

    /** Passes the requests on. Call it before each k-cycle. */
    void update (CSOUND* csound)
    {
        if (pending.load (std::memory_order_relaxed) != nullptr || sending != nullptr || mustResume)
            sendRequests (csound);
    }

    /** What a breakpoint shows is cut to these. */
    static constexpr size_t maxVariables = 256, longestName = 63, longestText = 255;

private:
    struct Callback;

    /** Every breakpoint that Csound is to have, once it has cleared all. Made ready on the one side, and handed back
        to it to be freed.
    */
    struct Requests
    {
        std::vector<std::string> instruments;
        Requests* nextRetired = nullptr;
    };

    /** A breakpoint that was hit, copied out of Csound into room made beforehand. */
    struct Stop
    {
        struct Variable
        {
            enum class Kind
            {
                hidden,
                typeOnly,
                number,
                text
            };

            Kind kind = Kind::hidden;
            std::array<char, longestName + 1> name {}, type {};
            std::array<char, longestText + 1> text {};
            double value = 0;
        };

        double instrument = 0;
        juce::uint64 kCycles = 0;
        size_t numVariables = 0;
        std::array<Variable, maxVariables> variables;
    };

    static juce::String describe (const Stop& stop);

    void armedHaveChanged();
    void freeRetired() const;
    void sendRequests (CSOUND* csound);
    void retire (Requests* requests);

    // Where requests are made, under the lock, which the thread that runs Csound never takes
    juce::CriticalSection lock;
    std::set<juce::String> breakpointInstruments, armed;
    mutable juce::String debugText;
    mutable int shown = 2;

    // The hand-over
    std::atomic<Requests*> pending { nullptr };
    mutable std::atomic<Requests*> retired { nullptr };
    std::vector<Stop> stops = std::vector<Stop> (3);
    mutable std::atomic<int> newest { 1 };
    std::atomic<bool> mustResume { false }, mustRestartCounting { false }, isInitialised { false }, stopped { false };

    // The thread that runs Csound
    Requests* sending = nullptr;
    size_t numSent = 0;
    int filling = 0;
    juce::uint64 debugKCycles = 0;

    JUCE_DECLARE_NON_COPYABLE (Debugger)
};

} // namespace orvanta
