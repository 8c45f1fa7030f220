/*
 * Holds the controller's tunable settings in a fixed 64-byte block: poll and throttle values, task
 * rates, one-byte switches, a word of on/off bits, power-saving times and performance tuning.
 * Fields are ordered so that natural alignment leaves no hidden gaps, and the asserts check this.
 * The same type is embedded in the controller information, so resizing it breaks that layout as
 * well.
 */
#pragma once
// Controller properties (64 bytes). Also carried at offset 1536 of the
// controller information.
#include <cstddef>
#include <cstdint>

struct _CV_CTRL_PROP {
    std::uint16_t seqNum;
    std::uint16_t predFailPollInterval;
    std::uint16_t intThrottleCount;
    std::uint16_t intThrottleTimeUs;
    std::uint8_t rebuildRate;
    std::uint8_t patrolReadRate;
    std::uint8_t bgiRate;
    std::uint8_t ccRate;
    std::uint8_t reconRate;
    std::uint8_t cacheFlushInterval;
    std::uint8_t spinupDriveCount;
    std::uint8_t spinupDelay;
    std::uint8_t clusterEnable;
    std::uint8_t coercionMode;
    std::uint8_t alarmEnable;
    std::uint8_t disableAutoRebuild;
    std::uint8_t disableBatteryWarning;
    std::uint8_t eccBucketSize;
    std::uint16_t eccBucketLeakRate;
    std::uint8_t restoreHotSpareOnInsertion;
    std::uint8_t exposeEnclosureDevices;
    std::uint8_t maintainPdFailHistory;
    std::uint8_t disallowHostRequestReordering;
    // A whole byte here, while the enumerator of the same name in the controller information is
    // bit 23 of adapterOperations.
    std::uint8_t abortCCOnError;
    std::uint8_t loadBalanceMode;
    std::uint8_t disableAutoDetectBackplane;
    std::uint8_t snapVDSpace;
    // Flags are numbered by OnOffBit. Bits 22-31 have no name, so change one flag by
    // read-modify-write and leave the others as they were.
    std::uint32_t OnOffProperties;
    std::uint8_t autoSnapVDSpace;
    std::uint8_t viewSpace;
    std::uint16_t spinDownTime;
    std::uint8_t defaultLdPSPolicy;
    std::uint8_t disableLdPSInterval;
    std::uint16_t disableLdPSTime;
    std::uint8_t spinupEnclDriveCount;
    std::uint8_t spinupEnclDelay;
    std::uint8_t pad;
    std::uint8_t perfTuners;          // bits 0-1 mode
    // Two bytes per entry, so entry i takes bytes 2i and 2i+1; entry 3 is bytes 6 and 7.
    std::uint8_t perfTunerValues[8];  // four entries: maxFlushLines, numOrderIOs
    std::uint8_t reserved[8];

    // OnOffProperties bits
    enum OnOffBit : unsigned {
        // Bit positions, not masks: enableJBOD is 13, so its mask is 1u << 13, or 0x2000. Names
        // with disable or Disabled are inverted, so a clear bit leaves that feature on.
        copyBackDisabled = 0,
        SMARTerEnabled = 1,
        prCorrectUnconfiguredAreas = 2,
        useFdeOnly = 3,
        disableNCQ = 4,
        SSDSMARTerEnabled = 5,
        SSDPatrolReadEnabled = 6,
        enableSpinDownUnconfigured = 7,
        autoEnhancedImport = 8,
        enableSecretKeyControl = 9,
        disableOnlineCtrlReset = 10,
        allowBootWithPinnedCache = 11,
        disableSpinDownHS = 12,
        enableJBOD = 13,
        disableCacheBypass = 14,
        useDiskActivityForLocate = 15,
        enablePI = 16,
        preventPIImport = 17,
        useGlobalSparesForEmergency = 18,
        useUnconfGoodForEmergency = 19,
        useEmergencySparesforSMARTer = 20,
        forceSGPIOForQuadOnly = 21
    };
};
// Size and offsets matter twice, for this block alone and for its copy inside the controller
// information.
static_assert(sizeof(_CV_CTRL_PROP) == 64, "_CV_CTRL_PROP is 64 bytes");
static_assert(offsetof(_CV_CTRL_PROP, rebuildRate) == 8, "rebuildRate at 8");
static_assert(offsetof(_CV_CTRL_PROP, spinupDelay) == 15, "spinupDelay at 15");
static_assert(offsetof(_CV_CTRL_PROP, eccBucketSize) == 21, "eccBucketSize at 21");
static_assert(offsetof(_CV_CTRL_PROP, eccBucketLeakRate) == 22, "eccBucketLeakRate at 22");
static_assert(offsetof(_CV_CTRL_PROP, restoreHotSpareOnInsertion) == 24, "restoreHotSpareOnInsertion at 24");
static_assert(offsetof(_CV_CTRL_PROP, snapVDSpace) == 31, "snapVDSpace at 31");
static_assert(offsetof(_CV_CTRL_PROP, OnOffProperties) == 32, "OnOffProperties at 32");
static_assert(offsetof(_CV_CTRL_PROP, spinDownTime) == 38, "spinDownTime at 38");
static_assert(offsetof(_CV_CTRL_PROP, disableLdPSTime) == 42, "disableLdPSTime at 42");
static_assert(offsetof(_CV_CTRL_PROP, pad) == 46, "pad at 46");
static_assert(offsetof(_CV_CTRL_PROP, perfTuners) == 47, "perfTuners at 47");
static_assert(offsetof(_CV_CTRL_PROP, perfTunerValues) == 48, "perfTunerValues at 48");
static_assert(offsetof(_CV_CTRL_PROP, reserved) == 56, "reserved at 56");
