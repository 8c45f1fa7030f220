// Writes the state file of a benchmark machine (BenchMachine.h):
//
//     bench_state <drives> <state file>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchMachine.h"

int main(int argc, char** argv) {
    char* end = nullptr;
    const unsigned long drives = argc == 3 ? std::strtoul(argv[1], &end, 10) : 0;
    // argc is tested first because end stays null unless strtoul ran. An argument without digits
    // leaves end at its start, and "12x" leaves it on the x; both are refused.
    if (argc != 3 || end == argv[1] || *end != '\0' || drives > 4 * bench::kDrivesPerController) {
        std::fprintf(stderr, "usage: bench_state <drives, at most %u> <state file>\n", 4 * bench::kDrivesPerController);
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << bench::machineOf(static_cast<unsigned>(drives));
    out.close();
    // Tested after close, so that a failed open, write or final flush all end here.
    if (!out) {
        std::fprintf(stderr, "bench_state: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
