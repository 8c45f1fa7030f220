// A controller-access library for the firmware fuzz target: every packet is
// first answered by the simulated controller, then changed by the fuzzer's
// data, one control byte per packet (while data lasts):
//   0  the simulator's answer as it is
//   1  patch: 16-bit offset, 8-bit length, then the bytes, into the reply
//   2  a 32-bit status instead of the simulator's (data as the simulator left it)
//   3  the reply data replaced by the following bytes (as many as fit), status 0
// The reply data is the packet's data block for library commands, the data
// of a DCMD that reads from the firmware, and the data block of a
// pass-through command.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "SimLibrary.h"
#include "SimPauseLimit.h"
#include "SimStateStore.h"

namespace {

const std::uint8_t* gData = nullptr;
std::size_t gSize = 0;
std::size_t gPos = 0;

// What the run sent this library: its packets, and the opcodes of its
// DCMDs (in order, each once), so that a target can tell that the program
// ran against this library and what it reached.
std::size_t gPackets = 0;
std::vector<std::uint32_t> gOpcodes;

bool take(std::size_t n, const std::uint8_t** out) {
    if (gSize - gPos < n) return false;
    *out = gData + gPos;
    gPos += n;
    return true;
}

unsigned takeNumber(std::size_t bytes) {
    const std::uint8_t* p = nullptr;
    if (!take(bytes, &p)) return 0;
    unsigned v = 0;
    for (std::size_t i = 0; i < bytes; ++i) v |= static_cast<unsigned>(p[i]) << (8 * i);
    return v;
}

struct Region {
    std::uint8_t* data;
    std::size_t length;
};

// The simulator's own address mapping, remembering what it handed out.
class RecordingAddresses : public tarnsim::AddressResolver {
public:
    std::uint8_t* resolve(std::uint32_t address, std::size_t length) const override {
        std::uint8_t* p = direct_.resolve(address, length);
        if (p != nullptr) regions_.push_back({p, length});
        return p;
    }
    mutable std::vector<Region> regions_;

private:
    tarnsim::DirectAddresses direct_;
};

}  // namespace

// The replies of the next run; what the last run sent is forgotten.
extern "C" __attribute__((visibility("default"))) void FuzzReplySetData(const std::uint8_t* data, std::size_t size) {
    gData = data;
    gSize = size;
    gPos = 0;
    gPackets = 0;
    gOpcodes.clear();
}

// The packets this library was given since the replies were last set.
extern "C" __attribute__((visibility("default"))) std::size_t FuzzReplyPackets() { return gPackets; }

// The opcodes of the DCMDs among them, in the order first sent: how many,
// and the list in *opcodes.
extern "C" __attribute__((visibility("default"))) std::size_t FuzzReplyOpcodes(const std::uint32_t** opcodes) {
    *opcodes = gOpcodes.data();
    return gOpcodes.size();
}

// Reads the state file ($TARNSIM_STATE) into the simulator's machine of this
// process, as a command would; a child forked afterwards finds the machine
// parsed and uses it while the file is unchanged. 1 when it was read.
// From then on the simulator in this process holds its saves in memory
// (SimStateStore::holdWrites): the runs are all in this process and
// nothing else reads the file, so writing it would only cost time; each
// run's first load takes the machine put back below.
extern "C" __attribute__((visibility("default"))) int FuzzReplyLoadState() {
    tarnsim::SimStateStore::holdWrites(true);
    tarnsim::SimStateStore store(tarnsim::SimStateStore::defaultPath());
    std::string error;
    if (!store.lockAndLoad(error)) return 0;
    tarnsim::SimStateStore::keepCopy();
    return 1;
}

// Puts the machine read by the last FuzzReplyLoadState back as this
// process's machine (the state file is again the one it came from); 1 when
// there was one.
extern "C" __attribute__((visibility("default"))) int FuzzReplyRestoreState() {
    tarnsim::SimStateStore::holdWrites(true);
    return tarnsim::SimStateStore::restoreCopy() ? 1 : 0;
}

extern "C" __attribute__((visibility("default"))) std::uint32_t ProcessLibCommand(void* packet) {
    RecordingAddresses addresses;
    std::uint8_t* bytes = static_cast<std::uint8_t*>(packet);
    std::uint32_t status = tarnsim::SimLibrary::process(bytes, addresses);
    ++gPackets;
    const std::vector<Region>& sent = addresses.regions_;
    if (bytes[0] == 6 && bytes[1] == 3 && !sent.empty() && sent[0].length >= 8) {
        std::uint32_t opcode = 0;
        std::memcpy(&opcode, sent[0].data + 4, sizeof opcode);
        if (std::find(gOpcodes.begin(), gOpcodes.end(), opcode) == gOpcodes.end()) gOpcodes.push_back(opcode);
    }
    const std::uint8_t* control = nullptr;
    if (!take(1, &control)) return status;

    Region reply = {nullptr, 0};
    const std::vector<Region>& r = addresses.regions_;
    if (bytes[0] == 6 && bytes[1] == 3) {
        // DCMD: the descriptor, then the data; a write to the firmware has no reply.
        if (r.size() >= 2 && r[0].length >= 13 && r[0].data[12] != 1) reply = r[1];
    } else if (!r.empty()) {
        reply = r.back();
    }

    switch (*control % 4) {
        case 1: {
            const std::size_t offset = takeNumber(2);
            const std::size_t length = takeNumber(1);
            const std::uint8_t* p = nullptr;
            if (!take(length, &p) || offset >= reply.length) break;
            std::memcpy(reply.data + offset, p, std::min(length, reply.length - offset));
            break;
        }
        case 2:
            status = takeNumber(4);
            break;
        case 3: {
            const std::size_t n = std::min(reply.length, gSize - gPos);
            if (n > 0) std::memcpy(reply.data, gData + gPos, n);
            gPos += n;
            status = 0;
            break;
        }
        default:
            break;
    }
    return status;
}

// The simulated library's limit on the program's pauses (SimPauseLimit.h).
extern "C" __attribute__((visibility("default"))) long long TarnsimPauseLimit() { return tarnsim::pauseLimitMs(); }
