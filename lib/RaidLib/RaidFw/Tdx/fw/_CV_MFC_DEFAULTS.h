/*
 * Lays out the 72-byte manufacturing defaults record byte for byte, so that a reply can be read in
 * place and a changed record written back. Nearly every setting is one byte; the later on/off and
 * two-bit settings share the flags word, whose positions are given by Bit. The record carries its
 * own length, and reportsItsLength() should be asked before it is written back. No packing is
 * requested, so the offsets rest on natural alignment, and the assertions at the end stop the
 * build if a field moves.
 */
#pragma once
// Manufacturing defaults (72 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_MFC_DEFAULTS {
    std::uint8_t sasAddr[8];
    std::uint8_t phyPolarity;
    std::uint8_t backgroundRate;
    std::uint8_t stripeSize;
    std::uint8_t flushTime;
    std::uint8_t writeBack;
    std::uint8_t readAhead;
    std::uint8_t cacheWhenBBUBad;
    std::uint8_t cachedIo;
    std::uint8_t smartMode;
    std::uint8_t alarmDisable;
    std::uint8_t coercion;
    std::uint8_t zcrConfig;
    std::uint8_t dirtyLedShowsDriveActivity;
    std::uint8_t biosContinueOnError;
    std::uint8_t spindownMode;
    std::uint8_t allowedDeviceTypes;
    std::uint8_t allowMixInEnclosure;
    std::uint8_t allowMixInLD;
    std::uint8_t allowSataInCluster;
    std::uint8_t maxChainedEnclosures;
    std::uint8_t disableCtrlR;
    std::uint8_t enableBootpane;
    std::uint8_t phyPolaritySplit;
    std::uint8_t directPdMapping;
    std::uint8_t biosEnumerateLds;
    std::uint8_t restoreHotSpareOnInsertion;
    std::uint8_t exposeEnclosureDevices;
    std::uint8_t maintainPdFailHistory;
    std::uint8_t disablePuncturing;
    std::uint8_t zeroBasedEnclEnumeration;
    std::uint8_t disableBootCLI;
    std::uint8_t quadPortConnectorMap;
    std::uint8_t driveActivityLed;
    std::uint8_t disableAutoDetectBackplane;
    std::uint8_t useFdeOnly;
    std::uint8_t enableLedHeaders;
    std::uint8_t allowSSDMixInLD;
    std::uint8_t allowMixSSDHDDInLD;
    std::uint8_t delayPOST;
    std::uint8_t enableCrashDump;
    std::uint8_t enableLDBBM;
    std::uint8_t allowUnCertifiedHDDs;
    std::uint8_t treatR1EAsR10;
    std::uint8_t maxLdsPerArray;
    std::uint8_t failPdOnSMARTer;
    std::uint8_t nonRevertibleSpares;
    std::uint8_t disableOnlineCtrlReset;
    std::uint8_t disablePowerSavings;
    // The first field wider than a byte. The 8-byte address and 48 single-byte fields put it at
    // 56; one more byte before it would make the compiler pad and shift what follows.
    std::uint16_t spinDownTime;
    std::uint8_t snapVDSpace;
    std::uint8_t autoSnapVDSpace;
    std::uint8_t viewSpace;
    std::uint8_t disableCacheBypass;
    // Sits at offset 62, so a reply cut off before that byte leaves it at 0 if the buffer was
    // cleared first.
    std::uint8_t length;
    std::uint8_t enableJBOD;
    std::uint32_t flags;  // bit field, see Bit
    std::uint8_t detectCMETimer;
    std::uint8_t reserved[3];

    // These are bit positions, not masks, so shift before testing: enablePI is 1u << 5, or 0x20.
    // The two-bit settings need a mask of 3, as in (flags >> 16) & 3 for perfTunerMode.
    enum Bit : unsigned {
        ttyLogInFlash = 0,
        autoEnhancedImport = 1,
        breakMirrorRAIDSupport = 2 /* bits 2-3 */,
        disableJoinMirror = 4,
        enablePI = 5,
        preventPIImport = 6,
        enableShieldState = 7,
        enableDriveWCEforRebuild = 8,
        enableEmergencySpare = 9,
        useGlobalSparesForEmergency = 10,
        useUnconfGoodForEmergency = 11,
        blockSSDWriteCacheChange = 12,
        disableHII = 13,
        SMARTerEnabled = 14,
        SSDSMARTerEnabled = 15,
        perfTunerMode = 16 /* bits 16-17 */,
        enable512eSupport = 18
    };

    // Every firmware that reports `length` fills at least the first 64
    // bytes. A reply does not say how much of it came back: one cut short
    // leaves `length` 0, so a record written back whole must report it.
    static constexpr std::uint8_t kLeastLength = 64;
    // A length of 0 or 63 gives false, 64 or 72 gives true. True vouches only for offsets 0 to 63,
    // ending with enableJBOD; flags occupies bytes 64 to 67, so it counts as reported only from a
    // length of 68.
    bool reportsItsLength() const { return length >= kLeastLength; }
};
static_assert(sizeof(_CV_MFC_DEFAULTS) == 72, "_CV_MFC_DEFAULTS is 72 bytes");
static_assert(offsetof(_CV_MFC_DEFAULTS, phyPolarity) == 8, "phyPolarity at 8");
static_assert(offsetof(_CV_MFC_DEFAULTS, cachedIo) == 15, "cachedIo at 15");
static_assert(offsetof(_CV_MFC_DEFAULTS, maxChainedEnclosures) == 27, "maxChainedEnclosures at 27");
static_assert(offsetof(_CV_MFC_DEFAULTS, biosEnumerateLds) == 32, "biosEnumerateLds at 32");
static_assert(offsetof(_CV_MFC_DEFAULTS, disablePuncturing) == 36, "disablePuncturing at 36");
static_assert(offsetof(_CV_MFC_DEFAULTS, allowSSDMixInLD) == 44, "allowSSDMixInLD at 44");
static_assert(offsetof(_CV_MFC_DEFAULTS, maxLdsPerArray) == 51, "maxLdsPerArray at 51");
static_assert(offsetof(_CV_MFC_DEFAULTS, disablePowerSavings) == 55, "disablePowerSavings at 55");
static_assert(offsetof(_CV_MFC_DEFAULTS, spinDownTime) == 56, "spinDownTime at 56");
static_assert(offsetof(_CV_MFC_DEFAULTS, disableCacheBypass) == 61, "disableCacheBypass at 61");
static_assert(offsetof(_CV_MFC_DEFAULTS, enableJBOD) == 63, "enableJBOD at 63");
static_assert(offsetof(_CV_MFC_DEFAULTS, flags) == 64, "flags at 64");
static_assert(offsetof(_CV_MFC_DEFAULTS, detectCMETimer) == 68, "detectCMETimer at 68");
