// Firmware records rendered from a model, checked byte for byte and at the
// offsets the firmware interface fixes.
#include <gtest/gtest.h>

#include <cstring>

#include "SimBattery.h"
#include "SimDefaultMachine.h"
#include "SimMfcDefaults.h"
#include "SimRenderer.h"
#include "SimTestSupport.h"

using namespace tarnsim;
using simtest::text;
using simtest::u16;
using simtest::u32;
using simtest::u64;

namespace {

// Serial number and SAS address are derived from the id, so drives with different ids stay
// distinct: id 8 gives SER8 and an address ending in 08.
SimDrive makeDrive(std::uint16_t id, std::uint8_t slot, const char* intf, const char* media, std::uint64_t blocks,
                   std::uint16_t state) {
    SimDrive d;
    d.deviceId = id;
    d.enclDeviceId = 252;
    d.slot = slot;
    d.interface = intf;
    d.media = media;
    d.rawBlocks = blocks;
    d.fwState = state;
    d.vendor = "TOLVARA";
    d.product = "TV6K600S12";
    d.revision = "TA04";
    d.serial = "SER" + std::to_string(id);
    d.sasAddr = 0x3A5C000000000000ull + id;
    return d;
}

// Has one enclosure at device id 252, the id makeDrive puts in its drives, but no drives, arrays
// or logical drives. Each test adds its own, so the expected sizes and offsets follow from the
// test alone.
SimController smallController() {
    SimController c = defaultController(0);
    SimEnclosure e;
    e.deviceId = 252;
    e.index = 0;
    e.position = 1;
    e.connector = 0;
    e.vendor = "CORVANE";
    e.product = "TB12 Backplane";
    c.enclosures.push_back(e);
    return c;
}

}  // namespace

TEST(SimRecords, DriveListIsRenderedByteForByte) {
    SimController c = smallController();
    c.sasAddr = 0x1122334455667700ull;
    SimDrive d = makeDrive(8, 3, "SAS", "HDD", 1000000000ull, kPdOnline);
    d.port = 2;
    d.sasAddr = 0x3A5C00000000AB08ull;
    c.drives.push_back(d);

    // The size field counts itself and the count: 8 bytes of header and two records of 24 make 56.
    // The enclosure is listed as a device after the drive. Numbers are little-endian, so the
    // controller address ending in 00 starts with 0x80 once that is added.
    const Bytes expected = {
        56,   0,    0,    0,    2,    0,    0,    0,     // size, count
        8,    0,    252,  0,    0,    3,    0,    0x04,  // drive: id, enclosure, index, slot, disk, port 2
        0x08, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x5C, 0x3A,  // SAS address (locally assigned)
        0,    0,    0,    0,    0,    0,    0,    0,     // second address
        252,  0,    252,  0,    1,    0,    0x0D, 0x01,  // enclosure: itself, position 1, connector 0
        0x80, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11,  // controller address + 0x80
        0,    0,    0,    0,    0,    0,    0,    0,
    };
    EXPECT_EQ(SimRenderer::pdList(c, false), expected);

    const Bytes none = {8, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(SimRenderer::pdList(c, true), none) << "no drive is a system drive";
    // Only the state decides whether the drive counts as a system drive. The list is then 8 + 24 =
    // 32 bytes, so the enclosure is left out of this form.
    c.drives[0].fwState = kPdJbod;
    EXPECT_EQ(SimRenderer::pdList(c, true).size(), 32u);
}

// The header's counts and record sizes place everything behind it: 32 + 2 * 288 for arrays + 3 *
// 256 for logical drives + 1 * 40 for the spare = 1416. A wrong count or record size would shift
// all records after it.
TEST(SimRecords, ConfigurationPacksItsRecordsByTheCounts) {
    SimController c = smallController();
    for (std::uint16_t id = 8; id < 14; ++id)
        c.drives.push_back(makeDrive(id, static_cast<std::uint8_t>(id - 8), "SAS", "HDD", 1172123568ull, kPdOnline));
    // Neither array is given a size, so the rendered size has to come from the members. They are
    // all equally large, so one drive's coerced size serves as the expected value for both arrays.
    c.arrays = {SimArray{0, {8, 9, 10}, 0}, SimArray{1, {11, 12}, 0}};
    SimLogicalDrive a;
    a.targetId = 0;
    a.raidLevel = 5;
    a.spans = {SimSpan{0, 0, 100000}};
    SimLogicalDrive b = a;
    b.targetId = 1;
    // A span is given as array, start block and number of blocks. Zero blocks stand for the rest
    // of the array: this one starts at 100000 and is rendered as the coerced size less 100000.
    b.spans = {SimSpan{0, 100000, 0}};
    SimLogicalDrive m;
    m.targetId = 2;
    m.raidLevel = 1;
    m.name = "mirror";
    m.spans = {SimSpan{1, 0, 0}};
    c.logicalDrives = {a, b, m};
    // Index 5 is drive 13, as the ids start at 8. Its state is changed together with the spare
    // record added below, so that the two agree.
    c.drives[5].fwState = kPdHotSpare;
    c.spares = {SimSpare{13, {1}, true, false}};

    const Bytes cfg = SimRenderer::config(c);
    ASSERT_EQ(cfg.size(), 1416u);
    EXPECT_EQ(u32(cfg, 0), 1416u);
    EXPECT_EQ(u16(cfg, 4), 2u);
    EXPECT_EQ(u16(cfg, 6), 288u);
    EXPECT_EQ(u16(cfg, 8), 3u);
    EXPECT_EQ(u16(cfg, 10), 256u);
    EXPECT_EQ(u16(cfg, 12), 1u);
    EXPECT_EQ(u16(cfg, 14), 40u);

    const std::uint64_t coerced = c.drives[0].coerced();
    // Array 1 at 32 + 288.
    EXPECT_EQ(u64(cfg, 320), coerced);
    EXPECT_EQ(cfg[320 + 8], 2u);
    EXPECT_EQ(u16(cfg, 320 + 10), 1u);
    EXPECT_EQ(u16(cfg, 320 + 32), 11u) << "first member's device id";
    EXPECT_EQ(u16(cfg, 320 + 36), kPdOnline);
    // Drive 11 got slot 11 - 8 = 3 in the loop above.
    EXPECT_EQ(cfg[320 + 39], 3u) << "slot of the first member";

    // Logical drives from 32 + 2 * 288 = 608, 256 bytes each.
    EXPECT_EQ(cfg[608 + 32], 5u) << "RAID level";
    EXPECT_EQ(cfg[608 + 36], 3u) << "drives per span";
    EXPECT_EQ(u64(cfg, 608 + 64), 0u);
    // The first span starts at byte 64 of the logical drive's record: start block, number of
    // blocks at 72, array at 80.
    EXPECT_EQ(u64(cfg, 608 + 72), 100000u);
    EXPECT_EQ(u64(cfg, 864 + 64), 100000u) << "second logical drive starts behind the first";
    EXPECT_EQ(u64(cfg, 864 + 72), coerced - 100000);
    // The third record starts at 608 + 2 * 256 = 1120, and the spares follow at 608 + 3 * 256 =
    // 1376.
    EXPECT_EQ(cfg[1120], 2u) << "target id of the third";
    EXPECT_EQ(text(cfg, 1120 + 4, 16), "mirror");
    EXPECT_EQ(u16(cfg, 1120 + 64 + 16), 1u) << "span's array";

    // Spare at 1376.
    EXPECT_EQ(u16(cfg, 1376), 13u);
    EXPECT_EQ(cfg[1376 + 4], 0x03u) << "dedicated, revertible";
    EXPECT_EQ(cfg[1376 + 7], 1u);
    EXPECT_EQ(u16(cfg, 1376 + 8), 1u);
}

TEST(SimRecords, ConfigurationWithOnlyASpareIsTheShortForm) {
    SimController c = smallController();
    c.drives.push_back(makeDrive(8, 0, "SAS", "HDD", 1172123568ull, kPdHotSpare));
    c.spares = {SimSpare{8, {}, false, false}};
    const Bytes cfg = SimRenderer::config(c);
    // The buffer is longer than its size field says. 616 equals 32 + 288 + 256 + 40, the room for
    // one record of each kind, while the field counts only the header and the spare, 32 + 40 = 72.
    ASSERT_EQ(cfg.size(), 616u);
    EXPECT_EQ(u32(cfg, 0), 72u);
    EXPECT_EQ(u16(cfg, 12), 1u);
    EXPECT_EQ(u16(cfg, 32), 8u) << "the spare record follows the header at once";
    EXPECT_EQ(cfg[36], 0u) << "global spare";
}

TEST(SimRecords, ControllerInformationCarriesTheModel) {
    SimMachine m = defaultMachine();
    SimController& c = m.controllers[0];
    // Set to a nonzero value so that the check at offset 1532 cannot be met by a field left zero.
    c.apiFwdCompatibility = 1;
    const Bytes info = SimRenderer::ctrlInfo(c);
    ASSERT_EQ(info.size(), 2048u);
    EXPECT_EQ(u16(info, 0), c.vendorId);
    EXPECT_EQ(u16(info, 2), c.deviceId);
    EXPECT_EQ(u16(info, 4), c.subVendorId);
    EXPECT_EQ(u16(info, 6), c.subDeviceId);
    EXPECT_EQ(text(info, 184, 8), "APP");
    EXPECT_EQ(text(info, 192, 32), c.firmwareVersion);
    EXPECT_EQ(u32(info, 180), 3u);
    EXPECT_EQ(info[1343], 64u) << "maxLDs";
    EXPECT_EQ(text(info, 1344, 80), c.productName);
    EXPECT_EQ(text(info, 1424, 32), c.serialNo);
    EXPECT_EQ(u16(info, 1472), 2u) << "logical drives present";
    EXPECT_EQ(u16(info, 1478), 9u) << "eight drives and the enclosure";
    EXPECT_EQ(u16(info, 1480), 8u);
    EXPECT_EQ(u16(info, 1488), c.memoryMb);
    EXPECT_EQ(u16(info, 1490), c.flashMb);
    EXPECT_NE(u32(info, 1504) & (1u << 22), 0u) << "supportAllowedOps";
    EXPECT_EQ(u32(info, 1504) & (1u << 30), 0u) << "no snapshots";
    EXPECT_EQ(u32(info, 1516) & (1u << 9), 0u) << "no power management for configuration";
    EXPECT_EQ(u16(info, 1532), 1u) << "forward compatibility";
    const Bytes prop = SimRenderer::ctrlProp(c);
    // The properties are embedded in the controller information from 1536 on and must match the
    // separate record byte for byte, so that both commands report the same settings.
    EXPECT_TRUE(std::equal(prop.begin(), prop.end(), info.begin() + 1536));
    EXPECT_EQ(prop[8], c.property("rebuildRate"));
    EXPECT_EQ(text(info, 1600, 96), c.packageVersion);
    EXPECT_EQ(u16(info, 1888 + 2 * 2) & 0x0Fu, 3u) << "RAID 5 needs three drives";

    const Bytes oem = SimRenderer::mfcFeatures(c);
    ASSERT_EQ(oem.size(), 24u);
    EXPECT_EQ(oem[0], 1u);
    EXPECT_EQ(oem[1], c.clusterDisable);
}

TEST(SimRecords, DriveInformationFollowsTheDrive) {
    SimMachine m = defaultMachine();
    const SimController& c = m.controllers[0];
    struct Case {
        std::uint16_t id;
        std::uint16_t state;
        std::uint16_t pdTypeBits;
        std::uint8_t intf;
        std::uint8_t media;
        const char* vendor;
    } cases[] = {
        {8, kPdOnline, 0x0002, 2, 0, "TOLVARA "},     // in an array, SAS disk
        {11, kPdOnline, 0x0002, 3, 1, "ATA     "},    // SATA SSD
        {13, kPdHotSpare, 0x000C, 2, 0, "TOLVARA "},  // global spare
        {14, kPdUnconfiguredGood, 0x0000, 3, 0, "ATA     "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        const Bytes p = SimRenderer::pdInfo(c, k.id);
        ASSERT_EQ(p.size(), 512u);
        const SimDrive* d = c.findDrive(k.id);
        EXPECT_EQ(u16(p, 0), k.id);
        EXPECT_EQ(u16(p, 2), d->seqNum);
        // The SCSI inquiry data starts at 4, and the vendor is at byte 8 of it.
        EXPECT_EQ(text(p, 4 + 8, 8), k.vendor);
        EXPECT_EQ(u16(p, 184), k.state);
        EXPECT_EQ(u16(p, 188) & 0x0FFFu, k.pdTypeBits);
        EXPECT_EQ(u16(p, 188) >> 12, k.intf);
        EXPECT_EQ(u64(p, 232), d->rawBlocks);
        EXPECT_EQ(u64(p, 248), d->coerced());
        // The coerced size has to be the smaller one; if the two were equal, the checks at 232 and
        // 248 could not tell the fields apart.
        EXPECT_LT(d->coerced(), d->rawBlocks);
        EXPECT_EQ(u16(p, 256), 252u);
        EXPECT_EQ(p[259], d->slot);
        EXPECT_EQ(p[370], k.media);
        EXPECT_EQ(p[401], k.intf);
        EXPECT_EQ(u16(p, 404), 512u);
    }
    const Bytes encl = SimRenderer::pdInfo(c, 252);
    ASSERT_EQ(encl.size(), 512u);
    EXPECT_EQ(encl[165], 0x0Du);
    EXPECT_EQ(u16(encl, 256), 252u) << "an enclosure sits in itself";
    // An id that is neither a drive nor an enclosure yields an empty record, not a zeroed one.
    EXPECT_TRUE(SimRenderer::pdInfo(c, 99).empty());
}

TEST(SimRecords, LogicalDrivesFollowTheirMembers) {
    SimMachine m = defaultMachine();
    SimController& c = m.controllers[0];
    Bytes l = SimRenderer::ldList(c);
    // Always full length: 8 bytes of header and 64 entries of 16 bytes, though only two are in
    // use. The second entry therefore starts at 24, with its state at 28 and its size at 32.
    ASSERT_EQ(l.size(), 1032u);
    EXPECT_EQ(u32(l, 0), 2u);
    const std::uint64_t sas = c.findDrive(8)->coerced();
    const std::uint64_t ssd = c.findDrive(11)->coerced();
    EXPECT_EQ(l[8], 0u);
    EXPECT_EQ(u16(l, 10), 2u) << "sequence number";
    EXPECT_EQ(l[12], 3u) << "optimal";
    EXPECT_EQ(u64(l, 16), 2 * sas) << "RAID 5 over three drives holds two drives' worth";
    EXPECT_EQ(l[24], 1u);
    EXPECT_EQ(u64(l, 32), ssd) << "RAID 1 holds one drive's worth";

    // Only the drives' states are changed. The logical drives' states are worked out from their
    // members on each rendering, so nothing else has to be updated before the next call.
    c.findDrive(9)->fwState = kPdOffline;
    c.findDrive(11)->fwState = kPdFailed;
    c.findDrive(12)->fwState = kPdFailed;
    l = SimRenderer::ldList(c);
    EXPECT_EQ(l[12], 2u) << "RAID 5 with one drive missing is degraded";
    EXPECT_EQ(l[28], 0u) << "RAID 1 without both drives is offline";

    const Bytes info = SimRenderer::ldInfo(c, 0);
    ASSERT_EQ(info.size(), 384u);
    EXPECT_EQ(text(info, 4, 16), "data");
    EXPECT_EQ(info[32], 5u);
    EXPECT_EQ(info[38], 2u) << "state in the parameters";
    // A missing member changes the state but not the size: the degraded array still reports two
    // drives' worth.
    EXPECT_EQ(u64(info, 256), 2 * sas);
    EXPECT_TRUE(SimRenderer::ldInfo(c, 7).empty());
}

TEST(SimRecords, EnclosureListAndIdentifyData) {
    SimMachine m = defaultMachine();
    const SimController& c = m.controllers[0];
    const Bytes e = SimRenderer::enclList(c);
    ASSERT_EQ(e.size(), 4616u);
    EXPECT_EQ(u32(e, 0), 1u);
    EXPECT_EQ(u16(e, 8), 252u);
    EXPECT_EQ(e[8 + 3], 12u) << "slots";
    EXPECT_EQ(e[8 + 15], 8u) << "drives in it";
    EXPECT_EQ(u16(e, 8 + 16), 8u);

    const SimDrive* d = c.findDrive(14);
    const Bytes id = SimRenderer::identify(*d);
    ASSERT_EQ(id.size(), 512u);
    // Serial number, words 10-19, two characters per word, high byte first.
    EXPECT_EQ(id[20], 'K');
    EXPECT_EQ(id[21], 'B');
    std::uint64_t lba = 0;
    // The sector count fills words 100 to 103, lowest word first, so the loop starts at the
    // highest and shifts the others in behind it.
    for (int k = 3; k >= 0; --k) lba = (lba << 16) | u16(id, 200 + 2 * k);
    EXPECT_EQ(lba, d->rawBlocks);
    EXPECT_EQ(u16(id, 434), 7200u) << "rotation rate of a hard disk";
}

TEST(SimRecords, ManufacturingBlocksAndEnvironment) {
    SimController c = defaultController(0);
    c.boardSerial = "SV41203577";
    c.boardRevision = "03A";
    c.mfgDate = "2025-06-17";
    c.reworkDate = "";
    c.batteryFru = "TB2F0041";
    c.environment = {"a=1", "delaySOD=45"};

    Bytes expected(32, 0);
    // Day in the low 5 bits, month from bit 5, years since 2000 from bit 9: 17 + (6 << 5) + (25 <<
    // 9) = 0x32D1, stored low byte first.
    expected[0] = 0xD1;  // day 17, month 6, year 25
    expected[1] = 0x32;
    std::memcpy(&expected[2], "SV41203577", 10);
    std::memcpy(&expected[20], "03A", 3);
    EXPECT_EQ(SimRenderer::mfcMfg(c), expected);

    const Bytes m2 = SimRenderer::mfcMfg2(c);
    ASSERT_EQ(m2.size(), 32u);
    EXPECT_EQ(std::string(m2.begin(), m2.begin() + 8), "TB2F0041");
    EXPECT_EQ(m2[8], 0u);

    // The manufacturing defaults carry the SAS address as a little-endian
    // 64-bit number, as the settings commands write it back.
    c.sasAddr = 0x1122334455667788ull;
    const Bytes defaults = SimMfcDefaults::record(c);
    ASSERT_EQ(defaults.size(), 72u);
    const Bytes sasLittleEndian = {0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(Bytes(defaults.begin(), defaults.begin() + 8), sasLittleEndian);

    const Bytes env = SimRenderer::envData(c);
    ASSERT_EQ(env.size(), 1024u);
    // Each text counts with its terminating zero, and one more zero ends the list: 4 + 12 + 1 =
    // 17. The four bytes of the count itself are not included.
    EXPECT_EQ(u32(env, 0), 17u);
    const std::string texts(env.begin() + 4, env.begin() + 4 + 17);
    // The explicit length is needed because the text holds zeros; without it the string would end
    // after a=1.
    EXPECT_EQ(texts, std::string("a=1\0delaySOD=45\0\0", 17));
}

TEST(SimRecords, BatteryRecordsFollowTheBattery) {
    SimController c = defaultController(0);
    c.family<SimBattery>().voltageMv = 4010;
    c.family<SimBattery>().currentMa = -200;
    c.family<SimBattery>().remainingCapacityMah = 1000;
    c.family<SimBattery>().manufactureDate = "2024-03-11";
    const Bytes s = SimBattery::statusRecord(c);
    ASSERT_EQ(s.size(), 64u);
    EXPECT_EQ(s[0], 2u) << "type BBU";
    EXPECT_EQ(u16(s, 2), 4010u);
    // The current is stored as a signed 16-bit number: -200 reads as 65336 without the cast. Its
    // negative sign also goes with the discharging bit checked next.
    EXPECT_EQ(static_cast<std::int16_t>(u16(s, 4)), -200);
    EXPECT_NE(u16(s, 32) & (1u << 6), 0u) << "discharging";
    EXPECT_EQ(u16(s, 32 + 6), 1000u) << "remaining capacity in the type 2 detail";

    const Bytes cap = SimBattery::capacityRecord(c);
    ASSERT_EQ(cap.size(), 48u);
    // 1000 mAh * 60 / 200 mA = 300 minutes. The time to full has no value while the battery
    // discharges and is rendered as 0xFFFF.
    EXPECT_EQ(u16(cap, 8), 300u) << "1000 mAh at 200 mA last 300 minutes";
    EXPECT_EQ(u16(cap, 12), 0xFFFFu) << "not charging";

    const Bytes d = SimBattery::designRecord(c);
    ASSERT_EQ(d.size(), 64u);
    // This date is packed into 32 bits with the full year 2024, unlike the manufacturing block's
    // 16-bit date, which counts years from 2000.
    EXPECT_EQ(u32(d, 0), 11u | (3u << 5) | (2024u << 9));
    EXPECT_EQ(std::string(d.begin() + 26, d.begin() + 30), "TBU2");

    // The voltage, current and capacity set above stay in the model, so the comparison also shows
    // that none of them leaks into the record once the battery is absent.
    c.family<SimBattery>().present = false;
    Bytes missing(64, 0);
    missing[8] = 1;
    EXPECT_EQ(SimBattery::statusRecord(c), missing) << "no battery: type 0, the pack missing";
}
