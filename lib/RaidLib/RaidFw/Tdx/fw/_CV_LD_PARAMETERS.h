#pragma once
// Logical-drive parameters (32 bytes): second block of a logical-drive record.
#include <cstddef>
#include <cstdint>

struct _CV_LD_PARAMETERS {
    std::uint8_t PRL;         // primary RAID level 0, 1, 5, 6 (17 counts as 1)
    std::uint8_t RLQ;         // RAID level qualifier
    std::uint8_t SRL;         // secondary RAID level
    std::uint8_t stripeSize;  // code n: a strip of 2^n blocks
    std::uint8_t numDrives;   // drives per span
    std::uint8_t spanDepth;   // number of spans
    std::uint8_t state;       // 0 offline, 1 partially degraded, 2 degraded, 3 optimal
    std::uint8_t initState;
    std::uint8_t isConsistent;
    std::uint8_t isMorphing;
    std::uint8_t encryptionType;  // 0 none, 1 drive-based, 2 controller-based
    std::uint8_t isCachePinned;
    std::uint8_t badBlocksExist;
    std::uint8_t snapshotEnabled;
    std::uint8_t notReady;
    std::uint8_t isSSCD;  // also SSCDType: 1 = SSD-cache logical drive
    std::uint8_t powerSavingOptions;
    std::uint8_t piType;
    std::uint8_t accessPolicyStatus;
    std::uint8_t currentAccessPolicy;
    std::uint8_t rsvd2[12];

    static constexpr std::uint8_t kStateOffline = 0;
    static constexpr std::uint8_t kStatePartiallyDegraded = 1;
    static constexpr std::uint8_t kStateDegraded = 2;
    static constexpr std::uint8_t kStateOptimal = 3;
};
static_assert(sizeof(_CV_LD_PARAMETERS) == 32, "_CV_LD_PARAMETERS is 32 bytes");
static_assert(offsetof(_CV_LD_PARAMETERS, state) == 6, "state at 6");
static_assert(offsetof(_CV_LD_PARAMETERS, snapshotEnabled) == 13, "snapshotEnabled at 13");
static_assert(offsetof(_CV_LD_PARAMETERS, isSSCD) == 15, "isSSCD at 15");
static_assert(offsetof(_CV_LD_PARAMETERS, currentAccessPolicy) == 19, "currentAccessPolicy at 19");
static_assert(offsetof(_CV_LD_PARAMETERS, rsvd2) == 20, "rsvd2 at 20");
