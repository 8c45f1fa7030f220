// The saved-configuration file reader: any bytes are checked as a file; one
// that is accepted must describe records that all lie inside the
// configuration it gives back (a restore sends nothing for the others), and
// (in the fuzz build) is then restored by the program, in a child process,
// onto the simulated controller, so that what the restore does with such a file (its drive
// checks, the configuration the simulator takes or refuses, the
// properties) is fuzzed too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "SavedCfgFile.h"
#include "_CV_CONFIG_DATA.h"

// The fuzz build restores each accepted file; the replay of the fixtures in
// the other builds checks the reader only.
#ifdef BREVANT_FUZZ_RESTORE
#include "FuzzWorkDir.h"
#include "ProgramRun.h"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> cfg;
    std::uint32_t length = 0;
    _CV_CTRL_PROP props;
    if (SavedCfgFile::parse(data, size, &cfg, &length, &props) != 0) {
        return 0;
    }
    const _CV_CONFIG_DATA* c = reinterpret_cast<const _CV_CONFIG_DATA*>(cfg.data());
    const std::uint64_t end = _CV_CONFIG_DATA::packedLength(c->arrayCount, c->logDrvCount, c->sparesCount);
    if (size != static_cast<std::size_t>(length) + SavedCfgFile::kOverhead || c->size != length || end > length ||
        cfg.size() < length) {
        std::abort();
    }
    for (std::uint32_t a = 0; a < c->arrayCount; ++a) {
        if (c->arrayAt(a)->numDrives > 32) std::abort();
    }
    for (std::uint32_t l = 0; l < c->logDrvCount; ++l) {
        if (c->ldAt(l)->params.spanDepth > 8) std::abort();
    }
#ifdef BREVANT_FUZZ_RESTORE
    ProgramRun::prepare();
    FuzzWorkDir::writeFile("saved.cfg", std::string(reinterpret_cast<const char*>(data), size));
    ProgramRun::run({"-CfgRestore", "-f", "saved.cfg", "-a0"});
#endif
    return 0;
}
