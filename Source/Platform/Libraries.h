#pragma once

#include <cstddef>
#include <functional>

namespace orvanta::platform
{

/** Runs the function. The shared libraries that it loads then stay until the process ends, even if they are closed. */
void keepLibrariesLoadedBy (const std::function<void()>& load);

/** Whether the bytes are a shared library of this system's kind, which a host can load. */
bool isSharedLibrary (const void* bytes, size_t size);

} // namespace orvanta::platform
