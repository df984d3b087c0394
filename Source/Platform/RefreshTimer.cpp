#include "Platform/RefreshTimer.h"

namespace orvanta::platform
{
namespace
{

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

} // namespace

RefreshTimer::RefreshTimer (juce::Component& componentToFollow, std::function<void()> callbackToCall)
    : component (componentToFollow),
      callback (std::move (callbackToCall))
{
}

void RefreshTimer::start (double milliseconds)
{
    jassert (milliseconds > 0);
    period = milliseconds;
    due = now() + period;

    if (refresh.isEmpty())
        refresh = juce::VBlankAttachment (&component, [this] { refreshed(); });
}

void RefreshTimer::stop()
{
    period = 0;

    // An attachment cannot be let go from within its own call: stopped from there, it stays and does nothing.
    if (! isCalling)
        refresh = {};
}

void RefreshTimer::refreshed()
{
    if (! isRunning())
        return;

    const auto time = now();

    if (time < due)
        return;

    // After a long wait (a window that was away) it starts afresh, rather than catching up.
    due = time - due < period ? due + period : time + period;

    const juce::ScopedValueSetter calling (isCalling, true);
    callback();
}

} // namespace orvanta::platform
