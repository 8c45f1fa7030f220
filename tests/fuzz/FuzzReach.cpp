/*
 * Counts inputs and those that reached the target, prints both at exit, and turns the exit status
 * into 1 when there were inputs but none reached it.
 */
#include "FuzzReach.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

const char* gWhat = "";
const char* gWhyNone = "";
std::size_t gInputs = 0;
std::size_t gReached = 0;

void report() {
    std::fprintf(stderr, "brevant fuzz: %zu of %zu inputs %s\n", gReached, gInputs, gWhat);
    if (gInputs > 0 && gReached == 0) {
        std::fprintf(stderr, "brevant fuzz: %s\n", gWhyNone);
        std::fflush(stderr);
        // This runs as an exit handler, where calling exit again is undefined.
        _exit(1);
    }
}

}  // namespace

void FuzzReach::begin(const char* what, const char* whyNone) {
    gWhat = what;
    gWhyNone = whyNone;
    std::atexit(report);
}

void FuzzReach::input() { ++gInputs; }

void FuzzReach::reached() { ++gReached; }
