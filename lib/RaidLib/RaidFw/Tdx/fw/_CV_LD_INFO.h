/*
 * Puts the 256-byte configuration record at offset 0 and adds size, operation progress, ownership
 * and snapshot status, identification data and allowed operations after it.
 */
#pragma once
// Logical-drive information record (384 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_CONFIG.h"
#include "_CV_LD_PROGRESS.h"

struct _CV_LD_INFO {
    _CV_LD_CONFIG ldConfig;
    std::uint64_t size;  // blocks
    _CV_LD_PROGRESS progInfo;
    std::uint16_t clusterOwnerDeviceId;
    std::uint8_t reconstructActive;
    // Tested with the k constants below: 0x05 means snapshot repository and exclusive access by
    // the peer, without automatic snapshots.
    std::uint8_t snapshotFlags;  // bit 0 snapshotRepository, 1 autoSnapshotEnabled, 2 peerHasExclusiveAccess
    std::uint8_t logicalVPDPage83[64];
    // Kept as a plain word; to test one operation, put it into a _CV_LD_ALLOWED_OPS and call
    // has().
    std::uint32_t allowedOps;  // _CV_LD_ALLOWED_OPS
    // Fills 372 to 383, which keeps the record a multiple of 8 for the 64-bit size.
    std::uint8_t reserved2[12];

    static constexpr std::uint8_t kSnapshotRepository = 0x01;
    static constexpr std::uint8_t kAutoSnapshotEnabled = 0x02;
    static constexpr std::uint8_t kPeerHasExclusiveAccess = 0x04;
};
static_assert(sizeof(_CV_LD_INFO) == 384, "_CV_LD_INFO is 384 bytes");
static_assert(offsetof(_CV_LD_INFO, size) == 256, "size at 256");
static_assert(offsetof(_CV_LD_INFO, progInfo) == 264, "progInfo at 264");
static_assert(offsetof(_CV_LD_INFO, clusterOwnerDeviceId) == 300, "clusterOwnerDeviceId at 300");
static_assert(offsetof(_CV_LD_INFO, snapshotFlags) == 303, "snapshot flags at 303");
static_assert(offsetof(_CV_LD_INFO, logicalVPDPage83) == 304, "logicalVPDPage83 at 304");
static_assert(offsetof(_CV_LD_INFO, allowedOps) == 368, "allowedOps at 368");
