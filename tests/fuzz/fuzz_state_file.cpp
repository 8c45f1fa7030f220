// The simulator's state file reader: any text as the state file. A file it
// accepts is written back and must read again as the same machine.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWorkDir.h"
#include "SimModelJson.h"
#include "SimStateStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1 << 16) return -1;
    static const std::string path = FuzzWorkDir::path() + "/state.json";
    FuzzWorkDir::clear();
    FuzzWorkDir::writeFile("state.json", std::string(reinterpret_cast<const char*>(data), size));
    tarnsim::SimStateStore::forgetCache();
    std::string error;
    std::string written;
    {
        tarnsim::SimStateStore store(path);
        if (!store.lockAndLoad(error)) return 0;
        if (!store.save(error)) return 0;
        written = tarnsim::machineToJson(store.machine()).dump();
    }
    tarnsim::SimStateStore::forgetCache();
    tarnsim::SimStateStore again(path);
    if (!again.lockAndLoad(error)) {
        std::fprintf(stderr, "brevant fuzz: a state file the simulator wrote does not read again: %s\n", error.c_str());
        std::abort();
    }
    if (tarnsim::machineToJson(again.machine()).dump() != written) {
        std::fprintf(stderr, "brevant fuzz: the state file read again is another machine\n");
        std::abort();
    }
    return 0;
}
