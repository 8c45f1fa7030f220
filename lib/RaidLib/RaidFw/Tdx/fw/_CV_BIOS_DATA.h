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

    // The 8-bit sum of the block's first `count` bytes.
    static std::uint8_t byteSum(const std::uint8_t* bytes, std::size_t count) {
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
        return sum;
    }
    // The checkSum that makes all 64 bytes sum to 0 modulo 256.
    std::uint8_t expectedCheckSum() const {
        return static_cast<std::uint8_t>(0u - byteSum(reinterpret_cast<const std::uint8_t*>(this), 63));
    }
};
static_assert(sizeof(_CV_BIOS_DATA) == 64, "_CV_BIOS_DATA is 64 bytes");
static_assert(offsetof(_CV_BIOS_DATA, doNotExpose) == 2, "doNotExpose at 2");
static_assert(offsetof(_CV_BIOS_DATA, bootDeviceIsPD) == 8, "bootDeviceIsPD at 8");
static_assert(offsetof(_CV_BIOS_DATA, autoSelectBootLd) == 10, "autoSelectBootLd at 10");
static_assert(offsetof(_CV_BIOS_DATA, reserved) == 11, "reserved at 11");
static_assert(offsetof(_CV_BIOS_DATA, checkSum) == 63, "checkSum at 63");
