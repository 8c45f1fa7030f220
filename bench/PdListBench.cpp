// Cost of "-PDList -aALL" run by the real program against the simulated
// controller, on machines of 12, 60 and 240 drives (enclosures of 24 slots):
// the whole run, from discovery to the last drive block. Each drive's
// record is read once, so the cost grows linearly with the drives.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "CliHarness.h"

namespace {

constexpr unsigned kSlotsPerEnclosure = 24;

std::string machineOf(unsigned drives) {
    clitest::StateBuilder b;
    b.controller(0);
    unsigned enclosures = (drives + kSlotsPerEnclosure - 1) / kSlotsPerEnclosure;
    for (unsigned e = 0; e < enclosures; ++e) {
        b.enclosure(static_cast<std::uint16_t>(240 + e), kSlotsPerEnclosure);
    }
    for (unsigned d = 0; d < drives; ++d) {
        const bool sata = d % 3 == 2;
        b.drive(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(240 + d / kSlotsPerEnclosure),
                static_cast<std::uint8_t>(d % kSlotsPerEnclosure), sata ? "SATA" : "SAS", sata ? "SSD" : "HDD",
                1172123568, "unconfigured-good",
                {{"sasAddr", 0x3000000000100000ull + d}, {"serial", "BENCH" + std::to_string(d)}});
    }
    return b.text();
}

void BM_PdListAll(benchmark::State& state) {
    if (std::getenv("BREVANT_TEST_BINARY_DIR") == nullptr) {
        state.SkipWithError("set BREVANT_TEST_BINARY_DIR to the build's bin directory");
        return;
    }
    clitest::CliRun run;
    run.writeState(machineOf(static_cast<unsigned>(state.range(0))));
    for (auto _ : state) {
        clitest::Result r = run.run({"-PDList", "-aALL"});
        if (r.exitCode != 0) {
            state.SkipWithError("the run failed");
            break;
        }
        benchmark::DoNotOptimize(r.out.size());
    }
    state.SetComplexityN(state.range(0));
}
// The run is a child process: its cost is wall time, not this process's CPU.
BENCHMARK(BM_PdListAll)
    ->Arg(12)
    ->Arg(60)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oN);

}  // namespace
