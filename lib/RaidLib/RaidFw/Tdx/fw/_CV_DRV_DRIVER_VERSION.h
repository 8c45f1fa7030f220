/*
 * Every field is a fixed-width char array, so the block has no padding: 12 + 16 + 12 + 20 + 32 +
 * 20 = 112. Resizing one field shifts those after it.
 */
#pragma once
// The driver's version block (112 bytes), answered by the driver itself.
#include <cstddef>
#include <cstdint>

struct _CV_DRV_DRIVER_VERSION {
    char driverSignature[12];
    char osName[16];
    char osVersion[12];
    char driverName[20];
    char driverVersion[32];
    char driverReleaseDate[20];
};
static_assert(sizeof(_CV_DRV_DRIVER_VERSION) == 112, "_CV_DRV_DRIVER_VERSION is 112 bytes");
static_assert(offsetof(_CV_DRV_DRIVER_VERSION, driverName) == 40, "driverName at 40");
static_assert(offsetof(_CV_DRV_DRIVER_VERSION, driverVersion) == 60, "driverVersion at 60");
static_assert(offsetof(_CV_DRV_DRIVER_VERSION, driverReleaseDate) == 92, "driverReleaseDate at 92");
