// Cost of whole runs of the real program against the simulated controller,
// from discovery to the last line, on machines of 12, 60, 240 and 960 drives
// (BenchMachine.h): -v, -PDList, -LDInfo and -LdPdInfo. Each reports its
// cost per drive ("per_drive") beside the time of a run, so that a cost
// that grows faster than the drives shows as a rising figure. Run with
// BREVANT_TEST_BINARY_DIR set to the build's bin directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BenchMachine.h"
#include "CliHarness.h"

namespace {

void runCommand(benchmark::State& state, std::vector<std::string> args) {
    if (std::getenv("BREVANT_TEST_BINARY_DIR") == nullptr) {
        state.SkipWithError("set BREVANT_TEST_BINARY_DIR to the build's bin directory");
        return;
    }
    const unsigned drives = static_cast<unsigned>(state.range(0));
    clitest::CliRun run;
    run.writeState(bench::machineOf(drives));
    for (auto _ : state) {
        clitest::Result r = run.run(args);
        if (r.exitCode != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        benchmark::DoNotOptimize(r.out.size());
    }
    // Seconds of a run divided by the drives.
    state.counters["per_drive"] =
        benchmark::Counter(drives, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(state.range(0));
}

// The run is a child process: its cost is wall time, not this process's CPU.
#define BREVANT_COMMAND_BENCH(name, ...)                                       \
    BENCHMARK_CAPTURE(runCommand, name, std::vector<std::string>{__VA_ARGS__}) \
        ->Arg(12)                                                              \
        ->Arg(60)                                                              \
        ->Arg(240)                                                             \
        ->Arg(960)                                                             \
        ->Unit(benchmark::kMillisecond)                                        \
        ->UseRealTime()                                                        \
        ->Complexity(benchmark::oN)

BREVANT_COMMAND_BENCH(Version, "-v");
BREVANT_COMMAND_BENCH(PdList, "-PDList", "-aALL");
BREVANT_COMMAND_BENCH(LdInfo, "-LDInfo", "-Lall", "-aALL");
BREVANT_COMMAND_BENCH(LdPdInfo, "-LdPdInfo", "-aALL");

}  // namespace
