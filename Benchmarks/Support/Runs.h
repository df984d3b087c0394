#pragma once

#include <benchmark/benchmark.h>

namespace orvanta::test
{

/** Set to 1 in the environment, as `scripts/bench --once` does, it makes each benchmark run one iteration: enough to
    show in little time that every one of them still runs, and no figure to go by.
*/
constexpr auto runOnceVariable = "ORVANTA_BENCHMARKS_ONCE";

/** Whether this is such a run. May be called before main, as benchmarks are registered. */
bool isRunOnce();

/** For a benchmark that sets its own number of iterations: that number, or 1 in a run of each once. */
benchmark::IterationCount iterations (benchmark::IterationCount count);

} // namespace orvanta::test
