#pragma once

#include <csound.h>

#include <memory>

namespace orvanta
{

struct CsoundDeleter
{
    void operator() (CSOUND* csound) const;
};

using CsoundInstance = std::unique_ptr<CSOUND, CsoundDeleter>;
using CsoundMessageCallback = void (*) (CSOUND*, int attributes, const char* format, va_list arguments);

/** A new Csound that installs no signal handlers, draws no graphs and prints only through the callback. Any thread. */
CsoundInstance createCsoundInstance (void* hostData, CsoundMessageCallback messageCallback);

} // namespace orvanta
