#pragma once

#include <juce_core/juce_core.h>

namespace orvanta::platform
{

/** Looks up a host name in the background. A look-up cannot be cancelled and may take many seconds, so none is ever
    waited for: one that is still under way when the object goes is left to end by itself. One thread at a time.
*/
class HostLookup
{
public:
    explicit HostLookup (const juce::String& name);
    ~HostLookup();

    /** The addresses that resolveHost() gives, once the look-up has ended; nothing before that. */
    std::optional<juce::Array<juce::IPAddress>> takeResult();

private:
    struct Result
    {
        std::atomic<bool> hasEnded { false };
        juce::Array<juce::IPAddress> addresses;
    };

    std::shared_ptr<Result> result = std::make_shared<Result>();
    std::thread thread;

    JUCE_DECLARE_NON_COPYABLE (HostLookup)
};

} // namespace orvanta::platform
