#pragma once
// One command the drive performance monitor recorded (40 bytes): the
// command's timing, then its command bytes.
#include <cstddef>
#include <cstdint>

struct _PD_PERFMON_DATA_ {
    std::uint8_t status;
    std::uint8_t lun;
    std::uint16_t reserved;
    std::uint16_t opcode;
    std::uint16_t posted;
    std::uint32_t datalen;
    std::uint32_t tstart;
    std::uint32_t tend;
    std::uint32_t localTime;
};

struct _PD_PERFMON_DATA_EX_ {
    _PD_PERFMON_DATA_ baseinfo;
    std::uint8_t cmdbytes[16];

    // Data type whose reply holds this many records in a row.
    static constexpr int kTypeHistory = 2;
    static constexpr unsigned kHistoryRecords = 10;
};
static_assert(sizeof(_PD_PERFMON_DATA_) == 24, "_PD_PERFMON_DATA_ is 24 bytes");
static_assert(sizeof(_PD_PERFMON_DATA_EX_) == 40, "_PD_PERFMON_DATA_EX_ is 40 bytes");
static_assert(offsetof(_PD_PERFMON_DATA_, opcode) == 4, "opcode at 4");
static_assert(offsetof(_PD_PERFMON_DATA_, localTime) == 20, "localTime at 20");
static_assert(offsetof(_PD_PERFMON_DATA_EX_, cmdbytes) == 24, "cmdbytes at 24");
