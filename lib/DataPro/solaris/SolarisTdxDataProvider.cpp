/*
 * Sends each kind of command through one routine, fireIoctl. It copies the frame and the outgoing
 * data into a single zeroed packet, points the copied frame's elements into that packet, issues
 * the ioctl, and then brings data, SCSI status or mailbox back to the parameter object. The
 * command's own frame is only read, so the changes stay in the packet.
 */
#include "SolarisTdxDataProvider.h"

#include <cstdlib>
#include <cstring>

#include "DcdbTdxDpParams.h"
#include "DcmdTdxDpParams.h"
#include "SecretText.h"
#include "SolDeviceAccess.h"
#include "SolarisCtrlId.h"
#include "SolarisFatal.h"
#include "StpTdxDpParams.h"
#include "TDX_IOCTL.h"
#include "TdxDpParams.h"
#include "TdxFlags.h"
#include "TdxFrame.h"

namespace {
// Copying through memcpy avoids any alignment demand on the byte pointer.
void put32(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, sizeof v); }
std::uint32_t get32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
}  // namespace

SolarisTdxDataProvider* SolarisTdxDataProvider::getInstance() {
    static SolarisTdxDataProvider instance;
    return &instance;
}

// Solaris build: the ioctl transport for every type.
TdxDataProvider* TdxDataProvider::getInstance(std::uint8_t) { return SolarisTdxDataProvider::getInstance(); }

SolarisTdxDataProvider::~SolarisTdxDataProvider() {}

int SolarisTdxDataProvider::executeDcmd(DpParams* params) {
    TdxDpParams* p = dynamic_cast<TdxDpParams*>(params);
    // A parameter object that carries no frame cannot be sent.
    return p ? fireIoctl(p) : -1;
}
// The kinds share one path because fireIoctl tells them apart by the frame's command byte.
int SolarisTdxDataProvider::executeDcdb(DpParams* params) { return executeDcmd(params); }
int SolarisTdxDataProvider::executeDrv(DpParams* params) { return executeDcmd(params); }
int SolarisTdxDataProvider::executeStp(DpParams* params) { return executeDcmd(params); }

int SolarisTdxDataProvider::issueIOCTL(unsigned long request, int fd, void* packet) {
    int r = SolDeviceAccess::get()->ioctl(fd, request, packet);
    // Ends the run, so callers need not test for a negative result.
    if (r < 0) SolarisFatal::ioctlFailed();
    return r;
}

int SolarisTdxDataProvider::fireIoctl(TdxDpParams* params) {
    // The cast also gives null for a null id or one of another platform's type.
    SolarisCtrlId* id = dynamic_cast<SolarisCtrlId*>(params->getControllerId());
    if (!id) return -1;
    const std::uint8_t* frame = params->getTdxFrame()->bytes();
    std::uint32_t n = params->getDataLen();
    std::uint8_t dir = TdxFlags::direction(params->getflag());
    // Data moves between the packet and the command's own buffer, bounded by
    // what that buffer is known to hold.
    std::uint8_t* buffer = params->getBufferPtr();
    std::uint32_t bufferLen = params->getCallerBufferLen();
    std::uint32_t r = 0;  // SATA pass-through: FIS response area before the data

    std::uint8_t cmd = frame[0];
    std::uint32_t controlCode = 0;
    std::size_t sgeOffset = 0;
    switch (cmd) {
        case 5:
            // Opcodes whose top four bits are all set go to the driver: 0xF0010000 matches,
            // 0x01010000 keeps control code 0.
            if ((get32(frame + 24) & 0xF0000000u) == 0xF0000000u) controlCode = TdxIoctl::kDriverControlCode;
            sgeOffset = 40;
            break;
        case 3:
        case 4: {
            DcdbTdxDpParams* d = dynamic_cast<DcdbTdxDpParams*>(params);
            if (d && !d->fitsFrameTarget()) return -1;  // would address another drive
            sgeOffset = 48;
            break;
        }
        case 8: {
            StpTdxDpParams* s = dynamic_cast<StpTdxDpParams*>(params);
            // Unlike the SCSI case, a failed cast is refused here, since the response length can
            // come only from this type.
            if (!s || !s->fitsFrameTarget()) return -1;
            r = s->getSTPfisResponseLen();
            sgeOffset = 48;
            break;
        }
        default:
            return -1;
    }

    // Widened to size_t before adding, so that on a 64-bit build a large n does not wrap the sum.
    std::size_t total = TdxIoctl::kPacketSize + std::size_t(r) + n;
    std::uint8_t* packet = static_cast<std::uint8_t*>(std::calloc(1, total));
    if (!packet) return -1;
    put32(packet + 16, controlCode);
    std::uint8_t* copy = packet + TdxIoctl::kFrameOffset;
    std::memcpy(copy, frame, TdxFrame::kFrameSize);
    // With a 20-byte response area, the data starts 20 bytes after kDataOffset.
    std::uint8_t* dataArea = packet + TdxIoctl::kDataOffset + r;
    // Becomes 0 when the packet lies above 4 GiB.
    std::uint32_t area = TdxFrame::address32(packet + TdxIoctl::kDataOffset);
    if (cmd == 8) {
        put32(copy + 48, area);
        put32(copy + 52, r);
        // An unrecordable address must stay 0; adding r to it would give a small but false
        // address.
        put32(copy + 56, area ? area + r : 0);
        put32(copy + 60, n);
        copy[7] = 2;
    } else {
        put32(copy + sgeOffset, area);
        put32(copy + sgeOffset + 4, get32(frame + 20));
        copy[7] = 1;
    }
    // Cleared in the packet's copy only; the flags that getflag reports are unchanged.
    copy[16] &= static_cast<std::uint8_t>(~TdxFlags::kDoNotPostInReplyQueue);

    // Asking for 4096 bytes with a 512-byte buffer copies 512, while the packet still has room for
    // 4096. A null buffer copies nothing.
    std::uint32_t copyLen = buffer ? (n < bufferLen ? n : bufferLen) : 0;
    // (a read's data area is already zero, unless the caller asked that it
    // start as its own bytes)
    const bool seed =
        (dir & TdxFlags::kDirToController) || ((dir & TdxFlags::kDirFromController) && params->readsOverCallerBytes());
    // A command that moves data both ways is seeded too, because its direction, 3, includes the
    // to-controller bit.
    if (seed && copyLen) std::memcpy(dataArea, buffer, copyLen);

    issueIOCTL(TdxIoctl::kRequest, id->getDeviceHandle(), packet);

    // The firmware status is taken from the packet, not from the ioctl's return value.
    int status = packet[TdxIoctl::kStatusOffset];
    // Status 0 and 0x59 return data only for directions that include a read. Status 0x55 returns
    // it for any direction but none, so even a plain write gets its buffer overwritten from the
    // packet.
    bool back = (status == 0 && (dir & TdxFlags::kDirFromController)) ||
                (status == 0x55 && dir != TdxFlags::kDirNone) ||
                (status == 0x59 && (dir & TdxFlags::kDirFromController));
    if (back && copyLen) std::memcpy(buffer, dataArea, copyLen);
    // The device's own SCSI status comes back in the frame.
    if (cmd == 3 || cmd == 4) {
        DcdbTdxDpParams* d = dynamic_cast<DcdbTdxDpParams*>(params);
        // Any other firmware status stores 0, so a SCSI status left from an earlier run does not
        // linger.
        if (d) d->setScsiStatus(status == 0 ? copy[3] : 0);
    }
    // The driver hands the firmware's answer back in the frame's mailbox.
    if (cmd == 5) {
        DcmdTdxDpParams* d = dynamic_cast<DcmdTdxDpParams*>(params);
        if (d) {
            // Taken whatever the status, and before the packet is wiped; the offsets are the three
            // mailbox words of the DCMD frame.
            std::uint32_t words[3] = {get32(copy + 28), get32(copy + 32), get32(copy + 36)};
            d->setReplyMailbox(words);
        }
    }
    // The data may be a key: no copy of it is left in freed memory.
    wipeBytes(packet, total);
    std::free(packet);
    return status;
}
