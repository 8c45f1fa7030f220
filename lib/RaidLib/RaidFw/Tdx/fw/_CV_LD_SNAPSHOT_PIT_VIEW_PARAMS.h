/*
 * One request layout serves both a point in time and a view: ldRef names the logical drive, the
 * point in time's stamp and name follow, and the rest describes the view.
 */
#pragma once
// Point-in-time / view request of a logical drive (72 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_LD_REF.h"
#include "_CV_TIME_STAMP.h"

struct _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS {
    _CV_LD_REF ldRef;
    // Occupies 4 to 11, so _CV_TIME_STAMP has to stay 8 bytes long.
    _CV_TIME_STAMP PITCreationTime;
    char PITName[16];
    // PITName ends at 28; these four bytes bring the 64-bit viewSize to 32.
    std::uint8_t pad[4];
    std::uint64_t viewSize;
    char viewName[16];
    _CV_TIME_STAMP viewCreationTime;
    std::uint8_t accessPolicy;
    std::uint8_t viewTargetId;
    // Rounds 66 up to 72, a multiple of 8.
    std::uint8_t rsvd[6];
};
static_assert(sizeof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS) == 72, "_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS is 72 bytes");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, PITCreationTime) == 4, "PITCreationTime at 4");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, PITName) == 12, "PITName at 12");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, viewSize) == 32, "viewSize at 32");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, viewName) == 40, "viewName at 40");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, viewCreationTime) == 56, "viewCreationTime at 56");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, accessPolicy) == 64, "accessPolicy at 64");
static_assert(offsetof(_CV_LD_SNAPSHOT_PIT_VIEW_PARAMS, viewTargetId) == 65, "viewTargetId at 65");
