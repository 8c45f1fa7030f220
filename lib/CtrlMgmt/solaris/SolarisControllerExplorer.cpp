/*
 * Turns the device-instance file into a list of controller ids. explore() notes how many handles
 * the shared list already holds, then getControllerCount() picks the lines of known drivers, opens
 * their control nodes, appends the descriptors and sends each a PCI-information request. explore()
 * finally wraps the new descriptors in ids. An ioctl that the driver refuses ends the process.
 */
#include "SolarisControllerExplorer.h"

#include <cstdio>
#include <cstring>

#include "FwCommands.h"
#include "SolDeviceAccess.h"
#include "SolarisCtrlId.h"
#include "SolarisFatal.h"
#include "TDX_IOCTL.h"
#include "TdxFrame.h"
#include "_CV_DRV_PCI_INFORMATION.h"

namespace {
const char* const kDrivers[4] = {"corv_sas", "cv_sas", "icv_sas", "icvraid_sas"};
const std::size_t kLineBuffer = 256;
const std::uint32_t kPciInfoLength = FwCmd::lengthOf(FwCmd::kDrvGetPciInfo);

void put32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }
}  // namespace

SolarisControllerExplorer* SolarisControllerExplorer::getInstance() {
    static SolarisControllerExplorer instance;
    return &instance;
}

SolarisControllerExplorer::SolarisControllerExplorer() : CtrlHandleListPtr_(new CtrlHandleList(4)) {}

// The descriptors stay open: the controller ids refer to them.
SolarisControllerExplorer::~SolarisControllerExplorer() { delete CtrlHandleListPtr_; }

bool SolarisControllerExplorer::isControllerDriver(const char* field) {
    std::size_t len = std::strlen(field);
    // Quotes are dropped by moving the start and shortening the length: "cv_sas" in quotes has 8
    // characters, leaving 6 to compare.
    if (len >= 2 && field[0] == '"' && field[len - 1] == '"') {
        ++field;
        len -= 2;
    }
    // The lengths must agree as well, because strncmp alone would accept a mere beginning such as
    // cv.
    for (const char* d : kDrivers)
        if (std::strlen(d) == len && std::strncmp(field, d, len) == 0) return true;
    return false;
}

void SolarisControllerExplorer::setupDCMDPkt(std::uint8_t* frame, std::uint32_t opcode, std::uint8_t direction,
                                             std::uint32_t length) {
    put32(frame + 24, opcode);
    frame[7] = 1;
    // The direction goes into bits 3 and 4 and the other bits are kept: direction 2 sets 0x10.
    frame[16] = static_cast<std::uint8_t>((frame[16] & ~0x18) | ((direction % 4) << 3));
    put32(frame + 20, length);
}

void SolarisControllerExplorer::setupDataXferfield(std::uint8_t* entry, std::uint32_t address, std::uint32_t length) {
    put32(entry, address);
    put32(entry + 4, length);
}

int SolarisControllerExplorer::issueIOCTL(unsigned long request, int fd, void* packet) {
    int r = SolDeviceAccess::get()->ioctl(fd, request, packet);
    // Called at once, while errno still holds the reason that perror prints; it does not return,
    // so callers see only results of 0 or more.
    if (r < 0) SolarisFatal::ioctlFailed();
    return r;
}

void SolarisControllerExplorer::queryPciInfo(int fd) {
    // The PCI information lands in the packet's own data area.
    std::uint8_t packet[TdxIoctl::kPacketSize + kPciInfoLength] = {};
    put32(packet + 16, TdxIoctl::kDriverControlCode);
    std::uint8_t* frame = packet + TdxIoctl::kFrameOffset;
    setupDCMDPkt(frame, FwCmd::kDrvGetPciInfo, 2, kPciInfoLength);
    // Bytes 40 and 44 hold the single address and length pair, the same places
    // DcmdFrameWriter::write() uses.
    setupDataXferfield(frame + 40, TdxFrame::address32(packet + TdxIoctl::kDataOffset), kPciInfoLength);
    issueIOCTL(TdxIoctl::kRequest, fd, packet);
    // A failure status inside the packet is only printed, and the controller still counts.
    if (packet[TdxIoctl::kStatusOffset] != 0) {
        std::printf("CV_DRV_PCI_INFORMATION failed\n");
        std::fflush(stdout);
    }
}

int SolarisControllerExplorer::getControllerCount() {
    SolDeviceAccess* access = SolDeviceAccess::get();
    std::FILE* f = access->openInstanceFile();
    if (!f) return -1;
    int count = 0;
    char line[kLineBuffer];
    bool inLongLine = false;  // skipping the rest of an over-long line
    while (std::fgets(line, sizeof line, f)) {
        std::size_t len = std::strlen(line);
        bool complete = len > 0 && line[len - 1] == '\n';
        if (inLongLine) {
            if (complete) inLongLine = false;
            continue;
        }
        // A last line without a newline is still used, since end of file shows that it is whole.
        if (!complete && !std::feof(f)) {
            // A line longer than the buffer is not a device line we can use:
            // skip it whole rather than read its pieces as lines.
            inLongLine = true;
            continue;
        }
        char path[kLineBuffer];
        char driver[kLineBuffer];
        int instance = 0;
        // The width 255 leaves room for the terminator in the 256-byte buffers.
        if (std::sscanf(line, "%255s %d %255s", path, &instance, driver) != 3) continue;
        if (!isControllerDriver(driver)) continue;
        std::size_t plen = std::strlen(path);
        if (plen < 2) continue;
        path[plen - 1] = '\0';  // strip the quotes
        char node[kLineBuffer];
        // For example, the path "/pci@0/raid@1" in quotes with instance 3 gives
        // /devices/pci@0/raid@1:3:zevrdctl.
        int n = std::snprintf(node, sizeof node, "%s%s:%d:zevrdctl", access->deviceRoot(), path + 1, instance);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof node) continue;  // does not fit
        int fd = access->openNode(node);
        if (fd < 0) continue;
        // Only a stored handle is counted, so the count equals the entries this scan appended,
        // which explore() relies on for its indexes.
        if (CtrlHandleListPtr_->add(fd) != 0) break;  // list full (255 controllers)
        queryPciInfo(fd);
        ++count;
    }
    std::fclose(f);
    return count;
}

ControllerIdList* SolarisControllerExplorer::explore(ArrayList<CtVendorDeviceId*>* supported) {
    if (!supported) return nullptr;
    // Must be read before the scan: with 2 earlier handles and 2 new ones, the ids take entries 2
    // and 3.
    unsigned char base = CtrlHandleListPtr_->getCount();  // handles of earlier scans stay
    int count = getControllerCount();
    if (count == 0) return nullptr;
    // An unreadable file gives -1, passed here as 255; the loop then adds nothing, so the list
    // stays empty.
    ControllerIdList* list = new ControllerIdList(static_cast<unsigned char>(count & 0xFF));
    for (int i = 0; i < count; ++i)
        list->add(new SolarisCtrlId(CtrlHandleListPtr_->get(static_cast<unsigned char>(base + i)),
                                    static_cast<unsigned char>(i)));
    return list;
}
