/*
 * Turns a simulated controller's state into the binary records that a management client reads:
 * controller, drive, logical drive, enclosure and configuration data. The usual path is to zero a
 * fixed-layout record, copy fields and derived values from the SimController into it, and return
 * its raw bytes; a device or target id that is not found gives empty bytes or a zero operations
 * word. Larger records are assembled from smaller ones, so ctrlInfo() embeds ctrlProp(), and
 * pdInfo() embeds the inquiry, progress and allowed-operations results. The state shared between
 * calls is three registries of fill functions, which must be filled by constructing the part
 * objects before a record that should show their additions is rendered.
 */
#include "SimRenderer.h"

#include "SimFieldTable.h"
#include "SimLdFeatures.h"
#include "SimPatrolRead.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "_CV_CONFIG_DATA.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_ENCL_LIST.h"
#include "_CV_ENV_DATA.h"
#include "_CV_LD_INFO.h"
#include "_CV_LD_LIST.h"
#include "_CV_LD_PROGRESS.h"
#include "_CV_LD_TARGETID_LIST.h"
#include "_CV_MFC_FEATURES.h"
#include "_CV_MFC_MFG.h"
#include "_CV_MFC_PCI.h"
#include "_CV_MFC_MFG_2.h"
#include "_CV_PD_INFO.h"
#include "_CV_PD_LIST.h"
#include "_CV_PD_PROGRESS.h"

namespace tarnsim {

namespace {

// Copies the object representation as it stands, padding included, so callers zero the record
// before filling it; otherwise stray stack bytes would reach the reply. T must be trivially
// copyable for memcpy to be valid.
template <typename T>
Bytes toBytes(const T& rec) {
    Bytes b(sizeof(T));
    std::memcpy(b.data(), &rec, sizeof(T));
    return b;
}

// N comes from the array itself, so the bound cannot drift from the record's layout. At most N - 1
// characters are copied and the rest stays zero, so the field is always terminated: "BIOS" in an
// 8-byte field becomes four letters and four zeros, and a longer string is cut.
template <std::size_t N>
void text(char (&dst)[N], const std::string& s) {
    std::memset(dst, 0, N);
    std::memcpy(dst, s.data(), std::min(s.size(), N - 1));
}

// Space-padded text (SCSI inquiry fields).
void padded(std::uint8_t* dst, std::size_t n, const std::string& s) {
    // No terminator is written, and a string longer than n is cut. "ATA" in an 8-byte field
    // becomes the three letters followed by five spaces.
    std::memset(dst, ' ', n);
    std::copy_n(s.data(), std::min(s.size(), n), dst);
}

// b must be below 32, because a wider shift of a 32-bit value is undefined.
constexpr std::uint32_t bit(unsigned b) { return 1u << b; }

// Packs both limits into one word: the minimum in the low four bits, the maximum from bit 4 up.
// pdsFor(3, 32) gives 0x0203, and pdsFor(4, 256) gives 0x1004. The minimum must stay below 16 and
// the maximum below 4096, or bits are lost.
std::uint16_t pdsFor(unsigned minimum, unsigned maximum) {
    return static_cast<std::uint16_t>((minimum & 0x0Fu) | (maximum << 4));
}

// The SCSI peripheral device type of an enclosure services device. It appears in the inquiry data,
// the drive list and the drive information of an enclosure, which have to agree.
constexpr std::uint8_t kEnclosureDevType = 0x0D;

// The families' parts of the controller information, by name, so that
// they fill the record in the same order whatever order they registered in.
std::map<std::string, SimRenderer::CtrlInfoPart::Fill>& ctrlInfoParts() {
    // A function-local static is made on the first call, so a part object built during the static
    // initialisation of another translation unit finds the map ready. A namespace-scope map would
    // depend on the order in which the units are initialised.
    static std::map<std::string, SimRenderer::CtrlInfoPart::Fill> parts;
    return parts;
}

std::map<std::string, SimRenderer::CtrlPropPart::Fill>& ctrlPropParts() {
    static std::map<std::string, SimRenderer::CtrlPropPart::Fill> parts;
    return parts;
}

}  // namespace

// emplace() keeps the entry that is already there, so a second part registered under the same name
// is ignored without notice. Names must be unique within a registry.
SimRenderer::CtrlInfoPart::CtrlInfoPart(const char* name, Fill fill) { ctrlInfoParts().emplace(name, fill); }

namespace {
// Holds a pair per name, one function for drives and one for logical drives. Either may be null
// when a family has nothing to add for that kind; the callers test before they call.
std::map<std::string, std::pair<SimRenderer::AllowedOpsPart::PdFill, SimRenderer::AllowedOpsPart::LdFill>>&
allowedOpsParts() {
    static std::map<std::string, std::pair<SimRenderer::AllowedOpsPart::PdFill, SimRenderer::AllowedOpsPart::LdFill>>
        parts;
    return parts;
}
}  // namespace

SimRenderer::AllowedOpsPart::AllowedOpsPart(const char* name, PdFill pd, LdFill ld) {
    allowedOpsParts().emplace(name, std::make_pair(pd, ld));
}

SimRenderer::CtrlPropPart::CtrlPropPart(const char* name, Fill fill) { ctrlPropParts().emplace(name, fill); }

// Builds the properties in two layers: first the values that the state holds by field name, placed
// by the field table, then the registered parts, which see the result and can override it.
Bytes SimRenderer::ctrlProp(const SimController& c) {
    const SimFieldTable& t = SimFieldTable::ctrlProp();
    // The table and the struct may differ in length, so the buffer takes the larger of the two:
    // both apply() and the struct copies below stay within it. The resize at the end cuts the
    // reply back to the table's size.
    Bytes b(std::max(t.size(), sizeof(_CV_CTRL_PROP)), 0);
    t.apply(c.properties, b.data());
    // The parts work on a real struct rather than on a cast of the byte buffer, which avoids
    // alignment and aliasing trouble. The copy back is what makes their changes count, so it has
    // to follow the loop.
    _CV_CTRL_PROP p;
    std::memcpy(&p, b.data(), sizeof p);
    for (const auto& part : ctrlPropParts()) part.second(c, p);
    std::memcpy(b.data(), &p, sizeof p);
    b.resize(t.size());
    return b;
}

// Fills the record in layers of rising priority: values set here, then the registered parts, then
// the fields the state sets by name. A later layer overwrites an earlier one, so moving a step
// changes which value wins.
Bytes SimRenderer::ctrlInfo(const SimController& c) {
    _CV_CTRL_INFO i;
    std::memset(&i, 0, sizeof i);
    i.vendorId = c.vendorId;
    i.devId = c.deviceId;
    i.subVendorId = c.subVendorId;
    i.subDevId = c.subDeviceId;
    i.ctrlId = static_cast<std::uint16_t>(c.libId);
    i.chipRevision[0] = 'B';
    i.chipRevision[1] = '1';
    i.hostInterface = static_cast<std::uint8_t>(bit(_CV_CTRL_INFO::PCIE));
    i.maxPciLinkSpeed = c.maxPciLinkSpeed;
    i.pciLinkSpeed = c.pciLinkSpeed;
    i.hostPortCount = 0;
    i.deviceInterface = static_cast<std::uint8_t>(bit(_CV_CTRL_INFO::SAS_3G) | bit(_CV_CTRL_INFO::SATA_1_5G) |
                                                  bit(_CV_CTRL_INFO::SATA_3G) | bit(_CV_CTRL_INFO::SAS_6G));
    i.devicePortCount = c.ports;
    // Port addresses run on from the controller's own address. With 12 ports, this loop fills
    // entries 0 to 7 with sasAddr to sasAddr + 7, and the next one puts sasAddr + 8 to sasAddr +
    // 11 in entries 0 to 3 of the second list.
    for (unsigned p = 0; p < 8 && p < c.ports; ++p) i.devicePortAddr[p] = c.sasAddr + p;
    // Ports 8 to 15 of a controller with more than 8 have their own list.
    for (unsigned p = 8; p < 16 && p < c.ports; ++p) i.deviceInterfacePortAddr2[p - 8] = c.sasAddr + p;
    // Must match the number of imageComponent entries filled below; a new component needs both.
    i.imageComponentCount = 3;
    text(i.imageComponent[0].name, "APP");
    text(i.imageComponent[0].version, c.firmwareVersion);
    text(i.imageComponent[0].buildDate, c.firmwareBuildDate);
    text(i.imageComponent[0].buildTime, c.firmwareBuildTime);
    text(i.imageComponent[1].name, "BIOS");
    text(i.imageComponent[1].version, c.biosVersion);
    text(i.imageComponent[1].buildDate, c.firmwareBuildDate);
    text(i.imageComponent[1].buildTime, c.firmwareBuildTime);
    text(i.imageComponent[2].name, "BTBL");
    text(i.imageComponent[2].version, c.bootBlockVersion);
    text(i.imageComponent[2].buildDate, c.firmwareBuildDate);
    text(i.imageComponent[2].buildTime, c.firmwareBuildTime);
    i.maxArms = 32;
    i.maxSpans = 8;
    i.maxArrays = 128;
    i.maxLDs = 64;
    text(i.productName, c.productName);
    text(i.serialNo, c.serialNo);
    i.hwPresent = bit(_CV_CTRL_INFO::hwNvram) | bit(_CV_CTRL_INFO::hwMemory) | bit(_CV_CTRL_INFO::hwFlash) |
                  bit(_CV_CTRL_INFO::hwTempSensorROC);
    i.currentFwTime = c.clockNow();
    i.maxConcurrentCmds = 1008;
    i.maxSGECount = 60;
    i.maxRequestSize = 2048;

    std::uint16_t degraded = 0, offline = 0;
    // State 0 counts as offline and 3 as optimal; whatever lies between counts as degraded. Drives
    // in states 0, 1, 2 and 3 would give one offline and two degraded. ldAllowedOps() uses the
    // same value 3 for optimal.
    for (const auto& l : c.logicalDrives) {
        std::uint8_t st = c.ldState(l);
        if (st == 0)
            ++offline;
        else if (st != 3)
            ++degraded;
    }
    std::uint16_t disks = 0, failed = 0, predFail = 0;
    for (const auto& d : c.drives) {
        ++disks;
        // An unconfigured bad drive counts as failed too. The predictive failure count below is
        // independent, so one drive can add to both.
        if (d.fwState == kPdFailed || d.fwState == kPdUnconfiguredBad) ++failed;
        if (d.predFailures) ++predFail;
    }
    i.ldPresentCount = static_cast<std::uint16_t>(c.logicalDrives.size());
    i.ldDegradedCount = degraded;
    i.ldOfflineCount = offline;
    // Enclosures are physical devices here, as they are in pdList(), while the disk count leaves
    // them out. With 24 drives and 2 enclosures, the present count is 26 and the disk count 24.
    i.pdPresentCount = static_cast<std::uint16_t>(c.drives.size() + c.enclosures.size());
    i.pdDiskPresentCount = disks;
    i.pdDiskPredFailureCount = predFail;
    i.pdDiskFailedCount = failed;
    i.nvramSize = c.nvramKb;
    i.memorySize = c.memoryMb;
    i.flashSize = c.flashMb;
    i.maxHANodes = 0;
    i.maxStripsPerIo = 42;
    i.raidLevels = bit(_CV_CTRL_INFO::raidLevel_0) | bit(_CV_CTRL_INFO::raidLevel_1) | bit(_CV_CTRL_INFO::raidLevel_5) |
                   bit(_CV_CTRL_INFO::raidLevel_6) | bit(_CV_CTRL_INFO::raidLevel_10) |
                   bit(_CV_CTRL_INFO::raidLevel_50) | bit(_CV_CTRL_INFO::raidLevel_60);
    // The state's extra bits are ORed in, so they can add a capability but not take away one
    // listed here. Clearing one takes a part, or the whole field set by name at the end.
    i.adapterOperations = c.extraAdapterOperations | bit(_CV_CTRL_INFO::rbldRate) | bit(_CV_CTRL_INFO::ccRate) |
                          bit(_CV_CTRL_INFO::bgiRate) | bit(_CV_CTRL_INFO::reconRate) | bit(_CV_CTRL_INFO::patrolRate) |
                          bit(_CV_CTRL_INFO::alarmControl) | bit(_CV_CTRL_INFO::spanningAllowed) |
                          bit(_CV_CTRL_INFO::dedicatedHotSpares) | bit(_CV_CTRL_INFO::revertibleHotSpares) |
                          bit(_CV_CTRL_INFO::foreignConfigImport) | bit(_CV_CTRL_INFO::selfDiagnostic) |
                          bit(_CV_CTRL_INFO::globalHotSpares) | bit(_CV_CTRL_INFO::supportEnhForeignImport) |
                          bit(_CV_CTRL_INFO::supportEnclEnumeration) | bit(_CV_CTRL_INFO::supportAllowedOps) |
                          bit(_CV_CTRL_INFO::abortCCOnError);
    i.ldOperations = bit(_CV_CTRL_INFO::readPolicy) | bit(_CV_CTRL_INFO::writePolicy) | bit(_CV_CTRL_INFO::ioPolicy) |
                     bit(_CV_CTRL_INFO::accessPolicy) | bit(_CV_CTRL_INFO::diskCachePolicy) |
                     bit(_CV_CTRL_INFO::reconstruction);
    // Both limits are powers of two of 512-byte sectors: 2^4 * 512 is 8192 bytes, and 2^11 * 512
    // is 1048576 bytes.
    i.stripeSizeOptionsMin = 4;   // 8 KiB
    i.stripeSizeOptionsMax = 11;  // 1 MiB
    i.pdOperations = bit(_CV_CTRL_INFO::forceOnline) | bit(_CV_CTRL_INFO::forceOffline) |
                     bit(_CV_CTRL_INFO::forceRebuild) | bit(_CV_CTRL_INFO::supportTemperature);
    i.pdMixSupport = bit(_CV_CTRL_INFO::ctrlSupportsSAS) | bit(_CV_CTRL_INFO::ctrlSupportsSATA) |
                     bit(_CV_CTRL_INFO::allowMixInEnclosure);
    i.eccBucketCount = 0;
    i.adapterStatus = static_cast<std::uint16_t>(bit(_CV_CTRL_INFO::supportPdFwDownload));
    i.cvAPIVersion = c.apiVersion;
    i.cvAPIFwdCompatibility = c.apiFwdCompatibility;
    i.cvAPIBkwdCompatibility = c.apiBkwdCompatibility;
    Bytes prop = ctrlProp(c);
    // Embeds the same bytes that a query for the properties alone returns, so the two answers
    // agree. ctrlProp() must return at least sizeof i.properties bytes for this copy to stay in
    // bounds.
    std::memcpy(&i.properties, prop.data(), sizeof i.properties);
    text(i.packageVersion, c.packageVersion);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid0] = pdsFor(1, 32);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid1] = pdsFor(2, 32);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid5] = pdsFor(3, 32);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid1E] = pdsFor(3, 32);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid6] = pdsFor(3, 32);
    // A spanned level counts the drives of all its spans: 2 to 8 spans of
    // up to 32 drives, at least 2 per span of a RAID 10, 3 of a RAID 50 or
    // 60.
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid10] = pdsFor(2 * 2, 8 * 32);
    // Gives a minimum of 6 and a maximum of 256, packed as 0x1006.
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid50] = pdsFor(2 * 3, 8 * 32);
    i.pdsForRaidLevels[_CV_CTRL_INFO::pdsRaid60] = pdsFor(2 * 3, 8 * 32);
    i.maxPds = 240;
    i.maxDedHSPs = 16;
    i.maxGlobalHSPs = 16;
    i.ddfSize = 64;
    i.maxLdsPerArray = 16;
    i.partitionsInDDF = 1;
    i.maxTargetId = 63;
    i.cacheMemorySize = c.memoryMb;
    i.adapterOperations2 = bit(_CV_CTRL_INFO::supportSuspendResumeBGops) | c.extraAdapterOperations2;
    // These two lines add to words that were assigned further up, so they have to stay below those
    // assignments, which would otherwise wipe the extra bits.
    i.ldOperations |= c.extraLdOperations;
    i.pdOperations |= c.extraPdOperations;
    i.temperatureROC = c.temperature;
    i.temperatureCtrl = 0;
    i.maxConfigurablePds = 240;
    // What the families add (hardware, capabilities), then what the state
    // sets.
    for (const auto& part : ctrlInfoParts()) part.second(c, i);
    // The field table works on raw bytes, so the struct is flattened first. As this is the last
    // step, a field named in the state's ctrlInfo replaces whatever the code above and the parts
    // put there.
    Bytes b = toBytes(i);
    SimFieldTable::ctrlInfo().apply(c.ctrlInfo, b.data());
    return b;
}

Bytes SimRenderer::mfcFeatures(const SimController& c) {
    _CV_MFC_FEATURES f;
    std::memset(&f, 0, sizeof f);
    f.oem = c.oem;
    f.clusterDisable = c.clusterDisable;
    f.sasDisable = c.sasDisable;
    f.maxDisks = c.maxDisks;
    f.raid6Enable = c.raid6Enable;
    f.wideCacheDisable = c.wideCacheDisable;
    f.raid5Disable = c.raid5Disable;
    f.sscSupported = c.sscSupported;
    return toBytes(f);
}

namespace {
// "YYYY-MM-DD" as a manufacturing date word; 0 when empty or malformed.
std::uint16_t mfcDate(const std::string& s) {
    unsigned y = 0, m = 0, d = 0;
    // The length test comes first because sscanf alone would accept shorter forms: "2014-1-5" has
    // three numbers but only 8 characters, and gives 0. The result must be 3, so text without all
    // three numbers gives 0 as well.
    if (s.size() != 10 || std::sscanf(s.c_str(), "%4u-%2u-%2u", &y, &m, &d) != 3) return 0;
    // The date word takes a two-digit year, so 2014 is passed as 14 and the century is dropped.
    return _CV_MFC_MFG::date(y % 100, m, d);
}
}  // namespace

Bytes SimRenderer::mfcMfg(const SimController& c) {
    _CV_MFC_MFG m;
    std::memset(&m, 0, sizeof m);
    m.mfgDate = mfcDate(c.mfgDate);
    // One controller, one serial number: the manufacturing record shows the
    // controller's unless the state gives the board one of its own.
    text(m.sn, c.boardSerial.empty() ? c.serialNo : c.boardSerial);
    m.reworkDate = mfcDate(c.reworkDate);
    text(m.rev, c.boardRevision);
    return toBytes(m);
}

Bytes SimRenderer::mfcPci(const SimController& c) {
    _CV_MFC_PCI p;
    std::memset(&p, 0, sizeof p);
    p.subVendorId = c.subVendorId;
    p.subDeviceId = c.subDeviceId;
    p.vendorId = c.vendorId;
    p.deviceId = c.deviceId;
    return toBytes(p);
}

Bytes SimRenderer::mfcMfg2(const SimController& c) {
    _CV_MFC_MFG_2 m;
    std::memset(&m, 0, sizeof m);
    // Eight characters, not NUL-terminated when all are used.
    std::memcpy(m.batteryFRU, c.batteryFru.data(), std::min<std::size_t>(c.batteryFru.size(), sizeof m.batteryFRU));
    return toBytes(m);
}

// Packs the texts one after another, each ended by a NUL, with an empty text closing the list. The
// NULs are not written: they are the zeros the memset left, which is why the record must be
// cleared first.
Bytes SimRenderer::envData(const SimController& c) {
    _CV_ENV_DATA e;
    std::memset(&e, 0, sizeof e);
    std::size_t at = 0;
    for (const auto& t : c.environment) {
        // Stops at the first text that does not fit, and drops the ones after it even if they are
        // shorter, so the list stays a prefix of the state's.
        if (at + t.size() + 2 > sizeof e.data) break;  // room for the text, its NUL and the final empty text
        std::memcpy(e.data + at, t.data(), t.size());
        at += t.size() + 1;
    }
    // Counts the closing empty text. Two texts of 3 characters take 4 bytes each, so at is 8 and
    // the size is 9; with no texts at all, the size is 1.
    e.size = static_cast<std::uint32_t>(at + 1);
    return toBytes(e);
}

// Combines independent membership flags with an interface code in one word, so a drive can be, for
// example, both in an array and foreign.
std::uint16_t SimRenderer::pdType(const SimController& c, const SimDrive& d) {
    std::uint16_t t = 0;
    if (c.driveInArray(d.deviceId)) t |= _CV_PD_INFO::kInVD;
    if (const SimSpare* s = c.findSpare(d.deviceId)) {
        t |= _CV_PD_INFO::kIsSpare;
        // A spare with no arrays of its own serves all of them and is global; one that lists
        // arrays is dedicated. config() draws the same line when it sets the dedicated bit.
        if (s->arrays.empty()) t |= _CV_PD_INFO::kIsGlobalSpare;
    }
    if (d.foreign) t |= _CV_PD_INFO::kIsForeign;
    // The interface code is 3 for SATA and 2 otherwise, shifted above the flags. pdInfo() writes
    // the same two codes unshifted into interfaceType.
    t = static_cast<std::uint16_t>(t | ((d.isSata() ? 3u : 2u) << _CV_PD_INFO::kIntfShift));
    return t;
}

bool SimRenderer::moreThan8Phys(const SimController& c) {
    // Only the state sets the bit: its added capability bits, or the whole
    // word set as a field of the controller information (which wins, as
    // it does when the record is made). Read from there rather than by
    // making the record, which every drive's information would repeat.
    std::uint64_t ops = c.extraAdapterOperations;
    // A word set by name replaces the extra bits rather than adding to them, so the answer is
    // false if that word lacks the bit, even when extraAdapterOperations has it. A CtrlInfoPart
    // must not change this bit: it would not be seen here, and the port bytes would no longer
    // match what the controller reports.
    const auto set = c.ctrlInfo.find("adapterOperations");
    if (set != c.ctrlInfo.end()) ops = set->second;
    return ((ops >> _CV_CTRL_INFO::supportMoreThan8Phys) & 1u) != 0;
}

// The byte has two layouts, and the controller's capability bit tells the client which one
// applies. Without it, the byte is a bitmap of eight ports: port 3 gives 0x08. With it, the low
// half holds the first port number and the high half the second: ports 9 and 10 give 0xA9. A drive
// with no second address has 0 in the high half.
std::uint8_t SimRenderer::connectedPorts(bool moreThan8Phys, const SimDrive& d) {
    if (!moreThan8Phys) return static_cast<std::uint8_t>(1u << (d.port & 7u));
    const unsigned second = d.sasAddr2 != 0 ? d.port2 & 0x0Fu : 0u;
    return static_cast<std::uint8_t>((d.port & 0x0Fu) | second << 4);
}

// Lists drives and enclosures together in order of device id. With systemOnly set, only drives in
// the JBOD state are listed, and no enclosures.
Bytes SimRenderer::pdList(const SimController& c, bool systemOnly) {
    // Keeps the sort key beside the finished address record, so the sort needs no field from the
    // packed struct.
    struct Entry {
        std::uint16_t id;
        _CV_PD_ADDRESS a;
    };
    std::vector<Entry> entries;
    // Worked out once, as the answer belongs to the controller and not to a drive.
    const bool morePhys = moreThan8Phys(c);
    for (const auto& d : c.drives) {
        if (systemOnly && d.fwState != kPdJbod) continue;
        _CV_PD_ADDRESS a;
        std::memset(&a, 0, sizeof a);
        a.deviceId = d.deviceId;
        a.enclDeviceId = d.enclDeviceId;
        const SimEnclosure* e = c.findEnclosure(d.enclDeviceId);
        // A drive whose enclosure is not found is reported with index 0, the same value a drive in
        // an enclosure of index 0 gets.
        a.enclIndex = e ? e->index : 0;
        a.slotNumber = d.slot;
        a.scsiDevType = d.scsiType;
        a.connectedPortBitmap = connectedPorts(morePhys, d);
        a.sasAddr[0] = d.sasAddr;
        a.sasAddr[1] = d.sasAddr2;
        entries.push_back({d.deviceId, a});
    }
    if (!systemOnly) {
        for (const auto& e : c.enclosures) {
            _CV_PD_ADDRESS a;
            std::memset(&a, 0, sizeof a);
            a.deviceId = e.deviceId;
            // An enclosure names itself as its own enclosure.
            a.enclDeviceId = e.deviceId;
            a.enclIndex = e.position;
            a.slotNumber = e.connector;
            a.scsiDevType = kEnclosureDevType;
            a.connectedPortBitmap = 1;
            // Enclosures have addresses derived from the controller's, starting 0x80 above it,
            // beyond the offsets 0 to 15 that ctrlInfo() gives to ports. pdInfo() repeats this
            // formula, and the two must stay the same for a client to match the list with the
            // details.
            a.sasAddr[0] = c.sasAddr + 0x80 + e.index;
            entries.push_back({e.deviceId, a});
        }
    }
    // Stable, so if a drive and an enclosure share an id, the drive stays first, as it was added
    // first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.id < y.id; });
    const std::uint32_t n = static_cast<std::uint32_t>(entries.size());
    // The reply is sized to the exact number of entries and written in place through the cast
    // pointer. Since l points into out, out must not be resized after this.
    Bytes out(_CV_PD_LIST::fullLength(n));
    _CV_PD_LIST* l = reinterpret_cast<_CV_PD_LIST*>(out.data());
    l->size = static_cast<std::uint32_t>(out.size());
    l->count = n;
    for (std::uint32_t k = 0; k < n; ++k) std::memcpy(l->entry(k), &entries[k].a, sizeof(_CV_PD_ADDRESS));
    return out;
}

// Looks for a drive first and then for an enclosure. Empty bytes mean that neither has the id, and
// pdInfo() relies on that as its test of existence.
Bytes SimRenderer::inquiry(const SimController& c, std::uint16_t deviceId) {
    Bytes q(96, 0);
    std::string vendor, product, revision, serial;
    std::uint8_t devType = 0;
    if (const SimDrive* d = c.findDrive(deviceId)) {
        // A SATA drive behind the controller reports the translation layer's
        // vendor text, as SAT requires.
        vendor = d->isSata() ? "ATA" : d->vendor;
        product = d->product;
        revision = d->revision;
        serial = d->serial;
    } else if (const SimEnclosure* e = c.findEnclosure(deviceId)) {
        vendor = e->vendor;
        product = e->product;
        revision = e->revision;
        serial = e->serial;
        devType = kEnclosureDevType;
    } else {
        return Bytes();
    }
    q[0] = devType;
    q[2] = 0x06;  // SPC-4
    q[3] = 0x02;
    q[4] = 91;  // additional length: 96 bytes in all
    q[7] = 0x02;
    // The fields lie back to back: vendor in bytes 8 to 15, product in 16 to 31, revision in 32 to
    // 35 and serial number in 36 to 55. padded() cuts longer text, so no field runs into the next.
    padded(&q[8], 8, vendor);
    padded(&q[16], 16, product);
    padded(&q[32], 4, revision);
    padded(&q[36], 20, serial);
    return q;
}

// Starts with what drives and enclosures share, then fills the rest in separate branches. Fields
// that a branch does not set stay zero, or keep the defaults given before it.
Bytes SimRenderer::pdInfo(const SimController& c, std::uint16_t deviceId) {
    _CV_PD_INFO p;
    std::memset(&p, 0, sizeof p);
    Bytes q = inquiry(c, deviceId);
    if (q.empty()) return Bytes();
    // Copies as much as the record's field holds, which must not exceed the 96 bytes that
    // inquiry() makes.
    std::memcpy(p.inquiryData, q.data(), sizeof p.inquiryData);
    p.ref.deviceId = deviceId;
    // 0xFFFF is the default for both partner ids because 0 could be a real device id. The lines
    // below replace the one that suits the kind of device found.
    p.copyBackPartnerId = 0xFFFF;
    p.enclPartnerDeviceId = 0xFFFF;
    if (const SimDrive* d = c.findDrive(deviceId)) p.copyBackPartnerId = d->copyBackSource;
    if (const SimEnclosure* e = c.findEnclosure(deviceId)) p.enclPartnerDeviceId = e->partner;
    p.connectorIndex[0] = 255;
    p.connectorIndex[1] = 255;
    if (const SimDrive* d = c.findDrive(deviceId)) {
        p.ref.seqNum = d->seqNum;
        // The first 128 bytes of the device identification page.
        Bytes page = identificationPage(*d);
        // Pads or cuts the page to the exact total of the two fields, so that the copies below
        // cannot read past its end. The page is 16 bytes long for a SATA drive and 44 for another,
        // and the rest becomes zeros.
        page.resize(sizeof p.vpdPage83 + sizeof p.vpdPage83Ext, 0);
        std::memcpy(p.vpdPage83, page.data(), sizeof p.vpdPage83);
        std::memcpy(p.vpdPage83Ext, page.data() + sizeof p.vpdPage83, sizeof p.vpdPage83Ext);
        p.scsiDevType = d->scsiType;
        // Uses the same helper as pdList(), so the list and the details show the same port byte
        // for a drive.
        p.connectedPortBitmap = connectedPorts(moreThan8Phys(c), *d);
        p.deviceSpeed = d->speed;
        p.mediaErrCount = d->mediaErrors;
        p.otherErrCount = d->otherErrors;
        p.predFailCount = d->predFailures;
        p.lastPredFailEventSeqNum = d->lastPredFailSeqNum;
        p.notSupported = d->notSupported ? 1 : 0;
        p.fwState = d->fwState;
        p.linkSpeed = d->linkSpeed;
        p.pdType = pdType(c, *d);
        p.pathCount = d->sasAddr2 != 0 ? 2 : 1;
        // The mask keeps just the two lowest bits of brokenPaths, so a larger value in the state
        // cannot set other flags in this byte.
        p.pathFlags =
            static_cast<std::uint8_t>((d->brokenPaths & 0x03u) | (d->widePort ? _CV_PD_INFO::kWidePortCapable : 0));
        p.sasAddr[0] = d->sasAddr;
        p.sasAddr[1] = d->sasAddr2;
        p.rawSize = d->rawBlocks;
        p.nonCoercedSize = d->nonCoerced();
        p.coercedSize = d->coerced();
        p.enclDeviceId = d->enclDeviceId;
        const SimEnclosure* e = c.findEnclosure(d->enclDeviceId);
        p.enclIndex = e ? e->index : 0;
        p.slotNumber = d->slot;
        p.powerState = d->powerState;
        Bytes prog = pdProgress(*d);
        // This copy replaces the whole progress block, so it must come before the locate bit and
        // the patrol read are added; after them, it would erase both.
        std::memcpy(&p.progInfo, prog.data(), sizeof p.progInfo);
        if (d->locating) p.progInfo.active |= _CV_PD_PROGRESS::kLocate;
        simPatrolReadProgress(c, *d, p.progInfo);
        p.enclPosition = e ? e->position : 0;
        Bytes ops = pdAllowedOps(c, deviceId);
        std::memcpy(&p.allowedOps, ops.data(), 4);
        p.security = d->security;
        p.mediaType = d->isSsd() ? 1 : 0;
        p.notCertified = d->notCertified ? 1 : 0;
        if (d->hasBridge()) {
            p.satBridgeExists = 1;
            padded(reinterpret_cast<std::uint8_t*>(p.bridgeVendor), sizeof p.bridgeVendor, d->bridgeVendor);
            padded(reinterpret_cast<std::uint8_t*>(p.bridgeProductIdentification), sizeof p.bridgeProductIdentification,
                   d->bridgeProduct);
            padded(reinterpret_cast<std::uint8_t*>(p.bridgeProductRevisionLevel), sizeof p.bridgeProductRevisionLevel,
                   d->bridgeRevision);
        }
        p.interfaceType = d->isSata() ? 3 : 2;
        p.temperature = d->temperature;
        p.emulatedBlockSize = d->emulatedBlockSize;
        p.userDataBlockSize = d->blockSize;
        p.properties = d->properties | (d->isSata() ? (1u << 5) : 0);  // NCQ on SATA drives
        unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        // All six numbers must be read, as in "2015-03-07 10:20:30". An empty or partial time
        // leaves the completion time zero instead of half filled.
        if (std::sscanf(d->shieldDiagTime.c_str(), "%u-%u-%u %u:%u:%u", &year, &month, &day, &hour, &minute, &second) ==
            6) {
            p.shieldDiagCompletionTime.year = static_cast<std::uint16_t>(year);
            p.shieldDiagCompletionTime.month = static_cast<std::uint8_t>(month);
            p.shieldDiagCompletionTime.day = static_cast<std::uint8_t>(day);
            p.shieldDiagCompletionTime.hour = static_cast<std::uint8_t>(hour);
            p.shieldDiagCompletionTime.minute = static_cast<std::uint8_t>(minute);
            p.shieldDiagCompletionTime.second = static_cast<std::uint8_t>(second);
        }
        p.shieldCounter = d->shieldCounter;
        p.linkSpeedOther = d->linkSpeedOther;
    } else {
        // The pointer is used without a test because inquiry() has already found the id, and this
        // branch is reached only when it is not a drive, so an enclosure must exist. The early
        // return above has to stay for that to hold.
        const SimEnclosure* e = c.findEnclosure(deviceId);
        p.ref.seqNum = 1;
        p.scsiDevType = kEnclosureDevType;
        p.connectedPortBitmap = 1;
        p.deviceSpeed = 3;
        p.linkSpeed = 3;
        p.pdType = static_cast<std::uint16_t>(2u << _CV_PD_INFO::kIntfShift);
        p.pathCount = 1;
        p.connectorIndex[0] = e->connector;
        // The same address that pdList() gives this enclosure.
        p.sasAddr[0] = c.sasAddr + 0x80 + e->index;
        p.enclDeviceId = deviceId;
        p.enclIndex = e->index;
        p.slotNumber = e->connector;
        p.enclPosition = e->position;
        p.interfaceType = 2;
        p.userDataBlockSize = 512;
    }
    return toBytes(p);
}

// Builds the page by appending designators after a 4-byte header, so its length depends on the
// drive: one designator for SATA, two for the others.
Bytes SimRenderer::identificationPage(const SimDrive& d) {
    // The last header byte is the length, left at zero until the designators are in place.
    Bytes page = {0x00, 0x83, 0x00, 0x00};
    // NAA designator (binary, type 3) of the SAS address.
    page.insert(page.end(), {0x01, 0x03, 0x00, 8});
    // Most significant byte first, as SCSI expects: k = 0 shifts by 56 and k = 7 by 0.
    for (int k = 0; k < 8; ++k) page.push_back(static_cast<std::uint8_t>(d.sasAddr >> (8 * (7 - k))));
    if (!d.isSata()) {
        // SCSI name string (UTF-8, type 8): "naa." and the address in hex,
        // zero-terminated and padded to a multiple of four.
        char name[24] = {};
        // "naa." and 16 hex digits make 20 characters, and the terminator makes 21; the 24-byte
        // array, zeroed beforehand, supplies the padding to a multiple of four.
        std::snprintf(name, sizeof name, "naa.%016llX", static_cast<unsigned long long>(d.sasAddr));
        page.insert(page.end(), {0x03, 0x08, 0x00, static_cast<std::uint8_t>(sizeof name)});
        page.insert(page.end(), name, name + sizeof name);
    }
    // The length leaves out the header: 16 - 4 = 12 for a SATA drive, 44 - 4 = 40 otherwise. Both
    // fit in one byte; a page that grew past 259 bytes would need the byte before it as well.
    page[3] = static_cast<std::uint8_t>(page.size() - 4);
    return page;
}

Bytes SimRenderer::bridgeVersionPage(const SimDrive& d) {
    Bytes page(158, 0);
    page[0] = 0x35;
    // The 158 bytes less the 4-byte header.
    page[3] = 154;
    // The three version texts fill the page exactly to its end: 126 + 12 = 138, 138 + 12 = 150 and
    // 150 + 8 = 158. Widening one means moving those after it and enlarging the page.
    padded(&page[126], 12, d.bridgeFwVersion);
    padded(&page[138], 12, d.bridgeBootLoader);
    padded(&page[150], 8, d.bridgeCfgVersion);
    return page;
}

// Builds a 32-bit mask of the operations a drive would accept now: first by its state, then by
// copybacks that involve it, and last by what the registered parts change. An id that is not a
// drive's, an enclosure's included, gives a zero word.
Bytes SimRenderer::pdAllowedOps(const SimController& c, std::uint16_t deviceId) {
    std::uint32_t w = bit(11);  // locate
    if (const SimDrive* d = c.findDrive(deviceId)) {
        switch (d->fwState) {
            case kPdUnconfiguredGood:
                // Leaves the switch with only locate set, so a drive prepared for removal is not
                // offered for use. The checks after the switch still apply to it.
                if (d->preparedForRemoval) break;
                w |= bit(3) | bit(5) | bit(12);     // makeBad, makeSpare, pdClear
                if (c.jbodSupported) w |= bit(18);  // makeSystem
                break;
            case kPdUnconfiguredBad:
                w |= bit(4);  // makeUnconfigured
                break;
            case kPdHotSpare:
                w |= bit(6);  // removeSpare
                break;
            case kPdOnline:
                w |= bit(1) | bit(2) | bit(8);  // makeOffline, makeFailed, markMissing
                break;
            case kPdOffline:
            case kPdFailed:
                w |= bit(0) | bit(9) | bit(4) | bit(8);  // makeOnline, startRebuild, makeUnconfigured, markMissing
                break;
            case kPdRebuild:
                w |= bit(10);
                // suspendRebuild or resumeRebuild, as the rebuild runs or is paused
                w |= std::find(d->paused.begin(), d->paused.end(), "rbld") != d->paused.end() ? bit(21) : bit(20);
                break;

            case kPdJbod:
                w |= bit(4);
                break;
            default:
                break;
        }
        if (d->fwDownloadNotAllowed) w |= bit(16);
        // A copyback runs on its destination and is named by either drive:
        // stopCopyBack, and suspendCopyback or resumeCopyback.
        for (const SimDrive& o : c.drives) {
            // Passes over a drive unless it runs a copyback and is either the drive asked about or
            // one copying from it. If drive 9 copies from drive 4, a query for either finds drive
            // 9 and sets the same bits. The address comparison needs findDrive() to return a
            // pointer into c.drives, not to a copy.
            if ((&o != d && o.copyBackSource != deviceId) || !o.operations.count("copyback")) continue;
            w |= bit(15);
            w |= std::find(o.paused.begin(), o.paused.end(), "copyback") != o.paused.end() ? bit(23) : bit(22);
        }
        // The parts run last and in order of name, so they see the finished word and each sees the
        // changes of those before it.
        for (const auto& part : allowedOpsParts())
            if (part.second.first) part.second.first(c, *d, w);
    } else {
        // Drops the locate bit that the word started with.
        w = 0;
    }
    Bytes b(4);
    std::memcpy(b.data(), &w, 4);
    return b;
}

// Gathers progress, elapsed time and pauses in three passes over three separate containers of the
// state. Operation names that are not listed here are ignored.
Bytes SimRenderer::ldProgress(const SimLogicalDrive& ld) {
    _CV_LD_PROGRESS p;
    std::memset(&p, 0, sizeof p);
    for (const auto& kv : ld.operations) {
        if (kv.first == "cc") {
            p.active |= _CV_LD_PROGRESS::kCc;
            p.cc.progress = kv.second;
        } else if (kv.first == "bgi") {
            p.active |= _CV_LD_PROGRESS::kBgi;
            p.bgi.progress = kv.second;
        } else if (kv.first == "fgi") {
            p.active |= _CV_LD_PROGRESS::kFgi;
            p.fgi.progress = kv.second;
        } else if (kv.first == "recon") {
            p.active |= _CV_LD_PROGRESS::kRecon;
            p.recon.progress = kv.second;
        } else if (kv.first == "erase") {
            // An erase shares the progress word of the consistency check.
            p.active |= _CV_LD_PROGRESS::kErase;
            // The active bit is what tells a client which of the two the shared word describes. If
            // both were present, the one visited later would leave its value there.
            p.cc.progress = kv.second;
        }
    }
    // Elapsed seconds are filled for a name found here whether or not operations lists it; the
    // active bits alone say what is running.
    for (const auto& kv : ld.operationSecs) {
        if (kv.first == "cc" || kv.first == "erase") p.cc.elapsedSecs = kv.second;
        if (kv.first == "bgi") p.bgi.elapsedSecs = kv.second;
        if (kv.first == "fgi") p.fgi.elapsedSecs = kv.second;
        if (kv.first == "recon") p.recon.elapsedSecs = kv.second;
    }
    for (const std::string& name : ld.paused) {
        if (name == "cc") p.pause |= _CV_LD_PROGRESS::kCc;
        if (name == "bgi") p.pause |= _CV_LD_PROGRESS::kBgi;
        if (name == "fgi") p.pause |= _CV_LD_PROGRESS::kFgi;
        if (name == "recon") p.pause |= _CV_LD_PROGRESS::kRecon;
        if (name == "erase") p.pause |= _CV_LD_PROGRESS::kErase;
    }
    return toBytes(p);
}

// Maps each known operation to its active bit and its progress word, then fills both in one common
// step. Because operations share words, the active bit is needed to know what a word describes.
Bytes SimRenderer::pdProgress(const SimDrive& d) {
    _CV_PD_PROGRESS p;
    std::memset(&p, 0, sizeof p);
    for (const auto& kv : d.operations) {
        // This local hides the bit() helper inside the loop, so bit(n) cannot be called here.
        std::uint32_t bit = 0;
        _CV_PROGRESS* word = nullptr;
        if (kv.first == "rbld") {
            bit = _CV_PD_PROGRESS::kRbld;
            word = &p.rbld;
        } else if (kv.first == "clear") {
            bit = _CV_PD_PROGRESS::kClear;
            word = &p.clear;
        } else if (kv.first == "erase") {
            // A secure erase shares the clear's word.
            bit = _CV_PD_PROGRESS::kErase;
            word = &p.clear;
        } else if (kv.first == "copyback") {
            // The record has no word of its own for a copyback: it shares
            // the rebuild's.
            bit = _CV_PD_PROGRESS::kCopyBack;
            word = &p.rbld;
        } else {
            // A name without a place in this record is skipped, which also guarantees that word is
            // not null below.
            continue;
        }
        p.active |= bit;
        word->progress = kv.second;
        const auto secs = d.operationSecs.find(kv.first);
        word->elapsedSecs = secs != d.operationSecs.end() ? secs->second : 0;
        // The pause bit is added only for an operation that is active, and active stays set, so a
        // paused operation shows in both masks.
        if (std::find(d.paused.begin(), d.paused.end(), kv.first) != d.paused.end()) p.pause |= bit;
    }
    return toBytes(p);
}

Bytes SimRenderer::ldList(const SimController& c) {
    _CV_LD_LIST l;
    std::memset(&l, 0, sizeof l);
    std::uint32_t n = 0;
    for (const auto& ld : c.logicalDrives) {
        // The record has a fixed number of entries, so logical drives past the 64th are left out,
        // and ldCount is the number actually copied.
        if (n == 64) break;
        l.ldList[n].ref.targetId = ld.targetId;
        l.ldList[n].ref.seqNum = ld.seqNum;
        l.ldList[n].state = c.ldState(ld);
        l.ldList[n].size = c.ldSize(ld);
        ++n;
    }
    l.ldCount = n;
    return toBytes(l);
}

namespace {
// Serves both ldInfo() and config(), so a logical drive reads the same in its own details and in
// the whole configuration. The caller's record is cleared here first, which makes the function fit
// for a struct on the stack or one inside a larger buffer.
void fillLdConfig(const SimController& c, const SimLogicalDrive& ld, _CV_LD_CONFIG& r) {
    std::memset(&r, 0, sizeof r);
    r.properties.ldRef.targetId = ld.targetId;
    r.properties.ldRef.seqNum = ld.seqNum;
    text(r.properties.name, ld.name);
    r.properties.defaultCachePolicy = ld.defaultCachePolicy;
    r.properties.accessPolicy = ld.accessPolicy;
    r.properties.diskCachePolicy = ld.diskCachePolicy;
    r.properties.currentCachePolicy = ld.currentCachePolicy;
    r.properties.noBGI = ld.noBgi;
    r.params.PRL = ld.raidLevel;
    r.params.RLQ = ld.rlq;
    r.params.SRL = ld.srl;
    r.params.stripeSize = ld.stripeSize;
    r.params.numDrives = c.drivesPerSpan(ld);
    r.params.spanDepth = static_cast<std::uint8_t>(ld.spans.size());
    r.params.state = c.ldState(ld);
    // A full initialisation that runs shows in the record (2); a fast one is
    // over at once.
    r.params.initState = ld.operations.count("fgi") != 0 ? 2 : 0;
    r.params.isConsistent = ld.consistent;
    r.params.encryptionType = ld.encryptionType;
    r.params.badBlocksExist = ld.badBlocks;
    r.properties.flags = ld.autoSnapshot ? _CV_LD_PROPERTIES::kAutoSnapshot : 0;
    r.properties.defaultPSPolicy = ld.defaultPSPolicy;
    r.properties.currentPSPolicy = ld.currentPSPolicy;
    r.params.isCachePinned = ld.cachePinned ? 1 : 0;
    r.params.snapshotEnabled = ld.snapshotEnabled ? 1 : 0;
    r.params.isSSCD = ld.sscd ? 1 : 0;
    r.params.powerSavingOptions = ld.powerSavingOptions;
    r.params.piType = ld.piType;
    // While the cache blocks the drive, the current policy shows 3 and the status 1, but the
    // configured policy in properties stays as it was, so the client can tell the two apart.
    r.params.currentAccessPolicy = ld.blockedByCache ? 3 : ld.accessPolicy;
    r.params.accessPolicyStatus = ld.blockedByCache ? 1 : 0;
    // The record holds at most 8 spans, the same limit that ctrlInfo() reports as maxSpans.
    for (std::size_t k = 0; k < ld.spans.size() && k < 8; ++k) {
        r.span[k].startBlock = ld.spans[k].startBlock;
        r.span[k].numBlocks = c.spanBlocks(ld.spans[k]);
        r.span[k].arrayRef = ld.spans[k].arrayRef;
        r.span[k].stateBits = 0;
    }
}
}  // namespace

// Returns empty bytes for an unknown target id. Otherwise it combines the shared configuration
// part with the size, progress, identifier and allowed operations of the one logical drive.
Bytes SimRenderer::ldInfo(const SimController& c, std::uint8_t targetId) {
    const SimLogicalDrive* ld = c.findLd(targetId);
    if (!ld) return Bytes();
    _CV_LD_INFO i;
    std::memset(&i, 0, sizeof i);
    fillLdConfig(c, *ld, i.ldConfig);
    i.size = c.ldSize(*ld);
    Bytes prog = ldProgress(*ld);
    std::memcpy(&i.progInfo, prog.data(), sizeof i.progInfo);
    i.reconstructActive = ld->operations.count("recon") ? 1 : 0;
    if (ld->repository) i.snapshotFlags |= _CV_LD_INFO::kSnapshotRepository;
    if (ld->autoSnapshot) i.snapshotFlags |= _CV_LD_INFO::kAutoSnapshotEnabled;
    i.clusterOwnerDeviceId = 0xFFFF;
    // Logical unit identifier: the controller's address and the target id.
    i.logicalVPDPage83[1] = 0x83;
    // The page length of 20 covers a 4-byte designator header and the 16-byte identifier, so the
    // whole page ends at byte 23.
    i.logicalVPDPage83[3] = 20;
    i.logicalVPDPage83[4] = 0x01;
    i.logicalVPDPage83[5] = 0x03;
    i.logicalVPDPage83[7] = 16;
    // The address takes bytes 8 to 15, most significant byte first; bytes 16 to 22 stay zero.
    for (int k = 0; k < 8; ++k) i.logicalVPDPage83[8 + k] = static_cast<std::uint8_t>(c.sasAddr >> (8 * (7 - k)));
    // The last byte of the identifier is the only one that differs between logical drives of the
    // same controller, so target ids must be unique for the identifiers to be.
    i.logicalVPDPage83[23] = ld->targetId;
    Bytes ops = ldAllowedOps(c, targetId);
    std::memcpy(&i.allowedOps, ops.data(), 4);
    return toBytes(i);
}

Bytes SimRenderer::targetIdList(const std::vector<std::uint8_t>& ids) {
    // The ids start at byte 11, after the size, the count and three more bytes. The reply is never
    // shorter than the record, so an empty list still has its full length with a count of 0, while
    // a long one grows to 11 + ids.size().
    Bytes reply(std::max<std::size_t>(sizeof(_CV_LD_TARGETID_LIST), 11 + ids.size()), 0);
    const std::uint32_t size = static_cast<std::uint32_t>(reply.size());
    const std::uint32_t count = static_cast<std::uint32_t>(ids.size());
    std::memcpy(reply.data(), &size, 4);
    std::memcpy(reply.data() + 4, &count, 4);
    std::copy(ids.begin(), ids.end(), reply.begin() + 11);
    return reply;
}

// Works like pdAllowedOps() for a logical drive, but starts from an empty word, so an unknown
// target id gives zero without a separate case.
Bytes SimRenderer::ldAllowedOps(const SimController& c, std::uint8_t targetId) {
    std::uint32_t w = 0;
    if (const SimLogicalDrive* ld = c.findLd(targetId)) {
        // running() only tells that the operation is listed. One that is listed can be paused too,
        // so the suspend bits below test both.
        const auto running = [ld](const char* name) { return ld->operations.count(name) != 0; };
        const auto paused = [ld](const char* name) {
            return std::find(ld->paused.begin(), ld->paused.end(), name) != ld->paused.end();
        };
        const bool optimal = c.ldState(*ld) == 3;
        w = bit(0) | bit(5) | bit(23);  // startFGI, deleteLD, forceDeleteLD
        // startCC: as the start itself is checked, a redundant optimal
        // logical drive with nothing running on it.
        if (ld->raidLevel != 0 && optimal && ld->operations.empty()) w |= bit(2);
        w |= bit(4);                      // startRecon
        if (running("fgi")) w |= bit(1);  // stopFGI
        if (running("cc")) w |= bit(3);   // stopCC
        // Snapshots and mirrors are features that a controller family may lack; their bits are
        // offered only where the family has them.
        const SimLdFeatures& lf = c.family<SimLdFeatures>();
        if (lf.snapshots) {
            // A repository holds snapshot data for others, so it is not offered snapshots of its
            // own.
            if (!ld->snapshotEnabled && !ld->repository) w |= bit(7) | bit(12);  // enableSnapshot, enableAutoSnapshot
            if (ld->snapshotEnabled) w |= bit(8) | bit(13);                      // disableSnapshot, disableAutoSnapshot
            if (!ld->pits.empty()) w |= bit(9) | bit(10);                        // rollbackPIT, createPITView
            if (!ld->views.empty()) w |= bit(11);                                // deleteView
        }
        if (c.sscSupported && !ld->sscd) w |= bit(14);  // SSCCacheable
        if (lf.mirrors) {
            if (ld->raidLevel == 1 && optimal && !ld->mirrorBroken) w |= bit(15);  // breakMirror
            if (ld->mirrorBroken) w |= bit(16);                                    // joinMirror
        }
        // One bit serves both operations, and so does the resume bit below. With a consistency
        // check paused and a background initialisation running, bits 17 and 18 are both set.
        if ((running("cc") && !paused("cc")) || (running("bgi") && !paused("bgi"))) w |= bit(17);
        if (paused("cc") || paused("bgi")) w |= bit(18);  // resumeCCBGI
        if (running("recon") && !paused("recon")) w |= bit(19);
        if (paused("recon")) w |= bit(20);  // resumeRecon
        if (ld->piType != 0) w |= bit(26);  // disablePI
        // As for drives, the parts come last and may change any bit set above.
        for (const auto& part : allowedOpsParts())
            if (part.second.second) part.second.second(c, *ld, w);
    }
    Bytes b(4);
    std::memcpy(b.data(), &w, 4);
    return b;
}

// Builds the variable-length configuration: a header, then the arrays, the logical drives and the
// spares, each with an entry count and entry size so that a client can step through them.
Bytes SimRenderer::config(const SimController& c) {
    const std::uint32_t na = static_cast<std::uint32_t>(c.arrays.size());
    const std::uint32_t nl = static_cast<std::uint32_t>(c.logicalDrives.size());
    const std::uint32_t ns = static_cast<std::uint32_t>(c.spares.size());
    const std::uint32_t len = _CV_CONFIG_DATA::packedLength(na, nl, ns);
    // A small configuration still gets a buffer of kMinLength zeroed bytes, but the size field
    // below holds the packed length, so the reply can be longer than its own size field says.
    Bytes out(std::max<std::uint32_t>(len, _CV_CONFIG_DATA::kMinLength), 0);
    _CV_CONFIG_DATA* cfg = reinterpret_cast<_CV_CONFIG_DATA*>(out.data());
    cfg->size = len;
    cfg->arrayCount = static_cast<std::uint16_t>(na);
    cfg->arraySize = _CV_CONFIG_DATA::kArraySize;
    cfg->logDrvCount = static_cast<std::uint16_t>(nl);
    cfg->logDrvSize = _CV_CONFIG_DATA::kLdSize;
    cfg->sparesCount = static_cast<std::uint16_t>(ns);
    cfg->sparesSize = _CV_CONFIG_DATA::kSpareSize;
    for (std::uint32_t k = 0; k < na; ++k) {
        const SimArray& a = c.arrays[k];
        _CV_ARRAY* r = cfg->arrayAt(k);
        r->size = c.arraySize(a);
        r->numDrives = static_cast<std::uint8_t>(a.drives.size());
        r->arrayRef = a.ref;
        // Members keep their position: entry m always describes drive m of the array, which is why
        // a missing drive is marked in place and not skipped.
        for (std::size_t m = 0; m < a.drives.size() && m < 32; ++m) {
            const SimDrive* d = c.findDrive(a.drives[m]);
            if (d) {
                r->pd[m].ref.deviceId = d->deviceId;
                r->pd[m].ref.seqNum = d->seqNum;
                r->pd[m].fwState = d->fwState;
                const SimEnclosure* e = c.findEnclosure(d->enclDeviceId);
                r->pd[m].pd = e ? e->index : 0;
                r->pd[m].slot = d->slot;
            } else {
                // A member whose drive is gone gets the id 0xFFFF and the offline state, so the
                // client sees a hole in the array. Leaving the zeros would look like a real drive
                // with id 0.
                r->pd[m].ref.deviceId = 0xFFFF;
                r->pd[m].fwState = kPdOffline;
            }
        }
    }
    for (std::uint32_t k = 0; k < nl; ++k) fillLdConfig(c, c.logicalDrives[k], *cfg->ldAt(k));
    for (std::uint32_t k = 0; k < ns; ++k) {
        const SimSpare& s = c.spares[k];
        _CV_SPARE* r = cfg->spareAt(k);
        r->ref.deviceId = s.deviceId;
        const SimDrive* d = c.findDrive(s.deviceId);
        // A spare whose drive is not found keeps its entry, with sequence number 0.
        r->ref.seqNum = d ? d->seqNum : 0;
        // Builds the type from independent bits. A global spare that is neither revertible nor
        // bound to its enclosure gives 0.
        r->spareType = static_cast<std::uint8_t>((s.arrays.empty() ? 0 : _CV_SPARE::kIsDedicated) |
                                                 (s.revertible ? _CV_SPARE::kIsRevertible : 0) |
                                                 (s.enclAffinity ? _CV_SPARE::kIsEnclAffinity : 0));
        r->arrayCount = static_cast<std::uint8_t>(s.arrays.size());
        // At most 16 array references are copied, the number this loop allows per spare.
        for (std::size_t m = 0; m < s.arrays.size() && m < 16; ++m) r->arrayRef[m] = s.arrays[m];
    }
    return out;
}

Bytes SimRenderer::enclList(const SimController& c) {
    _CV_ENCL_LIST l;
    std::memset(&l, 0, sizeof l);
    std::uint32_t n = 0;
    for (const auto& e : c.enclosures) {
        // At most 32 enclosures are reported; the count stored at the end is the number of entries
        // filled.
        if (n == 32) break;
        _CV_ENCL_INFO& r = l.encl[n++];
        r.deviceId = e.deviceId;
        r.index = e.index;
        r.slotCount = e.slots;
        r.psCount = e.powerSupplies;
        r.fanCount = e.fans;
        r.tempSensorCount = e.tempSensors;
        r.alarmCount = e.alarms;
        r.SIMCount = 1;
        r.type = e.type;
        r.isFault = e.fault ? 1 : 0;
        r.enclPosition = e.position;
        r.enclConnectorIndex = e.connector;
        std::uint8_t count = 0;
        // Searches all drives again for each enclosure and keeps the first 64 that name it.
        // pdCount is taken from the same counter, so it matches the ids stored.
        for (const auto& d : c.drives)
            if (d.enclDeviceId == e.deviceId && count < 64) r.pdId[count++] = d.deviceId;
        r.pdCount = count;
    }
    l.count = n;
    return toBytes(l);
}

// Builds the 256 words of ATA IDENTIFY DEVICE data and copies them out in the host's byte order.
// ATA defines the low byte first, so the bytes are right on a little-endian host.
Bytes SimRenderer::identify(const SimDrive& d) {
    std::uint16_t w[256];
    std::memset(w, 0, sizeof w);
    // ATA strings: two characters per word, the first in the high byte.
    auto ataText = [&](int first, int words, const std::string& s) {
        for (int k = 0; k < words; ++k) {
            // Reads past the end of the string become spaces, for an odd last character as well:
            // "ABC" over two words gives 0x4142 and 0x4320. The casts to unsigned below keep a
            // character above 0x7F from spreading its sign into the high byte.
            char a = static_cast<std::size_t>(2 * k) < s.size() ? s[2 * k] : ' ';
            char b = static_cast<std::size_t>(2 * k + 1) < s.size() ? s[2 * k + 1] : ' ';
            w[first + k] =
                static_cast<std::uint16_t>((static_cast<std::uint8_t>(a) << 8) | static_cast<std::uint8_t>(b));
        }
    };
    w[0] = 0x0040;
    w[1] = 16383;
    w[3] = 16;
    w[6] = 63;
    // Each word holds two characters, so the serial number has room for 20, the revision for 8 and
    // the model for 40. Longer text is cut.
    ataText(10, 10, d.serial);
    ataText(23, 4, d.revision);
    ataText(27, 20, d.vendor + " " + d.product);
    w[47] = 0x8010;
    w[49] = 0x0300;  // LBA and DMA
    w[53] = 0x0006;
    // Words 60 and 61 hold the 28-bit sector count, low word first, and a larger drive reports the
    // limit. 0x01234567 sectors give 0x4567 and 0x0123; 0x12345678 sectors give 0xFFFF and 0x0FFF,
    // which together are 0x0FFFFFFF.
    w[60] = static_cast<std::uint16_t>(d.rawBlocks > 0x0FFFFFFFull ? 0xFFFF : d.rawBlocks & 0xFFFF);
    w[61] = static_cast<std::uint16_t>(d.rawBlocks > 0x0FFFFFFFull ? 0x0FFF : (d.rawBlocks >> 16) & 0xFFFF);
    w[75] = 31;      // queue depth 32
    w[76] = 0x010E;  // SATA 1.5, 3.0 and 6.0 Gb/s, NCQ
    w[80] = 0x01F0;  // ATA8-ACS
    w[82] = 0x746B;
    w[83] = 0x7D09;  // 48-bit addressing
    w[84] = 0x6063;
    w[85] = 0x7469;
    w[86] = 0xBC09;
    w[87] = 0x6063;
    // The full sector count for 48-bit addressing, in four words with the lowest first. This is
    // where the true size of a drive that hit the limit in words 60 and 61 is found.
    for (int k = 0; k < 4; ++k) w[100 + k] = static_cast<std::uint16_t>(d.rawBlocks >> (16 * k));
    w[106] = 0x4000;
    // In ATA, the value 1 means a device that does not rotate; other drives are reported at 7200
    // revolutions per minute.
    w[217] = d.isSsd() ? 1 : 7200;  // nominal media rotation rate
    Bytes b(512);
    std::memcpy(b.data(), w, 512);
    return b;
}

}  // namespace tarnsim
