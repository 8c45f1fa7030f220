/*
 * Wraps a 32-bit permission word whose bits are named by the nested enum and tested one at a time.
 */
#pragma once
// Allowed operations of a logical drive (one bit per operation).
#include <cstdint>

struct _CV_LD_ALLOWED_OPS {
    std::uint32_t word;

    // These are bit positions, not masks: startRecon = 4 means 1 << 4 = 0x10. Positions 28 to 31
    // have no name.
    enum Bit : unsigned {
        startFGI = 0,
        stopFGI = 1,
        startCC = 2,
        stopCC = 3,
        startRecon = 4,
        deleteLD = 5,
        secure = 6,
        enableSnapshot = 7,
        disableSnapshot = 8,
        rollbackPIT = 9,
        createPITView = 10,
        deleteView = 11,
        enableAutoSnapshot = 12,
        disableAutoSnapshot = 13,
        SSCCacheable = 14,
        breakMirror = 15,
        joinMirror = 16,
        suspendCCBGI = 17,
        resumeCCBGI = 18,
        suspendRecon = 19,
        resumeRecon = 20,
        startSecureEraseNonSED = 21,
        stopSecureEraseNonSED = 22,
        forceDeleteLD = 23,
        fullFGDisallow = 24,
        disassociatedSSC = 25,
        disablePI = 26,
        enableHAShare = 27
    };
    // With word = 0x24, has(deleteLD) computes 0x24 >> 5 = 1 and is true; has(stopCC) computes
    // 0x24 >> 3 = 4, whose lowest bit is 0, and is false.
    bool has(Bit b) const { return ((word >> b) & 1u) != 0; }
};
static_assert(sizeof(_CV_LD_ALLOWED_OPS) == 4, "_CV_LD_ALLOWED_OPS is 4 bytes");
