#pragma once
// Array (disk-group) record of the configuration data (288 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_PD_REF.h"

struct _CV_ARRAY_PD {
    _CV_PD_REF ref;         // device id 0xFFFF marks a missing drive
    std::uint16_t fwState;  // 0x18 online
    std::uint8_t pd;        // encl.pd
    std::uint8_t slot;      // encl.slot
};
static_assert(sizeof(_CV_ARRAY_PD) == 8, "_CV_ARRAY_PD is 8 bytes");
static_assert(offsetof(_CV_ARRAY_PD, fwState) == 4, "fwState at 4");
static_assert(offsetof(_CV_ARRAY_PD, pd) == 6, "encl.pd at 6");
static_assert(offsetof(_CV_ARRAY_PD, slot) == 7, "encl.slot at 7");

struct _CV_ARRAY {
    std::uint64_t size;  // blocks of each drive used by the array
    std::uint8_t numDrives;
    std::uint8_t reserved;
    std::uint16_t arrayRef;
    std::uint8_t pad[20];
    _CV_ARRAY_PD pd[32];
};
static_assert(sizeof(_CV_ARRAY) == 288, "_CV_ARRAY is 288 bytes");
static_assert(offsetof(_CV_ARRAY, numDrives) == 8, "numDrives at 8");
static_assert(offsetof(_CV_ARRAY, arrayRef) == 10, "arrayRef at 10");
static_assert(offsetof(_CV_ARRAY, pd) == 32, "pd at 32");
