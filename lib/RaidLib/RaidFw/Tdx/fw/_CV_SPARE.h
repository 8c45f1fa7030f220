#pragma once
// Spare record of the configuration data (40 bytes).
#include <cstddef>
#include <cstdint>
#include "_CV_PD_REF.h"

struct _CV_SPARE {
    _CV_PD_REF ref;
    std::uint8_t spareType;  // _CV_SPARE_TYPE: bit 0 isDedicated, bit 1 isRevertible, bit 2 isEnclAffinity
    std::uint8_t reserved[2];
    std::uint8_t arrayCount;  // number of arrays a dedicated spare serves
    std::uint16_t arrayRef[16];

    static constexpr std::uint8_t kIsDedicated = 0x01;
    static constexpr std::uint8_t kIsRevertible = 0x02;
    static constexpr std::uint8_t kIsEnclAffinity = 0x04;
};
static_assert(sizeof(_CV_SPARE) == 40, "_CV_SPARE is 40 bytes");
static_assert(offsetof(_CV_SPARE, spareType) == 4, "spareType at 4");
static_assert(offsetof(_CV_SPARE, arrayCount) == 7, "arrayCount at 7");
static_assert(offsetof(_CV_SPARE, arrayRef) == 8, "arrayRef at 8");
