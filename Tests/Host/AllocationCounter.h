#pragma once

#include <functional>

namespace orvanta::test
{

/** How often this thread asks the heap for memory while the function runs. */
int countAllocations (const std::function<void()>& function);

} // namespace orvanta::test
