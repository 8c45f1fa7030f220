// Firmware downloads into drives and enclosures: the prepare command that
// announces one, and the pass-through commands that carry the image:
// WRITE BUFFER in modes 07h (pieces by offset, activated when complete),
// 0Eh (pieces, activated by mode 0Fh) and 05h (the whole image), and ATA
// DOWNLOAD MICROCODE in ATA PASS-THROUGH (12) for SATA drives. The image is
// reassembled by offset and length and compared with the file the device
// expects; a device that took its whole image reports the new revision: a
// drive the one its image brings (an image of tarnsim-fwimage), else the
// revision its state names.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimDriveImage.h"
#include "SimEventLog.h"
#include "SimHex.h"
#include "SimScsiTable.h"

namespace tarnsim {

namespace {

constexpr std::uint8_t kCheckCondition = 0x02;
constexpr std::uint8_t kModeDownloadSave = 0x05;
constexpr std::uint8_t kModeOffsets = 0x07;
constexpr std::uint8_t kModeOffsetsDeferred = 0x0E;
constexpr std::uint8_t kModeActivate = 0x0F;
constexpr std::uint8_t kAtaDownloadMicrocode = 0x92;

SimEnclosure* enclosure(SimController& c, std::uint16_t id) {
    for (auto& e : c.enclosures)
        if (e.deviceId == id) return &e;
    return nullptr;
}

SimFwSink* sinkOf(SimController& c, std::uint16_t id) {
    if (SimDrive* d = c.findDrive(id)) return &d->firmware;
    if (SimEnclosure* e = enclosure(c, id)) return &e->firmware;
    return nullptr;
}

// The prepare command: mailbox half 0 the device, data the 40-byte block
// (commands to come, image size). Scripted answers go first.
std::uint32_t prepare(SimDcmdCall& c) {
    SimFwSink* w = sinkOf(c.ctrl, c.half(0));
    if (w == nullptr) return TDX_STAT_DEVICE_NOT_FOUND;
    if (!w->prepareAnswers.empty()) {
        const std::uint32_t answer = w->prepareAnswers.front();
        w->prepareAnswers.erase(w->prepareAnswers.begin());
        c.changed = true;
        if (answer != TDX_STAT_OK) return answer;
    }
    if (c.req.data == nullptr || c.req.length < 8) return TDX_STAT_INVALID_PARAMETER;
    w->announcedCommands = c.req.data[0];
    std::memcpy(&w->announcedSize, c.req.data + 4, 4);
    w->prepared = true;
    w->received.clear();
    w->result.clear();
    return c.done();
}

// A device that took its new firmware logs it, with the revision it now
// reports.
void logDownload(SimController& c, std::uint16_t id) {
    if (const SimDrive* d = c.findDrive(id)) {
        simLogEvent(c, kEvtCodeDeviceFwDownloaded, kEvtInfo, kLocalePd, SimEventArgs::pd(c, *d),
                    "Firmware download complete on " + simPdEventName(c, *d) + ", revision " + d->revision);
    } else if (const SimEnclosure* e = enclosure(c, id)) {
        simLogEvent(
            c, kEvtCodeDeviceFwDownloaded, kEvtInfo, kLocaleEnclosure, SimEventArgs::none(),
            "Firmware download complete on enclosure " + std::to_string(e->index) + ", revision " + e->revision);
    }
}

Bytes expectedImage(const SimFwSink& w) {
    std::ifstream in(w.imageFile, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The download ends: the device takes the image when it is the one it
// expects, and then reports the new revision.
void finish(SimScsiCall& s, SimFwSink& w, const Bytes& image) {
    w.prepared = false;
    w.received.clear();
    if (w.imageFile.empty() || image != expectedImage(w)) {
        w.result = "mismatch";
        s.scsiStatus = kCheckCondition;
        return;
    }
    w.result = "complete";
    ++w.downloads;
    if (SimDrive* d = s.ctrl.findDrive(s.deviceId)) {
        const std::string brought = driveImageRevision(image.data(), image.size());
        if (!brought.empty()) {
            d->revision = brought;
        } else if (!w.newRevision.empty()) {
            d->revision = w.newRevision;
        }
    } else if (SimEnclosure* e = enclosure(s.ctrl, s.deviceId)) {
        if (!w.newRevision.empty()) e->revision = w.newRevision;
    }
    logDownload(s.ctrl, s.deviceId);
}

// A piece of `n` bytes at `offset`; false (and the result) when it does
// not follow on from what arrived.
bool takePiece(SimScsiCall& s, SimFwSink& w, Bytes& image, std::uint32_t offset, std::uint32_t n) {
    if (offset > image.size() || n > s.dataLen || offset + n > w.announcedSize) {
        w.result = "out of order";
        w.prepared = false;
        w.received.clear();
        s.scsiStatus = kCheckCondition;
        return false;
    }
    if (image.size() < offset + n) image.resize(offset + n);
    if (n) std::memcpy(image.data() + offset, s.data, n);
    return true;
}

bool unprepared(SimScsiCall& s, SimFwSink& w) {
    if (w.prepared) return false;
    w.result = "unprepared";
    s.scsiStatus = kCheckCondition;
    return true;
}

std::uint32_t be24(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// A drive behind a SAS-SATA bridge takes its pieces in the buffer of the
// bridge's firmware kind; every other device in buffer 0.
bool bufferFits(const SimScsiCall& s) {
    const SimDrive* d = s.ctrl.findDrive(s.deviceId);
    const std::uint8_t id = s.cdb[2];
    if (d != nullptr && d->hasBridge()) return id == 0x01 || id == 0xEF || id == 0x03 || id == 0x0A;
    return id == 0;
}

bool writeBuffer(SimScsiCall& s) {
    SimFwSink* w = sinkOf(s.ctrl, s.deviceId);
    if (w == nullptr || s.cdbLen < 10) return false;
    s.changed = true;
    if (unprepared(s, *w)) return true;
    const std::uint8_t mode = s.cdb[1] & 0x1F;
    const std::uint32_t offset = be24(s.cdb + 3);
    const std::uint32_t n = be24(s.cdb + 6);
    Bytes image = fromHex(w->received);
    switch (mode) {
        case kModeOffsets:
        case kModeOffsetsDeferred:
            if (!bufferFits(s)) {
                s.scsiStatus = kCheckCondition;
                return true;
            }
            if (!takePiece(s, *w, image, offset, n)) return true;
            if (mode == kModeOffsets && image.size() >= w->announcedSize) {
                finish(s, *w, image);
                return true;
            }
            w->received = toHex(image);
            return true;
        case kModeActivate:
            finish(s, *w, image);
            return true;
        case kModeDownloadSave:
            if (s.cdbLen < 16 || offset != 0 || !takePiece(s, *w, image, 0, n)) {
                s.scsiStatus = kCheckCondition;
                return true;
            }
            image.resize(n);
            finish(s, *w, image);
            return true;
        default:
            s.scsiStatus = kCheckCondition;
            return true;
    }
}

// ATA DOWNLOAD MICROCODE (download and save) to a SATA drive: the pieces
// follow each other.
bool ataDownload(SimScsiCall& s) {
    SimDrive* d = s.ctrl.findDrive(s.deviceId);
    if (d == nullptr || s.cdbLen < 12 || s.cdb[9] != kAtaDownloadMicrocode) return false;
    SimFwSink& w = d->firmware;
    s.changed = true;
    if (!d->isSata() || s.cdb[3] != 0x07) {
        s.scsiStatus = kCheckCondition;
        return true;
    }
    if (unprepared(s, w)) return true;
    Bytes image = fromHex(w.received);
    if (!takePiece(s, w, image, static_cast<std::uint32_t>(image.size()), s.dataLen)) return true;
    if (image.size() >= w.announcedSize) {
        finish(s, w, image);
        return true;
    }
    w.received = toHex(image);
    return true;
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlPreparePdFwDownload, &prepare},
};

const SimScsiTable::Rows kScsiRows{
    {0x3B, &writeBuffer},
    {0xA1, &ataDownload},
};

}  // namespace

}  // namespace tarnsim
