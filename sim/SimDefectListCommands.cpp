// The drives' defect lists, read by the host with SCSI READ DEFECT DATA (12)
// through the pass-through.
//
// State file: `defectLists` of each controller, written while it holds
// entries: one per drive with defects (`deviceId`, `primary`: the entries
// of the list the drive left the factory with, `grown`: those found
// since; at most 8191 each, what a 16-bit list length holds). A drive
// without an entry has empty lists.
//
// The reply: an 8-byte header (byte 1: the lists sent, PLIST 0x10 and
// GLIST 0x08, and the format 5; bytes 2-3: the list length in bytes,
// big-endian), then 8 bytes per defect in the physical-sector format, cut
// to the allocation length. Only the physical-sector format is offered: a
// request for another one ends in CHECK CONDITION.
#include <cstring>
#include <string>
#include <vector>

#include "SimScsiTable.h"
#include "SimStateSection.h"

namespace tarnsim {

namespace {

const std::uint8_t kReadDefectData12 = 0xB7;
const std::uint8_t kPlist = 0x10;
const std::uint8_t kGlist = 0x08;
const std::uint8_t kPhysicalSector = 5;
const std::uint8_t kCheckCondition = 0x02;
const std::uint32_t kMaxDefects = 0xFFFFu / 8u;

struct SimDriveDefects {
    std::uint16_t deviceId = 0;
    std::uint32_t primary = 0;
    std::uint32_t grown = 0;

    template <class S, class F>
    static void fields(S& d, F&& f) {
        f("deviceId", d.deviceId);
        f("primary", d.primary);
        f("grown", d.grown);
    }
};

struct SimDefectLists {
    std::vector<SimDriveDefects> drives;

    const SimDriveDefects* find(std::uint16_t deviceId) const {
        for (const SimDriveDefects& d : drives)
            if (d.deviceId == deviceId) return &d;
        return nullptr;
    }
};

void putDescriptor(Bytes& reply, std::uint32_t n) {
    // Cylinder (3 bytes), head, sector (4 bytes): a made-up place per entry.
    const std::uint32_t cylinder = 100u + n * 37u;
    reply.push_back(static_cast<std::uint8_t>(cylinder >> 16));
    reply.push_back(static_cast<std::uint8_t>(cylinder >> 8));
    reply.push_back(static_cast<std::uint8_t>(cylinder));
    reply.push_back(static_cast<std::uint8_t>(n % 4u));
    for (int k = 3; k >= 0; --k) reply.push_back(static_cast<std::uint8_t>((n * 11u) >> (8 * k)));
}

bool readDefectData(SimScsiCall& s) {
    if (s.cdbLen < 12 || s.cdb[0] != kReadDefectData12) return false;
    if (s.ctrl.findDrive(s.deviceId) == nullptr) return false;
    if ((s.cdb[1] & 0x07) != kPhysicalSector) {
        s.scsiStatus = kCheckCondition;
        return true;
    }
    const SimDriveDefects* d = s.ctrl.family<SimDefectLists>().find(s.deviceId);
    std::uint32_t count = 0;
    if (d != nullptr && (s.cdb[1] & kPlist)) count += d->primary;
    if (d != nullptr && (s.cdb[1] & kGlist)) count += d->grown;
    if (count > kMaxDefects) count = kMaxDefects;
    const std::uint32_t length = count * 8u;
    s.reply = {0x00,
               static_cast<std::uint8_t>((s.cdb[1] & (kPlist | kGlist)) | kPhysicalSector),
               static_cast<std::uint8_t>(length >> 8),
               static_cast<std::uint8_t>(length),
               0x00,
               0x00,
               0x00,
               0x00};
    const std::size_t allocation =
        (std::size_t(s.cdb[6]) << 24) | (std::size_t(s.cdb[7]) << 16) | (std::size_t(s.cdb[8]) << 8) | s.cdb[9];
    for (std::uint32_t n = 0; n < count && s.reply.size() < allocation; ++n) putDescriptor(s.reply, n);
    if (s.reply.size() > allocation) s.reply.resize(allocation);
    return true;
}

void readDefects(const SimJsonReader& r, SimController& c) {
    std::vector<SimDriveDefects>& drives = c.family<SimDefectLists>().drives;
    drives.clear();
    r.fieldsList("defectLists", drives);
    for (std::size_t i = 0; i < drives.size(); ++i) {
        if (c.findDrive(drives[i].deviceId) == nullptr)
            SimJsonReader::fail(r.item("defectLists", i) + ".deviceId", "names no drive");
        for (std::size_t j = 0; j < i; ++j) {
            if (drives[j].deviceId == drives[i].deviceId)
                SimJsonReader::fail(r.item("defectLists", i) + ".deviceId", "is given twice");
        }
        if (drives[i].primary > kMaxDefects)
            SimJsonReader::fail(r.item("defectLists", i) + ".primary", "is more than 8191");
        if (drives[i].grown > kMaxDefects)
            SimJsonReader::fail(r.item("defectLists", i) + ".grown", "is more than 8191");
    }
}

void writeDefects(const SimController& c, nlohmann::json& controller) {
    const std::vector<SimDriveDefects>& drives = c.family<SimDefectLists>().drives;
    if (!drives.empty()) controller["defectLists"] = simFieldsList(drives);
}

const SimScsiTable::Rows kScsiRows{{kReadDefectData12, &readDefectData}};
const SimStateFunctions kSection{"defectLists", &readDefects, &writeDefects};

}  // namespace

}  // namespace tarnsim
