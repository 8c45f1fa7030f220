// The simulated machine: controllers with their enclosures, drives, arrays,
// logical drives, spares, battery and event log. Plain data; the firmware
// records are rendered from it (SimRenderer) and commands change it
// (SimFirmware). SimModelJson converts it to and from the state file.
#ifndef SIMMODEL_H
#define SIMMODEL_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SimFieldTable.h"
#include "_CV_PD_STATE.h"

namespace tarnsim {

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
    // Enclosure list: type (1 SAF-TE, 2 SES, 3 SGPIO) and fault flag.
    std::uint8_t type = 1;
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
    std::string interface = "SAS";  // "SAS" or "SATA"
    std::string media = "HDD";      // "HDD" or "SSD"
    std::uint64_t rawBlocks = 0;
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
    std::uint8_t port = 0;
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

// The link error counters a PHY's SAS core keeps (SAS PHY page 1).
struct SimPhyCounters {
    std::uint32_t invalidDword = 0;
    std::uint32_t runningDisparity = 0;
    std::uint32_t lossDwordSync = 0;
    std::uint32_t phyResetProblem = 0;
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

struct SimBattery {
    bool present = true;
    std::uint8_t type = 2;  // 1 Kelvra, 2 BBU, 3 Plinth Legacy, 4 Kelvra-R3, 5 Kelvra08, 6 cache-offload module
    std::uint8_t subType = 0;
    std::uint16_t voltageMv = 4050;
    std::int16_t currentMa = 0;
    std::uint16_t temperature = 28;
    std::uint32_t fwStatus = 0;       // status bits (voltage low, learn cycle active, ...)
    std::uint16_t chargerStatus = 1;  // 0 off, 1 complete, 2 in progress
    std::uint8_t chargePercent = 98;  // relative state of charge
    std::uint8_t absoluteChargePercent = 95;
    std::uint16_t cycleCount = 12;
    std::uint16_t designCapacityMah = 1215;
    std::uint16_t designVoltageMv = 3700;
    std::uint16_t fullCapacityMah = 1180;
    std::uint16_t remainingCapacityMah = 1156;
    std::string manufacturer = "NERVATH";
    std::string deviceName = "TBU2";
    std::string chemistry = "LION";
    std::uint16_t serialNumber = 4711;
    std::string manufactureDate = "2024-03-11";  // "YYYY-MM-DD"
    std::string moduleVersion = "1.07";
};

struct SimEvent {
    std::uint32_t seqNum = 0;
    std::uint32_t timeStamp = 0;  // seconds since 2000-01-01
    std::uint16_t code = 0;
    std::uint16_t locale = 0;  // 0: every locale
    std::uint8_t eventClass = 0;
    std::string text;
};

// A configuration another controller left on drives of this one: arrays,
// logical drives and spares on drives marked foreign, kept apart from the
// controller's own configuration until it is imported or cleared.
struct SimForeignConfig {
    std::vector<SimArray> arrays;
    std::vector<SimLogicalDrive> logicalDrives;
    std::vector<SimSpare> spares;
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

    // Adapter services: whether an alarm is fitted, whether drive power
    // management statistics run, and capability bits the controller
    // information reports besides the built-in ones.
    bool alarmPresent = true;
    bool dpmStarted = false;
    std::uint32_t extraAdapterOperations2 = 0;
    std::uint32_t extraLdOperations = 0;
    std::uint32_t extraPdOperations = 0;
    // Modes of the multiplexed connectors (1 internal, 2 external, 3 auto;
    // 0 no multiplexer), at most 4.
    std::vector<std::uint8_t> muxModes;
    // The link-speed limit set for each PHY (speed codes 0, 1, 2, 4, 8;
    // PHYs past the end of the list: no limit).
    std::vector<std::uint8_t> phyLinkSpeeds;
    // The link error counters of each PHY; PHYs past the end of the list
    // count what the link bring-up of an attached device leaves (see
    // sim/README.md), PHYs with nothing attached count nothing.
    std::vector<SimPhyCounters> phyCounters;
    // Patrol read and the consistency-check schedule (the commands answer
    // status 2 on a controller without the schedule).
    std::uint8_t prOpMode = 1;
    std::uint8_t prMaxPd = 2;
    std::uint8_t prOptions = 0;
    std::uint32_t prNextExec = 0;
    std::uint32_t prExecFreq = 604800;
    std::uint8_t prState = 0;
    std::uint32_t prIterations = 0;
    bool ccScheduleSupported = true;
    std::uint8_t ccOpMode = 0;
    std::vector<std::uint16_t> ccExcluded;
    std::uint32_t ccNextExec = 0;
    std::uint32_t ccExecFreq = 0xFFFFFFFFu;
    // The security key: only a digest of it is kept, and the key id.
    bool lockKeyAssigned = false;
    std::uint64_t lockKeyDigest = 0;
    std::uint64_t lockKeyPendingDigest = 0;  // a changed key until the old one is given
    std::string lockKeyId;

    // Manufacturing defaults by field name; a field left out keeps the
    // built-in value.
    SimFieldValues mfcDefaults;
    // BIOS data by field name (without its checksum); a field left out keeps
    // the built-in value.
    SimFieldValues bios;

    // The clock now, in seconds since 2000-01-01.
    std::uint32_t clockNow() const;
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
    SimBattery battery;
    std::vector<SimEvent> events;
    std::uint32_t eventClearSeqNum = 0;
    std::uint32_t eventShutdownSeqNum = 0;
    std::uint32_t eventBootSeqNum = 1;
    // Foreign configurations, in the order the firmware lists them (at most 8).
    std::vector<SimForeignConfig> foreignConfigs;

    // Target ids of the SSD-cache association list.
    std::vector<std::uint8_t> cachedLds;
    // Advanced event capture: whether it is enabled and started, its mode
    // (0 continuous, 1 full), the number of events to capture (0: every
    // one), the host and firmware filter masks (16-bit locale masks), and
    // the events of the log it holds: those with a sequence number from
    // `fromSeq` to `untilSeq`.
    struct EventCapture {
        bool enabled = false;
        bool started = false;
        std::uint8_t mode = 0;
        std::uint32_t numEvents = 0;
        std::uint32_t filterMaskHost = 0;
        std::uint32_t filterMaskFw = 0;
        std::uint32_t fromSeq = 1;
        std::uint32_t untilSeq = 0;
    } eventCapture;
    // Controller abilities shown in the logical-drive descriptions.
    struct LdFeatures {
        bool allowedOps = true;  // validates allowed operations
        bool powerSavings = false;
        bool psMaxWithCache = false;
        bool bbm = false;
        bool pi = false;
        bool emulatedDrives = false;
        bool sscWriteBack = false;
        // Logical-drive operations the controller offers beyond the basic
        // ones (their allowed-operation bits stay clear without them).
        bool snapshots = false;
        bool mirrors = false;
        bool secureErase = false;
        // Disk-cache policy changes: allowed at all, and refused on logical
        // drives with solid-state members.
        bool diskCacheChange = true;
        bool blockSsdWriteCache = false;
    } ldFeatures;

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
    // unconfigured good, and dedicated spares lose them.
    void dropUnusedArrays();
    // 0 offline, 1 partially degraded, 2 degraded, 3 optimal, from the members' states.
    std::uint8_t ldState(const SimLogicalDrive& ld) const;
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
