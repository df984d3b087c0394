#pragma once

#include <juce_core/juce_core.h>

#include <pthread.h>

namespace orvanta::platform
{

/** A lock that the same thread may take again, whose waiters lend their priority to its holder, and that can be
    waited for no longer than a while.
*/
class TimedLock
{
public:
    TimedLock();
    ~TimedLock();

    void enter() const noexcept;
    bool tryEnter() const noexcept;
    void exit() const noexcept;

    /** False, without the lock, if it was not free within the time. */
    bool tryEnterFor (double milliseconds) const noexcept;

    using ScopedLockType = juce::GenericScopedLock<TimedLock>;

private:
    mutable pthread_mutex_t mutex;

    JUCE_DECLARE_NON_COPYABLE (TimedLock)
};

} // namespace orvanta::platform
