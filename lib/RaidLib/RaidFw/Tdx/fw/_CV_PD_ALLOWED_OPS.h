/*
 * Wraps the 32-bit operations word of a drive so that single bits can be tested by name.
 */
#pragma once
// Allowed operations of a drive (one bit per operation).
#include <cstdint>

struct _CV_PD_ALLOWED_OPS {
    std::uint32_t word;

    // Values are bit positions for has(), not masks. The two names ending in NotAllowed are
    // negative: a set bit forbids the operation.
    enum Bit : unsigned {
        makeOnline = 0,
        makeOffline = 1,
        makeFailed = 2,
        makeBad = 3,
        makeUnconfigured = 4,
        makeSpare = 5,
        removeSpare = 6,
        replaceMissing = 7,
        markMissing = 8,
        startRebuild = 9,
        stopRebuild = 10,
        locate = 11,
        pdClear = 12,
        foreignImportNotAllowed = 13,
        startCopyBack = 14,
        stopCopyBack = 15,
        fwDownloadNotAllowed = 16,
        reprovision = 17,
        makeSystem = 18,
        T10PowerModeSupported = 19,
        suspendRebuild = 20,
        resumeRebuild = 21,
        suspendCopyback = 22,
        resumeCopyback = 23,
        startSecureEraseNonSED = 24,
        stopSecureEraseNonSED = 25,
        SMARTSupported = 26
    };
    // With word 0x801, has(locate) shifts by 11 and gives true, while has(makeOffline) gives
    // false.
    bool has(Bit b) const { return ((word >> b) & 1u) != 0; }
};
static_assert(sizeof(_CV_PD_ALLOWED_OPS) == 4, "_CV_PD_ALLOWED_OPS is 4 bytes");
