#include "Platform/HostLookup.h"

#include "Platform/Process.h"
#include "Platform/UDPSocket.h"

#include <dlfcn.h>

namespace orvanta::platform
{
namespace
{

/** A plugin may be unloaded while a look-up that it left still runs, which would then return into nothing. */
void keepThisLibraryLoaded()
{
    const auto path = getLoadedLibraryFile().getFullPathName();

    if (auto* library = dlopen (path.toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
        dlclose (library);
}

} // namespace

HostLookup::HostLookup (const juce::String& name)
    : thread (
        [name, shared = result]
        {
            shared->addresses = resolveHost (name);
            shared->hasEnded.store (true, std::memory_order_release);
        })
{
}

HostLookup::~HostLookup()
{
    // Once it has ended, the thread has nothing left to do but return.
    if (result->hasEnded.load (std::memory_order_acquire))
    {
        thread.join();
    }
    else
    {
        keepThisLibraryLoaded();
        thread.detach();
    }
}

std::optional<juce::Array<juce::IPAddress>> HostLookup::takeResult()
{
    if (! result->hasEnded.load (std::memory_order_acquire))
        return {};

    return std::exchange (result->addresses, {});
}

} // namespace orvanta::platform
