/*
 * Five 32-bit event-log positions, 5 * 4 = 20 bytes. The asserts do not cover clearSeqNum and
 * shutdownSeqNum, so swapping those two would still compile.
 */
#pragma once
// Event-log sequence numbers (20 bytes).
#include <cstddef>
#include <cstdint>

struct _CV_EVT_LOG_INFO {
    std::uint32_t newestSeqNum;
    std::uint32_t oldestSeqNum;
    std::uint32_t clearSeqNum;
    std::uint32_t shutdownSeqNum;
    std::uint32_t bootSeqNum;
};
static_assert(sizeof(_CV_EVT_LOG_INFO) == 20, "_CV_EVT_LOG_INFO is 20 bytes");
static_assert(offsetof(_CV_EVT_LOG_INFO, oldestSeqNum) == 4, "oldestSeqNum at 4");
static_assert(offsetof(_CV_EVT_LOG_INFO, bootSeqNum) == 16, "bootSeqNum at 16");
