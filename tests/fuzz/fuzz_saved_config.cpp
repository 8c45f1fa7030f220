// The saved-configuration file reader: any bytes are checked as a file; one
// that is accepted must describe records that all lie inside the
// configuration it gives back (a restore sends nothing for the others), and
// (in the fuzz build) is then restored by the program, in this process
// (ProgramRun::runHere), onto the simulated controller of the reply library
// next to this target given no replies, so that what the restore does with
// such a file (its drive checks, the configuration the simulator takes or
// refuses, the properties) is fuzzed too.
//
// A mutated file would nearly always fail its checksums and never reach
// what follows them: the mutator (fuzz build) makes the header's lengths
// and sums agree with the mutated bytes again for most inputs, leaving one
// in eight as the mutation made it (wrong sums stay tried). The inputs that
// reached the restore are counted, and a fuzzing run none of whose inputs
// reached it fails, as does a restore the reply library never saw.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "SavedCfgFile.h"
#include "_CFG_DATA_HEADER.h"
#include "_CV_CONFIG_DATA.h"

// The fuzz build restores each accepted file; the replay of the fixtures in
// the other builds checks the reader only.
#ifdef BREVANT_FUZZ_RESTORE
#include "FuzzReach.h"
#include "FuzzReplies.h"
#include "FuzzWorkDir.h"
#include "ProgramRun.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The header's lengths and the configuration's size (to whatever the
// mutation left of the file) and the checksums made to agree with the
// file's bytes.
void makeSumsAgree(std::uint8_t* data, std::size_t size, bool lengths) {
    if (size < SavedCfgFile::kOverhead) return;
    _CFG_DATA_HEADER header;
    std::memcpy(&header, data, sizeof header);
    if (lengths) {
        header.totalDataLen = size;
        header.cfgDataLen = static_cast<std::uint32_t>(size - SavedCfgFile::kOverhead);
        // The configuration's own size field too.
        if (header.cfgDataLen >= sizeof header.cfgDataLen)
            std::memcpy(data + SavedCfgFile::kHeaderLength, &header.cfgDataLen, sizeof header.cfgDataLen);
    }
    if (header.totalDataLen != size || header.cfgDataLen != size - SavedCfgFile::kOverhead) return;
    const std::uint8_t* block = data + SavedCfgFile::kHeaderLength;
    header.cfgDataChkSum = SavedCfgFile::checksum(block, header.cfgDataLen);
    if (std::memcmp(header.propTag, SavedCfgFile::kPropTag, sizeof header.propTag) == 0)
        header.propDataChkSum = SavedCfgFile::checksum(block + header.cfgDataLen, SavedCfgFile::kPropLength);
    std::memcpy(data, &header, sizeof header);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzReach::begin("reached the restore", "no input passed the file's checks");
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    // One in eight keeps the mutation's sums; of the rest, one in four keeps
    // its lengths too (so that a mutated length is still tried against
    // right sums).
    if (seed % 8 != 0) makeSumsAgree(data, size, seed % 4 != 1);
    return size;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> cfg;
    std::uint32_t length = 0;
    _CV_CTRL_PROP props;
#ifdef BREVANT_FUZZ_RESTORE
    FuzzReach::input();
#endif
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
    ProgramRun::setStateLoader(FuzzReplies::loadState, FuzzReplies::restoreState);
    ProgramRun::prepare();
    FuzzWorkDir::writeFile("saved.cfg", std::string(reinterpret_cast<const char*>(data), size));
    FuzzReplies::set(nullptr, 0);
    ProgramRun::runHere({"-CfgRestore", "-f", "saved.cfg", "-a0"});
    FuzzReplies::requireReached("-CfgRestore -f saved.cfg -a0");
    FuzzReach::reached();
#endif
    return 0;
}
