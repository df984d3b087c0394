/*
 * Wraps a POSIX mutex whose recursion and priority inheritance are set before it is initialised.
 * Each successful enter, of whichever kind, needs its own exit() on the same thread.
 */
#include "Platform/TimedLock.h"

#include <cmath>
#include <ctime>

namespace orvanta::platform
{

TimedLock::TimedLock()
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init (&attributes);
    pthread_mutexattr_settype (&attributes, PTHREAD_MUTEX_RECURSIVE);
    pthread_mutexattr_setprotocol (&attributes, PTHREAD_PRIO_INHERIT);
    pthread_mutex_init (&mutex, &attributes);
    pthread_mutexattr_destroy (&attributes);
}

TimedLock::~TimedLock()
{
    pthread_mutex_destroy (&mutex);
}

void TimedLock::enter() const noexcept
{
    pthread_mutex_lock (&mutex);
}

bool TimedLock::tryEnter() const noexcept
{
    return pthread_mutex_trylock (&mutex) == 0;
}

void TimedLock::exit() const noexcept
{
    pthread_mutex_unlock (&mutex);
}

bool TimedLock::tryEnterFor (double milliseconds) const noexcept
{
    // A lock that lends priority can be waited for only until a time of the real-time clock.
    timespec due {};
    clock_gettime (CLOCK_REALTIME, &due);
    const auto nanoseconds = (long long) due.tv_nsec + (long long) std::llround (milliseconds * 1.0e6);
    // Carries whole seconds over, as tv_nsec must stay below 1000000000: from 900000000, a wait of
    // 250 ms makes 1150000000, so one second more and 150000000 left.
    due.tv_sec += (time_t) (nanoseconds / 1000000000);
    due.tv_nsec = (long) (nanoseconds % 1000000000);

    return pthread_mutex_timedlock (&mutex, &due) == 0;
}

} // namespace orvanta::platform
