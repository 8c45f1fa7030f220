#pragma once
// BIOS settings (64 bytes); bytes 0-63 sum to 0 modulo 256.
#include <cstddef>
#include <cstdint>

struct _CV_BIOS_DATA {
    std::uint16_t bootTargetId;  // 0x00FF: no boot device
    std::uint8_t doNotExpose;
    std::uint8_t continueOnError;  // 0 stop, 1 bypass, 2 ignore, 3 safe mode
    std::uint8_t verbose;
    std::uint8_t geometry;
    std::uint8_t exposeAllDrives;
    std::uint8_t disableCTO;
    std::uint8_t bootDeviceIsPD;
    std::uint8_t EKMStatus;
    std::uint8_t autoSelectBootLd;
    std::uint8_t reserved[52];
    std::uint8_t checkSum;
};
static_assert(sizeof(_CV_BIOS_DATA) == 64, "_CV_BIOS_DATA is 64 bytes");
static_assert(offsetof(_CV_BIOS_DATA, doNotExpose) == 2, "doNotExpose at 2");
static_assert(offsetof(_CV_BIOS_DATA, bootDeviceIsPD) == 8, "bootDeviceIsPD at 8");
static_assert(offsetof(_CV_BIOS_DATA, autoSelectBootLd) == 10, "autoSelectBootLd at 10");
static_assert(offsetof(_CV_BIOS_DATA, reserved) == 11, "reserved at 11");
static_assert(offsetof(_CV_BIOS_DATA, checkSum) == 63, "checkSum at 63");
