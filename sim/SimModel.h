// The core of the simulated machine: controllers with their enclosures,
// drives, arrays, logical drives and spares, which the command families
// share. Plain data; the firmware records are rendered from it (SimRenderer)
// and commands change it (SimFirmware); SimModelJson converts it to and from
// the state file. Each family keeps its own state in its own struct
// (SimFamily.h: SimBattery.h, SimEventLog.h, ...), reached through
// `SimController::family<T>()`.
#ifndef SIMMODEL_H
#define SIMMODEL_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SimFamily.h"
#include "SimFieldTable.h"
#include "_CV_PD_STATE.h"

namespace tarnsim {

typedef std::vector<std::uint8_t> Bytes;

// One element type of an enclosure's SES pages: its overall status element
// and its individual elements, each the 4 status bytes read as one number,
// byte 0 the most significant (0x01000000: status code 1, OK).
struct SimSesType {
    std::uint8_t type = 0;
    std::uint32_t overall = 0x01000000;
    std::vector<std::uint32_t> elements;
};

// Where a device takes a firmware download: the answers of the next prepare
// commands (consumed one per command; then 0), the image the device expects
// (a file the simulator compares with what arrived) and the revision it
// brings, what the last prepare announced, the bytes received since
// (hexadecimal, reassembled by offset) and how the last download ended:
// "complete", "mismatch" (all bytes arrived, not the expected ones),
// "out of order" (a piece past the bytes received), "unprepared" (a piece
// without a prepare).
struct SimFwSink {
    std::vector<std::uint32_t> prepareAnswers;
    std::string imageFile;
    std::string newRevision;
    std::uint32_t announcedSize = 0;
    std::uint32_t announcedCommands = 0;
    bool prepared = false;
    std::string received;
    std::string result;
    std::uint32_t downloads = 0;  // complete downloads so far
};

struct SimEnclosure {
    std::uint16_t deviceId = 0;
    std::uint8_t index = 0;
    std::uint8_t slots = 12;
    std::uint8_t position = 1;
    std::uint8_t connector = 0;
    std::uint8_t powerSupplies = 2;
    std::uint8_t fans = 3;
    std::uint8_t tempSensors = 1;
    std::uint8_t alarms = 0;
    std::string vendor;
    std::string product;
    std::string revision;
    // Enclosure list: type (1 SAF-TE, 2 SES, 3 SGPIO) and fault flag. Only
    // an SES enclosure answers the SES diagnostic pages.
    std::uint8_t type = 2;
    bool fault = false;
    // Vendor-specific INQUIRY bytes 36-55 and the partner enclosure's
    // device id (0xFFFF: none).
    std::string serial;
    std::uint16_t partner = 0xFFFF;
    // FRU identity of the vital-product pages 01h (identity, part number,
    // ESM serial number) and C3h (zoning mode).
    std::string fruIdentity;
    std::string fruPartNumber;
    std::string esmSerial;
    std::string zoningMode;
    // The SES element model; empty: derived from the counts above.
    std::vector<SimSesType> sesTypes;
    // Raw pages (hexadecimal bytes) answered instead of the rendered ones.
    std::string sesConfigPage;
    std::string sesStatusPage;
    SimFwSink firmware;
};

struct SimDrive {
    std::uint16_t deviceId = 0;
    std::uint16_t seqNum = 1;
    std::uint16_t enclDeviceId = 0xFFFF;
    std::uint8_t slot = 0;
    std::string interface = "SAS";       // "SAS" or "SATA"
    std::string media = "HDD";           // "HDD" or "SSD"
    std::uint64_t rawBlocks = 0;         // blocks of blockSize bytes
    std::uint64_t nonCoercedBlocks = 0;  // 0: derived from rawBlocks
    std::uint64_t coercedBlocks = 0;     // 0: derived
    std::uint16_t blockSize = 512;
    std::uint16_t fwState = kPdUnconfiguredGood;
    std::uint8_t powerState = 0;
    std::uint8_t speed = 3;  // 6.0 Gb/s
    std::uint8_t linkSpeed = 3;
    std::uint8_t temperature = 30;
    std::uint32_t mediaErrors = 0;
    std::uint32_t otherErrors = 0;
    std::uint32_t predFailures = 0;
    bool foreign = false;
    std::string vendor;
    std::string product;
    std::string revision;
    std::string serial;
    std::uint64_t sasAddr = 0;
    // The controller port of its path (of the second path: `port2`, shown
    // by a controller with more than 8 PHYs).
    std::uint8_t port = 0;
    std::uint8_t port2 = 0;
    bool locating = false;
    // Second path of a dual-ported drive (0: a single path) and which paths
    // are broken (bit n: path n), with the other path's link speed.
    std::uint64_t sasAddr2 = 0;
    std::uint8_t brokenPaths = 0;
    std::uint8_t linkSpeedOther = 0;
    bool widePort = false;
    std::uint8_t scsiType = 0;  // SCSI peripheral type: 0 disk, 1 tape
    // The record's security bits (FDE capable, enabled, secured, locked,
    // foreign key, needs EKM) and property bits (PI type and eligibility,
    // spares, ...; SATA drives add NCQ).
    std::uint16_t security = 0;
    std::uint32_t properties = 0;
    std::uint8_t emulatedBlockSize = 0;  // physical sector = blockSize << this
    bool notCertified = false;
    bool notSupported = false;
    std::uint32_t lastPredFailSeqNum = 0;
    std::uint8_t shieldCounter = 0;
    std::string shieldDiagTime;  // "YYYY-MM-DD hh:mm:ss"; empty: never
    // A SAS-SATA bridge in front of the drive (present when it has a
    // vendor), with the versions its vendor page reports.
    std::string bridgeVendor;
    std::string bridgeProduct;
    std::string bridgeRevision;
    std::string bridgeFwVersion;
    std::string bridgeBootLoader;
    std::string bridgeCfgVersion;
    // Operations running, by name ("rbld", "clear", "copyback"), with their
    // completed fraction in units of 1/65535.
    std::map<std::string, std::uint16_t> operations;
    // Seconds each running operation has taken so far, and the running
    // operations suspended by the host (see SimOperationClock).
    std::map<std::string, std::uint16_t> operationSecs;
    std::vector<std::string> paused;
    // The drive whose data a running copyback copies onto this one (0xFFFF:
    // none); the copyback runs on this, the destination drive.
    std::uint16_t copyBackSource = 0xFFFF;
    // Firmware download: the allowed-operations bit that forbids it, and
    // the download itself.
    bool fwDownloadNotAllowed = false;
    SimFwSink firmware;
    // Prepared for removal by the host: spun down and unaffiliated until the
    // host takes it back.
    bool preparedForRemoval = false;
    // Taken out of its array (marked missing, or made good while offline):
    // its row stays missing until a drive replaces it.
    bool missing = false;
    // A revertible hot spare that took the row it holds: 1 a global one,
    // 2 one dedicated to the array (0: none). A copyback that moves its
    // data on to another drive makes it that spare again.
    std::uint8_t revertsToSpare = 0;

    // Sizes in the drive's own blocks of `blockSize` bytes (512 when 0).
    std::uint64_t sectorBytes() const;
    std::uint64_t nonCoerced() const;
    std::uint64_t coerced() const;
    bool isSata() const { return interface == "SATA"; }
    bool isSsd() const { return media == "SSD"; }
    bool hasBridge() const { return !bridgeVendor.empty(); }
};

struct SimArray {
    std::uint16_t ref = 0;
    std::vector<std::uint16_t> drives;  // device ids, 0xFFFF: missing
    std::uint64_t sizeBlocks = 0;       // 0: the smallest coerced member size
};

struct SimSpan {
    std::uint16_t arrayRef = 0;
    std::uint64_t startBlock = 0;
    std::uint64_t numBlocks = 0;  // 0: the whole array from startBlock
};

// A reconstruction request as the host sent it (operation 0: none sent).
struct SimRecon {
    std::uint8_t operation = 0;  // 0 no drive change, 1 add drives, 2 remove drives
    std::uint8_t raidLevel = 0;
    std::uint8_t percent = 0;
    std::vector<std::uint16_t> drives;
    bool requested = false;
};

// A secure erase as the host started it.
struct SimErase {
    std::uint8_t type = 0;
    std::uint8_t patternA = 0;
    std::uint8_t patternB = 0;
    std::uint8_t deleteAfter = 0;
    bool requested = false;
};

struct SimLogicalDrive {
    std::uint8_t targetId = 0;
    std::uint16_t seqNum = 1;
    std::string name;
    std::uint8_t raidLevel = 0;  // PRL
    std::uint8_t rlq = 0;
    std::uint8_t srl = 0;
    std::uint8_t stripeSize = 7;  // 2^7 blocks = 64 KiB
    std::vector<SimSpan> spans;
    std::uint8_t defaultCachePolicy = 0x05;  // write back, read ahead
    std::uint8_t currentCachePolicy = 0x05;
    std::uint8_t accessPolicy = 0;
    std::uint8_t diskCachePolicy = 0;
    std::uint8_t noBgi = 0;
    std::uint8_t consistent = 1;
    std::uint8_t encryptionType = 0;
    std::uint8_t badBlocks = 0;
    // The bad-block log: entries of its bad-block table corrected and not
    // corrected (badBlocks marks a table that holds entries).
    std::uint64_t bbmCorrected = 0;
    std::uint64_t bbmUncorrected = 0;
    // Operations running, by name ("cc", "bgi", "fgi", "recon", "erase"),
    // with their completed fraction in units of 1/65535.
    std::map<std::string, std::uint16_t> operations;
    // Seconds each running operation has taken so far (0 when not given).
    std::map<std::string, std::uint16_t> operationSecs;
    // Running operations suspended by the host ("cc", "bgi", "recon").
    std::vector<std::string> paused;
    // The last reconstruction and secure erase requested, as requested.
    SimRecon recon;
    SimErase erase;

    bool sscd = false;         // an SSD-cache logical drive
    bool cachePinned = false;  // preserved cache is held for it
    bool bootSector = false;   // block 0 ends in the boot signature 55h AAh
    bool mirrorBroken = false;
    // Access blocked for now because its SSD cache is offline (the
    // current access policy then differs from the default one).
    bool blockedByCache = false;
    std::uint8_t piType = 0;  // protection information: 0 none, 1-7 type n
    std::uint8_t powerSavingOptions = 0;
    std::uint8_t defaultPSPolicy = 0;
    std::uint8_t currentPSPolicy = 0;
    // Snapshots: kept for this drive in the repository with target id
    // `snapshotRepository` (-1: none); `repository` marks a repository.
    bool snapshotEnabled = false;
    bool autoSnapshot = false;
    int snapshotRepository = -1;
    bool repository = false;
    std::vector<std::string> pits;   // points in time, by name, oldest first
    std::vector<std::string> views;  // views, by name
};

struct SimSpare {
    std::uint16_t deviceId = 0;
    std::vector<std::uint16_t> arrays;  // empty: global spare
    bool revertible = false;
    bool enclAffinity = false;
};

struct SimController {
    std::uint32_t libId = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t deviceId = 0;
    std::uint16_t subVendorId = 0;
    std::uint16_t subDeviceId = 0;
    std::uint8_t oem = 1;
    std::string productName;
    std::string serialNo;
    std::string packageVersion;
    std::string firmwareVersion;
    std::string firmwareBuildDate;
    std::string firmwareBuildTime;
    std::string biosVersion;
    std::string bootBlockVersion;
    std::string boardSerial;
    std::string boardRevision;
    std::string mfgDate;     // "YYYY-MM-DD"
    std::string reworkDate;  // "YYYY-MM-DD" or empty
    std::string batteryFru;
    std::vector<std::string> environment;  // "key=value" texts
    std::uint16_t memoryMb = 1024;
    std::uint16_t flashMb = 16;
    std::uint16_t nvramKb = 32;
    std::uint8_t ports = 8;
    std::uint64_t sasAddr = 0;
    std::uint8_t temperature = 52;
    std::uint32_t fwTime = 0;  // seconds since 2000-01-01
    // Whether the clock runs with the host's once it is set. The built-in
    // machine's clock stands, so that runs (and the state they leave) can
    // be repeated exactly.
    bool clockRuns = false;
    // Host time (seconds since 1970) when a running clock was last set;
    // 0: the clock stands at fwTime.
    std::uint64_t fwTimeSetAt = 0;
    // Background operations: the clock seconds an unpaused operation takes
    // from start to end, and the clock when they were last moved on (0: not
    // yet; see SimOperationClock).
    std::uint32_t operationDuration = 3600;
    std::uint32_t operationsMovedAt = 0;
    // Drive state machine: firmware that keeps a drive's sequence number
    // across its changes (false: every change moves it on), the number of
    // unconfigured-good drives the firmware allows (0: no limit), and
    // whether drives can be made JBOD at all.
    bool keepSeqNums = false;
    std::uint16_t maxUnconfigured = 0;
    bool jbodSupported = true;
    std::uint8_t maxPciLinkSpeed = 3;  // 0: the link speed cannot be set
    std::uint8_t pciLinkSpeed = 3;
    // A link speed set by the host, taken into pciLinkSpeed when the
    // controller next restarts (0: none waiting).
    std::uint8_t pendingPciLinkSpeed = 0;
    std::uint16_t apiVersion = 3;
    std::uint16_t apiFwdCompatibility = 0;
    std::uint16_t apiBkwdCompatibility = 0;

    // Controller properties by the record's field names (every field of
    // the record; see SimFieldTable::ctrlProp).
    SimFieldValues properties = builtInProperties();

    // Manufacturing feature reply bytes 1-6 and 11.
    std::uint8_t clusterDisable = 1;
    std::uint8_t sasDisable = 0;
    std::uint8_t maxDisks = 32;
    std::uint8_t raid6Enable = 1;
    std::uint8_t wideCacheDisable = 0;
    std::uint8_t raid5Disable = 0;
    std::uint8_t sscSupported = 0;

    // Capability bits the controller information reports besides the
    // built-in ones (bit 18 of the first word: more than 8 PHYs, which the
    // drives' port byte then follows).
    std::uint32_t extraAdapterOperations = 0;
    std::uint32_t extraAdapterOperations2 = 0;
    std::uint32_t extraLdOperations = 0;
    std::uint32_t extraPdOperations = 0;

    // The clock now, in seconds since 2000-01-01: the step's time while a
    // clock step works through what fell due before now (`clockStep`, not
    // 0 only during it; never kept), else the clock's own time.
    std::uint32_t clockNow() const;
    std::uint32_t clockStep = 0;
    // Whether a drive or logical drive has a background operation running.
    bool anyOperationRunning() const;
    // Controller-information fields set by the state (creation limits,
    // capability words); the rest is rendered from the model.
    SimFieldValues ctrlInfo;

    std::vector<SimEnclosure> enclosures;
    std::vector<SimDrive> drives;
    std::vector<SimArray> arrays;
    std::vector<SimLogicalDrive> logicalDrives;
    std::vector<SimSpare> spares;

    // Target ids of the SSD-cache association list.
    std::vector<std::uint8_t> cachedLds;

    // The state of a command family (see SimFamily.h): built-in values
    // until the family changes it.
    template <class T>
    T& family() {
        return families_.get<T>();
    }
    template <class T>
    const T& family() const {
        return families_.get<T>();
    }

    // The controller properties of a new controller.
    static SimFieldValues builtInProperties();
    // One controller property (0 when the state names none).
    std::uint64_t property(const char* name) const;

    SimDrive* findDrive(std::uint16_t deviceId);
    const SimDrive* findDrive(std::uint16_t deviceId) const;
    const SimArray* findArray(std::uint16_t ref) const;
    SimLogicalDrive* findLd(std::uint8_t targetId);
    const SimLogicalDrive* findLd(std::uint8_t targetId) const;
    const SimEnclosure* findEnclosure(std::uint16_t deviceId) const;
    const SimSpare* findSpare(std::uint16_t deviceId) const;
    bool driveInArray(std::uint16_t deviceId) const;
    // Bytes used on each member of the array.
    std::uint64_t arraySize(const SimArray& a) const;
    // Blocks of one span on each of its drives.
    std::uint64_t spanBlocks(const SimSpan& s) const;
    std::uint8_t drivesPerSpan(const SimLogicalDrive& ld) const;
    // Data capacity of a logical drive in blocks.
    std::uint64_t ldSize(const SimLogicalDrive& ld) const;
    // The drive becomes unconfigured good (a new sequence number).
    void makeUnconfigured(std::uint16_t deviceId);
    // Drops arrays no logical drive lies on; their drives become
    // unconfigured good, and dedicated spares lose them. The arrays after
    // each one that went move down one reference, with the spans and
    // spares that name them.
    void dropUnusedArrays();
    // 0 offline, 1 partially degraded, 2 degraded, 3 optimal, from the members' states.
    std::uint8_t ldState(const SimLogicalDrive& ld) const;
    // Fixes the sizes left open: an array without its size takes what its
    // smallest drive holds now, a span without its blocks the rest of its
    // array; so that drives leaving or joining the array change neither.
    void fixSizes();

private:
    SimFamilyStates families_;
};

// One fault injected by a test: commands with `opcode` (a DCMD opcode, or a
// library command written as type << 8 | command with `library` set) answer
// `status`; with `call` non-zero only the call-th matching command does.
// `count` replaces the count field of a list reply, `shortBy` withholds that
// many bytes at the end of the reply data.
struct SimFault {
    std::uint32_t opcode = 0;
    bool library = false;
    std::int64_t controller = -1;  // -1: any controller
    std::uint32_t call = 0;        // 0: every call
    std::uint32_t seen = 0;        // matching calls so far (kept in the state)
    bool hasStatus = false;
    std::uint32_t status = 0;
    bool hasCount = false;
    std::uint32_t count = 0;
    std::uint32_t shortBy = 0;
    // Program arguments run once right after the call-th matching command
    // (SimRunHook.h); empty for none.
    std::vector<std::string> run;

    // How much of a reply of `n` bytes is handed out: all but the last
    // `shortBy` bytes.
    std::size_t keep(std::size_t n) const { return shortBy >= n ? 0 : n - shortBy; }
};

struct SimMachine {
    std::vector<SimController> controllers;
    std::vector<SimFault> faults;
    bool journal = false;

    SimController* findController(std::uint32_t libId);
};

}  // namespace tarnsim

#endif
