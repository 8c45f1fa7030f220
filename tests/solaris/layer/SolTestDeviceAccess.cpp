#include "SolTestDeviceAccess.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Pause.h"
#include "SimLibrary.h"
#include "SimPauseLimit.h"

namespace {
const unsigned long kRequest = 0x12345678;
const std::size_t kFrame = 28;  // frame offset in the ioctl packet
const std::size_t kData = 188;  // data offset in the ioctl packet
const std::uint32_t kBlockToken = 0x1000;
const std::uint32_t kDataToken = 0x2000;

std::uint32_t rd32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void wr32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }
void wr16(std::uint8_t* p, std::uint16_t v) { std::memcpy(p, &v, 2); }

// The two blocks a translated request may name.
class TokenAddresses : public tarnsim::AddressResolver {
public:
    TokenAddresses(std::uint8_t* block, std::uint32_t blockSize, std::uint8_t* data, std::uint32_t dataSize)
        : block_(block), blockSize_(blockSize), data_(data), dataSize_(dataSize) {}
    std::uint8_t* resolve(std::uint32_t address, std::size_t length) const override {
        if (address == kBlockToken && length <= blockSize_) return block_;
        if (address == kDataToken && length <= dataSize_) return data_;
        return nullptr;
    }

private:
    std::uint8_t* block_;
    std::uint32_t blockSize_;
    std::uint8_t* data_;
    std::uint32_t dataSize_;
};

// Installed at start-up: test builds of the Solaris variant reach the model.
struct Install {
    // The simulated controller's limit on the program's pauses, as the
    // Linux build takes it from the simulated library.
    Install() {
        SolDeviceAccess::install(SolTestDeviceAccess::getInstance());
        setPauseLimitSource(&tarnsim::pauseLimitMs);
    }
} gInstall;
}  // namespace

SolTestDeviceAccess* SolTestDeviceAccess::getInstance() {
    static SolTestDeviceAccess instance;
    return &instance;
}

SolTestDeviceAccess::~SolTestDeviceAccess() {}

std::uint32_t SolTestDeviceAccess::toModel(std::uint8_t* libPacket, std::uint8_t* block, std::uint32_t blockSize,
                                           std::uint8_t* data, std::uint32_t dataSize) {
    wr32(libPacket + 28, blockSize);
    wr32(libPacket + 32, kBlockToken);
    TokenAddresses addresses(block, blockSize, data, dataSize);
    return tarnsim::SimLibrary::process(libPacket, addresses);
}

std::FILE* SolTestDeviceAccess::openInstanceFile() {
    const char* path = std::getenv("BREVANT_TEST_PATH_TO_INST");
    if (path && *path) return std::fopen(path, "r");
    // One line per controller of the model, the library id as instance.
    std::uint8_t packet[36] = {};
    packet[0] = 0;
    packet[1] = 3;
    std::uint8_t list[68] = {};
    if (toModel(packet, list, sizeof list, nullptr, 0) != 0) return nullptr;
    std::FILE* f = std::tmpfile();
    if (!f) return nullptr;
    unsigned count = list[0] | (list[1] << 8);
    for (unsigned i = 0; i < count && i < 16; ++i)
        std::fprintf(f, "\"/pci@0,0/pci1e5c,100@%u\" %u \"cv_sas\"\n", i, rd32(list + 4 + 4 * i));
    std::rewind(f);
    return f;
}

const char* SolTestDeviceAccess::deviceRoot() {
    const char* root = std::getenv("BREVANT_TEST_DEVICE_ROOT");
    root_ = root ? root : "";
    return root_.c_str();
}

int SolTestDeviceAccess::openNode(const char* path) {
    // The instance number sits between the last two colons.
    std::string p(path);
    std::string::size_type last = p.rfind(':');
    std::string::size_type prev = last == std::string::npos || last == 0 ? std::string::npos : p.rfind(':', last - 1);
    if (prev == std::string::npos) return -1;
    std::uint32_t id =
        static_cast<std::uint32_t>(std::strtoul(p.substr(prev + 1, last - prev - 1).c_str(), nullptr, 10));
    const char* root = std::getenv("BREVANT_TEST_DEVICE_ROOT");
    int fd;
    if (root && *root) {
        fd = ::open(path, O_RDONLY);
        if (fd < 0) return -1;
        char buf[32] = {};
        ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
        if (n > 0) {
            char* end = nullptr;
            unsigned long v = std::strtoul(buf, &end, 10);
            if (end != buf) id = static_cast<std::uint32_t>(v);
        }
    } else {
        fd = ::open("/dev/null", O_RDONLY);
        if (fd < 0) return -1;
    }
    nodes_[fd] = id;
    return fd;
}

int SolTestDeviceAccess::ioctl(int fd, unsigned long request, void* arg) {
    std::map<int, std::uint32_t>::const_iterator it = nodes_.find(fd);
    if (it == nodes_.end()) {
        errno = EBADF;
        return -1;
    }
    if (request != kRequest || !arg) {
        errno = EINVAL;
        return -1;
    }
    std::uint8_t* packet = static_cast<std::uint8_t*>(arg);
    std::uint8_t* frame = packet + kFrame;
    std::uint32_t controlCode = rd32(packet + 16);
    switch (frame[0]) {
        case 3:
        case 4:
            return scsi(it->second, packet);
        case 8:
            return stp(it->second, packet);
        default:
            if (frame[0] == 5 || controlCode == 0xF0010000u) {
                if (rd32(frame + 24) == 0xF0010200u) return pciInfo(it->second, packet);
                if (rd32(frame + 24) == 0xF0010100u) return driverVersion(it->second, packet);
                return dcmd(it->second, packet);
            }
            errno = EINVAL;
            return -1;
    }
}

// Library statuses above 255 are failures of the request itself.
static int finish(std::uint8_t* packet, std::uint32_t status) {
    if (status > 255) {
        errno = status == tarnsim::kLibInvalidController ? ENODEV : EIO;
        return -1;
    }
    packet[kFrame + 2] = static_cast<std::uint8_t>(status);
    return 0;
}

int SolTestDeviceAccess::dcmd(std::uint32_t ctrlId, std::uint8_t* packet) {
    std::uint8_t* frame = packet + kFrame;
    std::uint32_t opcode = rd32(frame + 24);
    std::uint32_t length = rd32(frame + 20);
    std::uint8_t desc[32] = {};
    wr32(desc + 0, length);
    wr32(desc + 4, opcode);
    wr32(desc + 8, (opcode & 0xF0000000u) == 0xF0000000u ? (opcode & 0xFFFF0000u) : 0);
    desc[12] = static_cast<std::uint8_t>((frame[16] >> 3) & 3);
    std::memcpy(desc + 16, frame + 28, 12);
    wr32(desc + 28, kDataToken);
    std::uint8_t lib[36] = {};
    lib[0] = 6;
    lib[1] = 3;
    wr32(lib + 4, ctrlId);
    std::uint32_t st = toModel(lib, desc, sizeof desc, packet + kData, length);
    std::memcpy(frame + 28, desc + 16, 12);  // the mailbox the firmware answers in
    return finish(packet, st);
}

int SolTestDeviceAccess::scsi(std::uint32_t ctrlId, std::uint8_t* packet) {
    std::uint8_t* frame = packet + kFrame;
    std::uint32_t n = rd32(frame + 20);
    std::vector<std::uint8_t> block(64 + std::size_t(n), 0);
    wr16(block.data(), frame[4]);
    block[2] = 1;
    block[3] = frame[5];
    block[4] = static_cast<std::uint8_t>((frame[16] >> 3) & 3);
    wr16(block.data() + 8, 30);
    block[11] = frame[6];
    std::memcpy(block.data() + 12, frame + 32, 16);
    wr32(block.data() + 60, n);
    std::memcpy(block.data() + 64, packet + kData, n);
    std::uint8_t lib[36] = {};
    lib[0] = 6;
    lib[1] = 0;
    wr32(lib + 4, ctrlId);
    wr16(lib + 8, frame[4]);
    std::uint32_t st = toModel(lib, block.data(), static_cast<std::uint32_t>(block.size()), nullptr, 0);
    frame[3] = block[10];
    std::uint32_t back = rd32(block.data() + 60);
    std::memcpy(packet + kData, block.data() + 64, back < n ? back : n);
    return finish(packet, st);
}

int SolTestDeviceAccess::stp(std::uint32_t ctrlId, std::uint8_t* packet) {
    std::uint8_t* frame = packet + kFrame;
    std::uint32_t r = rd32(frame + 52);
    std::uint32_t n = rd32(frame + 60);
    std::size_t size = 40 + std::size_t(r) + n;
    if (size < 572) size = 572;
    std::vector<std::uint8_t> block(size, 0);
    block[0] = frame[4];
    block[1] = 2;
    wr16(block.data() + 2, 10);
    std::memcpy(block.data() + 4, frame + 44, 4);
    std::memcpy(block.data() + 8, frame + 24, 20);
    wr32(block.data() + 32, r);
    wr32(block.data() + 36, n);
    std::uint8_t lib[36] = {};
    lib[0] = 6;
    lib[1] = 2;
    wr32(lib + 4, ctrlId);
    std::uint32_t st = toModel(lib, block.data(), static_cast<std::uint32_t>(size), nullptr, 0);
    if (st == 0) std::memcpy(packet + kData, block.data() + 40, std::size_t(r) + n);
    return finish(packet, st);
}

// Whether the model has the controller; a driver refuses a node without a
// device behind it.
static bool knownController(std::uint32_t ctrlId) {
    std::uint8_t lib[36] = {};
    lib[0] = 0;
    lib[1] = 3;
    std::uint8_t list[68] = {};
    if (SolTestDeviceAccess::toModel(lib, list, sizeof list, nullptr, 0) != 0) return true;
    for (unsigned i = 0; i < 16; ++i) {
        if (rd32(list + 4 + 4 * i) == ctrlId) return true;
    }
    return false;
}

// The driver's own version block (112 bytes: signature, OS name and
// version, driver name, version and release date), answered by the driver
// without a firmware command.
int SolTestDeviceAccess::driverVersion(std::uint32_t ctrlId, std::uint8_t* packet) {
    if (!knownController(ctrlId)) return finish(packet, tarnsim::kLibInvalidController);
    std::uint8_t* rec = packet + kData;
    std::memset(rec, 0, 112);
    std::memcpy(rec + 0, "CV_SAS-DRV", 10);
    std::memcpy(rec + 12, "SunOS", 5);
    std::memcpy(rec + 28, "5.11", 4);
    std::memcpy(rec + 40, "cv_sas", 6);
    std::memcpy(rec + 60, "3.04.11", 7);
    std::memcpy(rec + 92, "Mar 14, 2026", 12);
    return finish(packet, 0);
}

// The driver's own PCI information: the driver answers it from the PCI
// bus, not from the firmware, so no firmware command (and no fault a test
// injects into one) is involved; only a controller the model does not have
// is refused, as a driver refuses a node without a device behind it.
int SolTestDeviceAccess::pciInfo(std::uint32_t ctrlId, std::uint8_t* packet) {
    if (!knownController(ctrlId)) return finish(packet, tarnsim::kLibInvalidController);
    std::uint8_t* rec = packet + kData;  // 112 bytes
    std::memset(rec, 0, 112);
    rec[8 + 11] = 0x01;  // base class: mass storage
    rec[8 + 10] = 0x04;  // subclass: RAID
    return finish(packet, 0);
}
