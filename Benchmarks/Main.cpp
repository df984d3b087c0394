#include "Support/Environment.h"

#include <benchmark/benchmark.h>

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);

    const orvanta::test::Environment environment (true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
