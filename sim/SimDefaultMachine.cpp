/*
 * Builds the starting machine in memory from constants. `defaultMachine` takes the bare controller
 * from `defaultController`, then adds an enclosure, drives, arrays, logical drives, a spare and
 * the first log entries. These parts refer to each other by number (device ids, array references),
 * so a changed id must be changed wherever it is used. The drives must be in place before the log
 * is written, because one event looks a drive up.
 */
#include "SimDefaultMachine.h"

#include "SimEventLog.h"

namespace tarnsim {

namespace {
// Invented PCI ids of the simulated controller family.
constexpr std::uint16_t kVendor = 0xEC5A;
constexpr std::uint16_t kDevice = 0x0A31;
constexpr std::uint16_t kSubDevice = 0x0112;

// Drive capacities in 512-byte blocks.
constexpr std::uint64_t k600G = 1172123568ull;
// Decimal gigabytes: 937703088 * 512 bytes is about 480.1 GB.
constexpr std::uint64_t k480G = 937703088ull;
constexpr std::uint64_t k2T = 3907029168ull;
constexpr std::uint64_t k1T = 1953525168ull;

// Fills in what the table of drives below leaves out, deriving addresses, port, speeds and
// temperature from the id, slot, interface and media.
SimDrive drive(std::uint16_t id, std::uint8_t slot, const char* intf, const char* media, std::uint64_t blocks,
               std::uint16_t state, const char* vendor, const char* product, const char* rev, const char* serial) {
    SimDrive d;
    d.deviceId = id;
    d.seqNum = 1;
    // Must equal the `deviceId` of the enclosure that `defaultMachine` adds.
    d.enclDeviceId = 252;
    d.slot = slot;
    d.interface = intf;
    d.media = media;
    d.rawBlocks = blocks;
    d.fwState = state;
    d.vendor = vendor;
    d.product = product;
    d.revision = rev;
    d.serial = serial;
    // Ids are spaced 16 addresses apart, which leaves room for a second port's address: drive 8
    // gets 0x3A5C0000A1000080 and drive 9 the one ending in 90.
    d.sasAddr = 0x3A5C0000A1000000ull + (static_cast<std::uint64_t>(id) << 4);
    // Four slots share a port: slots 0-3 give port 0, slots 4-7 port 1.
    d.port = static_cast<std::uint8_t>(slot / 4);
    d.speed = d.isSata() ? 3 : 4;
    d.linkSpeed = 3;
    // A made-up but repeatable reading: the SSD in slot 3 shows 30, the hard disk in slot 7 shows
    // 40.
    d.temperature = static_cast<std::uint8_t>(d.isSsd() ? 27 + slot : 33 + slot);
    if (!d.isSata()) {
        // SAS drives are dual-ported: the second port's address follows the
        // first; the second path runs at the same speed.
        d.sasAddr2 = d.sasAddr + 1;
        d.linkSpeedOther = d.linkSpeed;
    }
    return d;
}
}  // namespace

// Besides `libId` itself, only the serial number and the SAS address depend on `libId`, which
// keeps several controllers of one machine apart.
SimController defaultController(std::uint32_t libId) {
    SimController c;
    c.libId = libId;
    c.vendorId = kVendor;
    c.deviceId = kDevice;
    c.subVendorId = kVendor;
    c.subDeviceId = kSubDevice;
    c.oem = 1;
    c.productName = "Corvane Tessel 8i RAID";
    // Controller 0 becomes TS8I20260K, controller 1 TS8I20261K.
    c.serialNo = "TS8I" + std::to_string(20260 + libId) + "K";
    c.packageVersion = "12.4.0-0031";
    c.firmwareVersion = "3.140.05-2170";
    c.firmwareBuildDate = "Feb 03 2026";
    c.firmwareBuildTime = "11:42:07";
    c.biosVersion = "5.20.00.1_4.12.05.00_0x06000500";
    c.bootBlockVersion = "2.04.00.00-0011";
    // No board serial of its own: the manufacturing record carries the
    // controller's one serial number.
    c.boardSerial = "";
    c.boardRevision = "03A";
    c.mfgDate = "2025-06-17";
    c.batteryFru = "TB2F0041";
    c.environment = {"boardName=TESSEL8I", "delaySOD=90"};
    c.memoryMb = 1024;
    c.flashMb = 16;
    c.nvramKb = 32;
    c.ports = 8;
    c.sasAddr = 0x3A5C00000A310000ull + (static_cast<std::uint64_t>(libId) << 8);
    c.temperature = 52;
    // Seconds since 2000-01-01: 9854 days of 86400 seconds.
    c.fwTime = 851385600u;  // 2026-12-24 00:00:00
    return c;
}

SimMachine defaultMachine() {
    SimMachine m;
    SimController c = defaultController(0);

    SimEnclosure e;
    e.deviceId = 252;
    e.index = 0;
    e.slots = 12;
    e.position = 1;
    e.connector = 0;
    e.vendor = "CORVANE";
    e.product = "TB12 Backplane";
    e.revision = "0110";
    c.enclosures.push_back(e);

    // The states must agree with the arrays and the spare below: 8-12 are online members, 13 is
    // the hot spare, 14 and 15 belong to nothing.
    c.drives.push_back(drive(8, 0, "SAS", "HDD", k600G, kPdOnline, "TOLVARA", "TV6K600S12", "TA04", "TV6K0A1001"));
    c.drives.push_back(drive(9, 1, "SAS", "HDD", k600G, kPdOnline, "TOLVARA", "TV6K600S12", "TA04", "TV6K0A1002"));
    c.drives.push_back(drive(10, 2, "SAS", "HDD", k600G, kPdOnline, "TOLVARA", "TV6K600S12", "TA04", "TV6K0A1003"));
    c.drives.push_back(drive(11, 3, "SATA", "SSD", k480G, kPdOnline, "BRISKEL", "BK-Q480 SSD", "B2R1", "BK48Q2207761"));
    c.drives.push_back(drive(12, 4, "SATA", "SSD", k480G, kPdOnline, "BRISKEL", "BK-Q480 SSD", "B2R1", "BK48Q2207762"));
    c.drives.push_back(drive(13, 5, "SAS", "HDD", k600G, kPdHotSpare, "TOLVARA", "TV6K600S12", "TA04", "TV6K0A1004"));
    c.drives.push_back(
        drive(14, 6, "SATA", "HDD", k2T, kPdUnconfiguredGood, "BRISKEL", "BK-H2000 7K2", "H310", "BKH2T0913550"));
    c.drives.push_back(
        drive(15, 7, "SATA", "HDD", k1T, kPdUnconfiguredGood, "BRISKEL", "BK-H1000 7K2", "H310", "BKH1T0913601"));

    SimArray a0;
    a0.ref = 0;
    // A drive's position in this list is its row in the array.
    a0.drives = {8, 9, 10};
    SimArray a1;
    a1.ref = 1;
    a1.drives = {11, 12};
    c.arrays = {a0, a1};

    SimLogicalDrive l0;
    l0.targetId = 0;
    l0.seqNum = 2;
    l0.name = "data";
    l0.raidLevel = 5;
    l0.rlq = 3;
    l0.stripeSize = 7;
    l0.spans = {SimSpan{0, 0, 0}};
    l0.defaultCachePolicy = 0x05;
    l0.currentCachePolicy = 0x05;
    SimLogicalDrive l1;
    l1.targetId = 1;
    l1.seqNum = 2;
    l1.name = "system";
    l1.raidLevel = 1;
    l1.stripeSize = 7;
    // The leading 1 is the reference of the array `a1`.
    l1.spans = {SimSpan{1, 0, 0}};
    l1.defaultCachePolicy = 0x01;
    l1.currentCachePolicy = 0x01;
    c.logicalDrives = {l0, l1};

    // With `arrays` left empty the spare is global. As a hard disk it can replace a member of
    // array 0, but not an SSD of array 1.
    SimSpare s;
    s.deviceId = 13;
    c.spares = {s};
    c.fixSizes();

    // The log of the machine's start: the clock was set a minute after it.
    auto event = [](std::uint32_t seq, std::uint32_t time, std::uint32_t code, std::uint16_t locale,
                    const SimEventArgs& args, const char* text) {
        SimEvent e;
        e.seqNum = seq;
        e.timeStamp = time;
        e.code = code;
        e.locale = locale;
        e.eventClass = kEvtInfo;
        e.args = args;
        e.text = text;
        return e;
    };
    // Stamps with top byte 0xFF count seconds since the controller started (3, 9 and 30 here); the
    // last event carries the clock time, equal to `fwTime`. The texts are fixed strings: 0d, e0xfc
    // and s5 repeat drive 13, enclosure 252 and slot 5, so they must be edited along with the
    // drive.
    c.family<SimEventLog>().events = {
        event(1, 0xFF000003u, 0x0001, kLocaleController, SimEventArgs::none(), "Firmware initialization started"),
        event(2, 0xFF000009u, 0x0044, kLocaleBattery, SimEventArgs::none(), "Battery Present"),
        event(3, 0xFF00001Eu, kEvtCodePdStateChange, kLocalePd,
              SimEventArgs::pdState(c, *c.findDrive(13), kPdUnconfiguredGood, kPdHotSpare),
              "State change on PD 0d(e0xfc/s5) from UNCONFIGURED_GOOD(0) to HOT SPARE(2)"),
        event(4, 851385600u, 0x0015, kLocaleController, SimEventArgs::time(851385600u, 60),
              "Time established as 12/24/26  0:00:00"),
    };
    // This copies the controller, so later changes to `c` would not reach the machine.
    m.controllers.push_back(c);
    return m;
}

}  // namespace tarnsim
