#include "Support/Environment.h"
#include "Support/Runs.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace
{

/** Shows the results as the reporter that the options ask for does, and keeps the benchmarks that failed: Google
    Benchmark reports an error that a benchmark skips with, but still exits with 0.
*/
class FailureKeepingReporter final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext (const Context& context) override { return display->ReportContext (context); }

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.error_occurred)
                failures.push_back (run.benchmark_name() + ": " + run.error_message);

        display->ReportRuns (runs);
    }

    void Finalize() override { display->Finalize(); }

    std::vector<std::string> failures;

private:
    const std::unique_ptr<benchmark::BenchmarkReporter> display { benchmark::CreateDefaultDisplayReporter() };
};

} // namespace

int main (int argc, char** argv)
{
    // A run of each once takes one iteration of each benchmark that leaves the number to the library. Options given
    // come later, and so still hold.
    std::string oneIteration = "--benchmark_min_time=0";
    std::vector<char*> arguments (argv, argv + argc + 1);

    if (orvanta::test::isRunOnce())
        arguments.insert (arguments.begin() + 1, oneIteration.data());

    auto numArguments = (int) arguments.size() - 1;
    benchmark::Initialize (&numArguments, arguments.data());

    const orvanta::test::Environment environment (true);
    FailureKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    for (const auto& failure : reporter.failures)
        std::cerr << "Failed: " << failure << "\n";

    return reporter.failures.empty() ? 0 : 1;
}
