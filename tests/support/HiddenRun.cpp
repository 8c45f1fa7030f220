// Runs a command with /opt/Corvane/Brevant hidden from it (HiddenInstallDir.h),
// for the scripts that start the program themselves (the benchmarks):
//
//     hidden_run <program> [argument...]
//
// Ends with status 2 and the reason when the place can be neither hidden nor
// found empty; else the command's own.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "HiddenInstallDir.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hidden_run <program> [argument...]\n");
        return 2;
    }
    HiddenInstallDir::hideOrExit("hidden_run");
    ::execvp(argv[1], argv + 1);
    std::fprintf(stderr, "hidden_run: cannot run %s: %s\n", argv[1], std::strerror(errno));
    return 127;
}
