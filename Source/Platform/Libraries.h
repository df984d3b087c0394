#pragma once

#include <functional>

namespace orvanta::platform
{

/** Runs the function. The shared libraries that it loads then stay until the process ends, even if they are closed. */
void keepLibrariesLoadedBy (const std::function<void()>& load);

} // namespace orvanta::platform
