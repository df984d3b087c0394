#pragma once

#include <functional>

namespace orvanta::test
{

/** How often this thread asks the heap for memory, or gives it back, while the function runs. */
int countAllocations (const std::function<void()>& function);

/** The same for operator new and delete alone: what C++ code, such as ours, asks for, but not Csound, which is C. */
int countNewAndDelete (const std::function<void()>& function);

/** False under a sanitizer, which keeps operator new and delete to itself. */
bool countsNewAndDelete();

} // namespace orvanta::test
