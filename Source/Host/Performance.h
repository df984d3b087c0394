#pragma once

#include "Host/ConsoleLog.h"
#include "Host/CsoundWatch.h"
#include "Host/Debugger.h"
#include "Host/MidiBridge.h"
#include "Host/Osc/OscThread.h"
#include "Host/WidgetStore.h"
#include "Platform/TimedLock.h"

namespace orvanta
{

/** Runs an instrument: its k-cycles, and the channel exchange between them. Any thread.

    Two locks are at work. The engine's lock is held while Csound runs, and by others only for a moment. The compile
    lock, which the audio thread never takes, is held for a whole restart and makes every other caller wait for the
    new Csound; it is taken first.

    Csound may stop responding inside one call of its performance, holding the engine's lock for good. Whoever else
    wants that lock waits for it only while Csound responds, and then gives up.
*/
class Performance : private juce::Thread
{
public:
    Performance (WidgetStore& widgets, OrvantaMessageQueue& queue, ConsoleLog& console);
    ~Performance() override;

    /** Hold it to make several calls one step for everyone but the audio thread. */
    const juce::CriticalSection& getCompileLock() const { return compileLock; }

    /** Ends the performance and deletes its Csound, which frees the devices, ports and files that it held. False, and
        nothing done, if Csound has stopped responding.
    */
    bool stop();

    /** Compiles, and runs the first k-cycle so that the score's tables exist. Its output is played, not repeated.
        Nothing, if the Csound that runs has stopped responding.
    */
    void start (const CsoundEngine::Setup& setup);

    /** Lets a performance that is not host-driven run on a thread of its own, from now on and after each start(). */
    void runOnOwnThread();

    bool hasCompiled() const { return compiled; }
    bool isPerforming() const { return performing; }

    /** How long Csound's performance has been in its current call. */
    std::shared_ptr<const CsoundWatch> getWatch() const { return watch; }

    /** While held, no k-cycle runs. */
    void setHeld (bool shouldHold) { held = shouldHold; }

    /** The exchange runs every (rate + 2) k-cycles of a host-driven performance. */
    void setGuiRefreshRate (int rate) { guiRefreshRate = rate; }

    /** Brings the next exchange forward to the next k-cycle. */
    void exchangeSoon();

    /** Starts, replaces or ends the OSC link. */
    void setOscSetup (const OscSetup& setup);

    /** Plays one block. False if it was silent as nothing performs. */
    bool process (juce::AudioBuffer<float>& buffer, int numInputs, juce::MidiBuffer& midiMessages);

    /** Whether there was an exchange, or the performance has ended, since the last call. */
    bool takeHasExchanged() { return hasExchanged.exchange (false); }

    /** Calls a function with the engine, or with null if there is none, between k-cycles. Not for the audio thread.

        If Csound has stopped responding, the function is not called, and the result is its type's default.
    */
    template <typename Function>
    auto betweenKCycles (Function&& function) const
    {
        using Result = std::invoke_result_t<Function, CsoundEngine*>;
        const juce::ScopedLock compiling (compileLock);
        const Hold running (*this);

        if (! running.isHeld)
            return Result();

        return function (engine.get());
    }

    /** As betweenKCycles(), but without an engine it only gives the default of the function's result. */
    template <typename Function>
    auto withEngine (Function&& function) const
    {
        using Result = std::invoke_result_t<Function, CsoundEngine&>;
        return betweenKCycles ([&] (CsoundEngine* e) { return e != nullptr ? function (*e) : Result(); });
    }

    MidiBridge midi;
    Debugger debugger;

private:
    /** The engine's lock, as soon as it is free, unless Csound stops responding meanwhile. */
    struct Hold
    {
        explicit Hold (const Performance& performance);
        ~Hold();

        const platform::TimedLock& lock;
        const bool isHeld;
    };

    void run() override;
    void prepareKCycle (bool withExchange);
    void perform();
    void sendOutgoingMessagesToCsound();
    int render (juce::AudioBuffer<float>& buffer, int numInputs);

    juce::CriticalSection compileLock;
    platform::TimedLock engineLock;
    WidgetStore& widgets;
    OrvantaMessageQueue& queue;
    ConsoleLog& console;

    std::unique_ptr<CsoundEngine> engine;
    std::unique_ptr<OscThread> oscThread;

    /** The frame within the current k-cycle, and the k-cycles since the last exchange. */
    int ksmpsIndex = 0;
    juce::int64 exchangeCounter = 0;

    bool usesOwnThread = false;
    std::atomic<int> guiRefreshRate { 20 };
    std::atomic<bool> compiled { false }, performing { false }, held { false }, hasExchanged { false },
        exchangeIsAsked { false };
    const std::shared_ptr<CsoundWatch> watch = std::make_shared<CsoundWatch>();
};

} // namespace orvanta
