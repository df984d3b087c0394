#pragma once

#include <juce_core/juce_core.h>

namespace orvanta
{

/** Notes how long Csound has been in the call of its performance that runs now. Some values make opcodes loop for
    good inside one call, which nothing can interrupt; then whatever waits for the thread that runs it waits too.

    Kept in a shared pointer, it may be asked after its performance has gone. Any thread.
*/
class CsoundWatch
{
public:
    /** A call that takes longer has stopped responding. */
    static constexpr double patienceSeconds = 2;

    /** Around each call. They neither allocate nor wait. */
    void enter() { since = std::max (juce::Time::getMillisecondCounterHiRes(), 1.0); }
    void leave() { since = 0; }

    bool hasStoppedResponding() const
    {
        const double start = since;
        return start > 0 && juce::Time::getMillisecondCounterHiRes() - start > patienceSeconds * 1000;
    }

private:
    std::atomic<double> since { 0 };
};

/** How a start waits for Csound's compile and first k-cycle, which run on a thread of their own. */
enum class StartWait
{
    /** Until they end, however long that takes. */
    untilDone,

    /** Only while Csound responds. A start that has stopped responding goes on alone: its instrument plays once it
        has started, if it ever does, and until then there is no other start.
    */
    whileResponding
};

} // namespace orvanta
