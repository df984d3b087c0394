/*
 * Reads the environment variable again on each call to choose between one iteration and the count
 * a benchmark asks for.
 */
#include "Support/Runs.h"

#include <cstdlib>
#include <string_view>

namespace orvanta::test
{

bool isRunOnce()
{
    const auto* value = std::getenv (runOnceVariable);
    return value != nullptr && std::string_view (value) == "1";
}

benchmark::IterationCount iterations (benchmark::IterationCount count)
{
    return isRunOnce() ? 1 : count;
}

} // namespace orvanta::test
