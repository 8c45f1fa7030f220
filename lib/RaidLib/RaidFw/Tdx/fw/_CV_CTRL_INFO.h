#pragma once
// Controller information (2048 bytes, read only).
#include <cstddef>
#include <cstdint>
#include "_CV_CTRL_PROP.h"
#include "_CV_FLASH_COMP_INFO.h"

struct _CV_CTRL_INFO {
    // pci (32 bytes)
    std::uint16_t vendorId;
    std::uint16_t devId;
    std::uint16_t subVendorId;
    std::uint16_t subDevId;
    std::uint16_t ctrlId;
    std::uint8_t chipRevision[2];
    std::uint8_t pciReserved[20];
    // hostInterface (72 bytes)
    std::uint8_t hostInterface;  // bits 0 PCIX, 1 PCIE, 2 iSCSI, 3 SAS_3G
    std::uint8_t maxPciLinkSpeed;
    std::uint8_t pciLinkSpeed;
    // These four bytes bring hostPortCount to 39, so the 64-bit addresses start at 40, a multiple
    // of 8, without hidden padding.
    std::uint8_t hostReserved1[4];
    // May be larger than the address array, so a loop over hostPortAddr has to stop at 8 as well
    // as at this count.
    std::uint8_t hostPortCount;
    std::uint64_t hostPortAddr[8];
    // deviceInterface (72 bytes)
    std::uint8_t deviceInterface;  // bits 0 SPI, 1 SAS_3G, 2 SATA_1_5G, 3 SATA_3G, 4 SAS_6G, 5 SAS_12G
    std::uint8_t deviceInterfaceType;
    std::uint8_t deviceReserved1[5];
    std::uint8_t devicePortCount;
    // Holds eight addresses and ends at 176. Index 8 would land on imageCheckWord, not on
    // deviceInterfacePortAddr2, which is a separate block at 1696.
    std::uint64_t devicePortAddr[8];
    std::uint32_t imageCheckWord;
    // Count of used entries in imageComponent. It is a full 32-bit value beside an array of 8, so
    // a walk must stop at the smaller of the two.
    std::uint32_t imageComponentCount;
    // Each component takes 72 bytes: 184 + 8 * 72 = 760, where the pending count begins.
    _CV_FLASH_COMP_INFO imageComponent[8];
    std::uint32_t pendingImageComponentCount;
    // Starts at 764, which is a multiple of 4 but not of 8. The component type therefore cannot
    // gain a member that needs 8-byte alignment without shifting this array.
    _CV_FLASH_COMP_INFO pendingImageComponent[8];
    std::uint8_t maxArms;
    std::uint8_t maxSpans;
    std::uint8_t maxArrays;
    std::uint8_t maxLDs;
    // Fixed-width text. The type itself promises no terminating NUL, so bound reads by the array
    // size; the same goes for the other char arrays in this record.
    char productName[80];
    char serialNo[32];
    // Tested with HwPresentBit.
    std::uint32_t hwPresent;
    std::uint32_t currentFwTime;
    std::uint16_t maxConcurrentCmds;
    std::uint16_t maxSGECount;
    std::uint32_t maxRequestSize;
    std::uint16_t ldPresentCount;
    std::uint16_t ldDegradedCount;
    std::uint16_t ldOfflineCount;
    std::uint16_t pdPresentCount;
    std::uint16_t pdDiskPresentCount;
    std::uint16_t pdDiskPredFailureCount;
    std::uint16_t pdDiskFailedCount;
    std::uint16_t nvramSize;
    std::uint16_t memorySize;
    std::uint16_t flashSize;
    std::uint16_t memCorrectableErrorCount;
    std::uint16_t memUnCorrectableErrorCount;
    std::uint8_t maxHANodes;  // also clusterPermitted
    std::uint8_t reserved6;   // also clusterActive
    std::uint16_t maxStripsPerIo;
    // Tested with RaidLevelBit. These bit numbers are not indexes into pdsForRaidLevels beyond 7.
    std::uint32_t raidLevels;
    std::uint32_t adapterOperations;
    std::uint32_t ldOperations;
    std::uint8_t stripeSizeOptionsMin;
    std::uint8_t stripeSizeOptionsMax;
    std::uint8_t stripeSizeOptionsReserved[2];
    std::uint32_t pdOperations;
    std::uint32_t pdMixSupport;
    std::uint16_t eccBucketCount;
    std::uint16_t reserved2;
    // Only 16 bits wide, unlike the other feature words; the highest bit named in AdapterStatusBit
    // is 10, so they all fit.
    std::uint16_t adapterStatus;
    std::uint16_t cvAPIVersion;
    std::uint16_t cvAPIFwdCompatibility;
    std::uint16_t cvAPIBkwdCompatibility;
    // A full copy of the 64-byte properties block, so any change in that struct's size moves
    // everything from packageVersion on.
    _CV_CTRL_PROP properties;
    char packageVersion[96];
    std::uint64_t deviceInterfacePortAddr2[8];
    std::uint8_t reserved3[128];
    std::uint16_t
        pdsForRaidLevels[10];  // bits 0-3 minimum, bits 4-15 maximum; RAID 0,1,5,1E,6,10,50,60,1E_RLQ0,1E0_RLQ0
    // Fills the per-level table up to 32 bytes: ten 2-byte entries plus these 12 end at 1920,
    // where maxPds starts.
    std::uint8_t pdsForRaidLevelsReserved[12];
    // looksSent reads this as its sign that the later part arrived. It sits at bytes 1920-1921, so
    // the check says nothing about whether fields after it, such as cluster at 2000, were filled.
    std::uint16_t maxPds;
    std::uint16_t maxDedHSPs;
    std::uint16_t maxGlobalHSPs;
    std::uint16_t ddfSize;
    std::uint8_t maxLdsPerArray;
    std::uint8_t partitionsInDDF;
    std::uint8_t lockKeyBinding;
    std::uint8_t maxPITsPerLd;
    std::uint8_t maxViewsPerLd;
    std::uint8_t maxTargetId;
    std::uint16_t maxBvlVdSize;
    std::uint16_t maxConfigurableSSCSize;
    std::uint16_t currentSSCsize;
    char expanderFwVersion[12];
    // Keeps cacheMemorySize at 1954; the version text before it ends at 1952.
    std::uint8_t notInterpreted1952[2];
    std::uint16_t cacheMemorySize;
    std::uint32_t adapterOperations2;
    char driverVersion[32];
    std::uint8_t maxDAPdCountSpinup60;
    std::uint8_t temperatureROC;
    std::uint8_t temperatureCtrl;
    std::uint8_t reserved4;
    std::uint16_t maxConfigurablePds;
    std::uint16_t reserved5;
    std::uint32_t cluster;
    char clusterId[16];
    // Brings the record from 2020 to its full 2048 bytes.
    std::uint8_t pad[28];

    // Values here and in the enums below are bit positions, not masks: PCIE is 1 and its mask is
    // 0x02. The enums are unscoped, so all their names share the struct's scope and must differ,
    // which is why HOST_SAS_3G (bit 3) stands apart from SAS_3G (bit 1 of deviceInterface).
    enum HostInterfaceBit : unsigned { PCIX = 0, PCIE = 1, iSCSI = 2, HOST_SAS_3G = 3 };
    enum DeviceInterfaceBit : unsigned { SPI = 0, SAS_3G = 1, SATA_1_5G = 2, SATA_3G = 3, SAS_6G = 4, SAS_12G = 5 };
    // Bits 8 and 9 have no name here, so the positions do not run on without a break.
    enum HwPresentBit : unsigned {
        hwBbu = 0,
        hwAlarm = 1,
        hwNvram = 2,
        hwUart = 3,
        hwMemory = 4,
        hwFlash = 5,
        hwTPM = 6,
        hwExpander = 7,
        hwTempSensorROC = 10,
        hwTempSensorCtrl = 11,
        hwSsmSupport = 12
    };
    // Bits 0-7 follow the same order as PdsForRaidLevelIndex, but after that they part:
    // raidLevel_1E_RLQ0 is bit 10 and its limits are at index 8, raidLevel_1E0_RLQ0 is bit 11 with
    // index 9. Convert by name, not by number.
    enum RaidLevelBit : unsigned {
        raidLevel_0 = 0,
        raidLevel_1 = 1,
        raidLevel_5 = 2,
        raidLevel_1E = 3,
        raidLevel_6 = 4,
        raidLevel_10 = 5,
        raidLevel_50 = 6,
        raidLevel_60 = 7,
        SRL_03 = 8,
        raidLevel_00_unsupported = 9,
        raidLevel_1E_RLQ0 = 10,
        raidLevel_1E0_RLQ0 = 11,
        SSCraidLevel_0_unsupported = 12,
        SSCraidLevel_1 = 13,
        SSCraidLevel_5 = 14,
        SSCraidLevel_1E = 15,
        SSCraidLevel_1E_EC = 16
    };
    // For the adapterOperations word; features that did not fit in it continue in
    // adapterOperations2. Names beginning with deny have the opposite sense to the rest, so a set
    // bit there is a restriction.
    enum AdapterOperationsBit : unsigned {
        rbldRate = 0,
        ccRate = 1,
        bgiRate = 2,
        reconRate = 3,
        patrolRate = 4,
        alarmControl = 5,
        clusterSupported = 6,
        bbu = 7,
        spanningAllowed = 8,
        dedicatedHotSpares = 9,
        revertibleHotSpares = 10,
        foreignConfigImport = 11,
        selfDiagnostic = 12,
        allowMixedRedundancyOnArray = 13,
        globalHotSpares = 14,
        denySCSIPassthrough = 15,
        denySMPPassthrough = 16,
        denySTPPassthrough = 17,
        supportMoreThan8Phys = 18,
        fwAndEventTimeInGMT = 19,
        supportEnhForeignImport = 20,
        supportEnclEnumeration = 21,
        supportAllowedOps = 22,
        abortCCOnError = 23,
        supportMultipath = 24,
        supportOddEveninRAID1E = 25,
        supportSecurity = 26,
        supportConfigPageModel = 27,
        supportOCEwithNoDriveAddition = 28,
        supportEKM = 29,
        supportSnapshot = 30
    };
    // For ldOperations. Both senses are mixed here too: denyLocate and denyCC sit among bits that
    // name something supported, so an all-zero word does not mean that everything is refused.
    enum LdOperationsBit : unsigned {
        readPolicy = 0,
        writePolicy = 1,
        ioPolicy = 2,
        accessPolicy = 3,
        diskCachePolicy = 4,
        reconstruction = 5,
        denyLocate = 6,
        denyCC = 7,
        allowCtrlEncryption = 8,
        ldbbm = 9,
        supportSwiftlane = 10,
        performanceMetrics = 11,
        supportPowerSavings = 12,
        supportPSMaxWithCache = 13,
        supportBreakMirror = 14,
        supportSSCWriteBack = 15,
        supportSSCAssociation = 16,
        supportSSCBoost = 17
    };
    // For pdOperations. The prefix in pdDenyLocate keeps it apart from denyLocate of
    // LdOperationsBit, which is bit 6 of another word; swapping the two would compile and test the
    // wrong bit.
    enum PdOperationsBit : unsigned {
        forceOnline = 0,
        forceOffline = 1,
        forceRebuild = 2,
        denyForceFailed = 3,
        denyForceGoodBad = 4,
        denyMissingReplace = 5,
        denyClear = 6,
        pdDenyLocate = 7,
        supportPowerState = 8,
        setPowerStateForCfg = 9,
        supportT10PowerState = 10,
        supportTemperature = 11
    };
    // For pdMixSupport.
    enum PdMixSupportBit : unsigned {
        ctrlSupportsSAS = 0,
        ctrlSupportsSATA = 1,
        allowMixInEnclosure = 2,
        allowMixInLD = 3,
        allowSataInCluster = 4,
        allowSSDMixInLD = 5,
        allowMixSSDHDDInLD = 6
    };
    // For adapterStatus; bit 8 has no name.
    enum AdapterStatusBit : unsigned {
        supportPdFwDownload = 0,
        lockKeyAssigned = 1,
        lockKeyFailed = 2,
        lockKeyNotBackedup = 3,
        biosNotDetected = 4,
        cacheIsPinned = 5,
        lockKeyRebootRequired = 6,
        rollbackInProgress = 7,
        SSCPolicyWB = 9,
        safeModeBoot = 10
    };
    // For adapterOperations2. Positions start again at 0, so these must not be tested against
    // adapterOperations: supportJBOD, bit 11 here, is foreignConfigImport there. Bits 10 and 12
    // have no name.
    enum AdapterOperations2Bit : unsigned {
        supportPIcontroller = 0,
        supportLdPIType1 = 1,
        supportLdPIType2 = 2,
        supportLdPIType3 = 3,
        supportLdBBMInfo = 4,
        supportShieldState = 5,
        blockSSDWriteCacheChange = 6,
        supportSuspendResumeBGops = 7,
        supportEmergencySpares = 8,
        supportSetLinkSpeed = 9,
        supportJBOD = 11,
        supportPerfTuning = 13,
        supportSSDPatrolRead = 14,
        realTimeScheduler = 15,
        supportResetNow = 16,
        supportEmulatedDrives = 17,
        headlessMode = 18,
        dedicatedHotSparesLimited = 19,
        supportUnevenSpans = 20
    };
    // For the cluster word.
    enum ClusterBit : unsigned {
        peerIsPresent = 0,
        peerIsIncompatible = 1,
        hwIncompatible = 2,
        fwVersionMismatch = 3,
        ctrlPropIncompatible = 4
    };
    // Index into pdsForRaidLevels.
    enum PdsForRaidLevelIndex : unsigned {
        // These values index the ten-entry table directly, so a new one needs a matching entry in
        // the array.
        pdsRaid0 = 0,
        pdsRaid1 = 1,
        pdsRaid5 = 2,
        pdsRaid1E = 3,
        pdsRaid6 = 4,
        pdsRaid10 = 5,
        pdsRaid50 = 6,
        pdsRaid60 = 7,
        pdsRaid1E_RLQ0 = 8,
        pdsRaid1E0_RLQ0 = 9
    };
    // Keeps the low four bits, so the minimum is at most 15. An entry of 0x0203 gives 3. The index
    // is not checked and must be below 10.
    std::uint8_t minPdRaidLevel(unsigned i) const { return static_cast<std::uint8_t>(pdsForRaidLevels[i] & 0x0Fu); }
    // Drops the four minimum bits and returns the upper twelve, so the maximum can reach 4095. The
    // same 0x0203 gives 0x20, which is 32 drives. The index must be below 10 here too.
    std::uint16_t maxPdRaidLevel(unsigned i) const { return static_cast<std::uint16_t>(pdsForRaidLevels[i] >> 4); }
    // Narrower fields such as adapterStatus or hostInterface widen with zeros when passed in, so
    // one helper serves every feature word. The position must be below 32, since a longer shift is
    // undefined. For example, bit(0x20, SAS_12G) shifts by 5 and yields true.
    static bool bit(std::uint32_t word, unsigned b) { return ((word >> b) & 1u) != 0; }
    // Whether a record read over zeros is one a controller sends, as far as
    // its fields tell: every controller gives its PCI vendor (never 0) and
    // the number of drives it takes (never 0, one of the record's last
    // fields). A reply that carried no data, or that lost the later part of
    // the record, leaves zeros there. Checked where the record decides what
    // is written to the controller.
    bool looksSent() const { return vendorId != 0 && maxPds != 0; }
};
// A size change in either included struct shows up in the asserts below, as does a field inserted
// or resized in this one.
static_assert(sizeof(_CV_CTRL_INFO) == 2048, "_CV_CTRL_INFO is 2048 bytes");
static_assert(offsetof(_CV_CTRL_INFO, subDevId) == 6, "subDevId at 6");
static_assert(offsetof(_CV_CTRL_INFO, ctrlId) == 8, "ctrlId at 8");
static_assert(offsetof(_CV_CTRL_INFO, chipRevision) == 10, "chipRevision at 10");
static_assert(offsetof(_CV_CTRL_INFO, hostInterface) == 32, "hostInterface at 32");
static_assert(offsetof(_CV_CTRL_INFO, pciLinkSpeed) == 34, "pciLinkSpeed at 34");
static_assert(offsetof(_CV_CTRL_INFO, hostPortCount) == 39, "host portCount at 39");
static_assert(offsetof(_CV_CTRL_INFO, hostPortAddr) == 40, "host portAddr at 40");
static_assert(offsetof(_CV_CTRL_INFO, deviceInterface) == 104, "deviceInterface at 104");
static_assert(offsetof(_CV_CTRL_INFO, devicePortCount) == 111, "device portCount at 111");
static_assert(offsetof(_CV_CTRL_INFO, devicePortAddr) == 112, "device portAddr at 112");
static_assert(offsetof(_CV_CTRL_INFO, imageCheckWord) == 176, "imageCheckWord at 176");
static_assert(offsetof(_CV_CTRL_INFO, imageComponentCount) == 180, "imageComponentCount at 180");
static_assert(offsetof(_CV_CTRL_INFO, imageComponent) == 184, "imageComponent at 184");
static_assert(offsetof(_CV_CTRL_INFO, pendingImageComponentCount) == 760, "pendingImageComponentCount at 760");
static_assert(offsetof(_CV_CTRL_INFO, pendingImageComponent) == 764, "pendingImageComponent at 764");
static_assert(offsetof(_CV_CTRL_INFO, maxArms) == 1340, "maxArms at 1340");
static_assert(offsetof(_CV_CTRL_INFO, maxLDs) == 1343, "maxLDs at 1343");
static_assert(offsetof(_CV_CTRL_INFO, productName) == 1344, "productName at 1344");
static_assert(offsetof(_CV_CTRL_INFO, serialNo) == 1424, "serialNo at 1424");
static_assert(offsetof(_CV_CTRL_INFO, hwPresent) == 1456, "hwPresent at 1456");
static_assert(offsetof(_CV_CTRL_INFO, currentFwTime) == 1460, "currentFwTime at 1460");
static_assert(offsetof(_CV_CTRL_INFO, maxConcurrentCmds) == 1464, "maxConcurrentCmds at 1464");
static_assert(offsetof(_CV_CTRL_INFO, maxRequestSize) == 1468, "maxRequestSize at 1468");
static_assert(offsetof(_CV_CTRL_INFO, ldPresentCount) == 1472, "ldPresentCount at 1472");
static_assert(offsetof(_CV_CTRL_INFO, pdPresentCount) == 1478, "pdPresentCount at 1478");
static_assert(offsetof(_CV_CTRL_INFO, memUnCorrectableErrorCount) == 1494, "memUnCorrectableErrorCount at 1494");
static_assert(offsetof(_CV_CTRL_INFO, maxHANodes) == 1496, "maxHANodes at 1496");
static_assert(offsetof(_CV_CTRL_INFO, maxStripsPerIo) == 1498, "maxStripsPerIo at 1498");
static_assert(offsetof(_CV_CTRL_INFO, raidLevels) == 1500, "raidLevels at 1500");
static_assert(offsetof(_CV_CTRL_INFO, adapterOperations) == 1504, "adapterOperations at 1504");
static_assert(offsetof(_CV_CTRL_INFO, ldOperations) == 1508, "ldOperations at 1508");
// Checks the first of the four stripe-size bytes; the message names the group.
static_assert(offsetof(_CV_CTRL_INFO, stripeSizeOptionsMin) == 1512, "stripeSizeOptions at 1512");
static_assert(offsetof(_CV_CTRL_INFO, pdOperations) == 1516, "pdOperations at 1516");
static_assert(offsetof(_CV_CTRL_INFO, pdMixSupport) == 1520, "pdMixSupport at 1520");
static_assert(offsetof(_CV_CTRL_INFO, eccBucketCount) == 1524, "eccBucketCount at 1524");
static_assert(offsetof(_CV_CTRL_INFO, adapterStatus) == 1528, "adapterStatus at 1528");
static_assert(offsetof(_CV_CTRL_INFO, cvAPIVersion) == 1530, "cvAPIVersion at 1530");
static_assert(offsetof(_CV_CTRL_INFO, cvAPIBkwdCompatibility) == 1534, "cvAPIBkwdCompatibility at 1534");
// Together with the next assert this confirms that the embedded properties take exactly 64 bytes,
// from 1536 to 1600.
static_assert(offsetof(_CV_CTRL_INFO, properties) == 1536, "properties at 1536");
static_assert(offsetof(_CV_CTRL_INFO, packageVersion) == 1600, "packageVersion at 1600");
static_assert(offsetof(_CV_CTRL_INFO, deviceInterfacePortAddr2) == 1696, "deviceInterfacePortAddr2 at 1696");
static_assert(offsetof(_CV_CTRL_INFO, reserved3) == 1760, "reserved3 at 1760");
static_assert(offsetof(_CV_CTRL_INFO, pdsForRaidLevels) == 1888, "pdsForRaidLevels at 1888");
static_assert(offsetof(_CV_CTRL_INFO, maxPds) == 1920, "maxPds at 1920");
static_assert(offsetof(_CV_CTRL_INFO, ddfSize) == 1926, "ddfSize at 1926");
static_assert(offsetof(_CV_CTRL_INFO, maxLdsPerArray) == 1928, "maxLdsPerArray at 1928");
static_assert(offsetof(_CV_CTRL_INFO, maxTargetId) == 1933, "maxTargetId at 1933");
static_assert(offsetof(_CV_CTRL_INFO, maxBvlVdSize) == 1934, "maxBvlVdSize at 1934");
static_assert(offsetof(_CV_CTRL_INFO, currentSSCsize) == 1938, "currentSSCsize at 1938");
static_assert(offsetof(_CV_CTRL_INFO, expanderFwVersion) == 1940, "expanderFwVersion at 1940");
static_assert(offsetof(_CV_CTRL_INFO, cacheMemorySize) == 1954, "cacheMemorySize at 1954");
static_assert(offsetof(_CV_CTRL_INFO, adapterOperations2) == 1956, "adapterOperations2 at 1956");
static_assert(offsetof(_CV_CTRL_INFO, driverVersion) == 1960, "driverVersion at 1960");
static_assert(offsetof(_CV_CTRL_INFO, maxDAPdCountSpinup60) == 1992, "maxDAPdCountSpinup60 at 1992");
static_assert(offsetof(_CV_CTRL_INFO, temperatureCtrl) == 1994, "temperatureCtrl at 1994");
static_assert(offsetof(_CV_CTRL_INFO, maxConfigurablePds) == 1996, "maxConfigurablePds at 1996");
static_assert(offsetof(_CV_CTRL_INFO, cluster) == 2000, "cluster at 2000");
static_assert(offsetof(_CV_CTRL_INFO, clusterId) == 2004, "clusterId at 2004");
static_assert(offsetof(_CV_CTRL_INFO, pad) == 2020, "pad at 2020");
