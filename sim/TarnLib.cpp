// The library's entry point, and the limit it sets on the program's pauses
// (SimPauseLimit.h).
#include <cstdint>

#include "SimLibrary.h"
#include "SimPauseLimit.h"

extern "C" __attribute__((visibility("default"))) std::uint32_t ProcessLibCommand(void* packet) {
    static const tarnsim::DirectAddresses direct;
    return tarnsim::SimLibrary::process(static_cast<std::uint8_t*>(packet), direct);
}

extern "C" __attribute__((visibility("default"))) long long TarnsimPauseLimit() { return tarnsim::pauseLimitMs(); }
