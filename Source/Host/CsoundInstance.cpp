#include "Host/CsoundInstance.h"

#include "Platform/Libraries.h"

#include <mutex>

namespace orvanta
{
namespace
{

/** Csound's plugin libraries keep process-wide state, which they set up and take down with each instance. */
std::mutex lifetimeMutex;

} // namespace

void CsoundDeleter::operator() (CSOUND* csound) const
{
    const std::scoped_lock lock (lifetimeMutex);
    csoundDestroy (csound);
}

CsoundInstance createCsoundInstance (void* hostData, CsoundMessageCallback messageCallback)
{
    const std::scoped_lock lock (lifetimeMutex);
    csoundInitialize (CSOUNDINIT_NO_SIGNAL_HANDLER | CSOUNDINIT_NO_ATEXIT);

    // Loading its plugins anew for each instance is slow, and uses up the process's thread keys after a few hundred.
    CSOUND* csound = nullptr;
    platform::keepLibrariesLoadedBy ([&] { csound = csoundCreate (hostData); });

    if (csound == nullptr)
        throw std::bad_alloc();

    csoundSetMessageCallback (csound, messageCallback);
    csoundSetIsGraphable (csound, 0);
    return CsoundInstance (csound);
}

} // namespace orvanta
