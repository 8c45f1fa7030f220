// The library's one entry point.
#include <cstdint>

#include "SimLibrary.h"

extern "C" __attribute__((visibility("default"))) std::uint32_t ProcessLibCommand(void* packet) {
    static const tarnsim::DirectAddresses direct;
    return tarnsim::SimLibrary::process(static_cast<std::uint8_t*>(packet), direct);
}
