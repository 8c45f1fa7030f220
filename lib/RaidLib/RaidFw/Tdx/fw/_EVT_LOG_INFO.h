#pragma once
// The event log's sequence numbers as the adapter data hands them out: the
// same five words as the firmware's _CV_EVT_LOG_INFO.
#include <cstdint>

struct _EVT_LOG_INFO {
    std::uint32_t newestSeqNum;
    std::uint32_t oldestSeqNum;
    std::uint32_t clearSeqNum;
    std::uint32_t shutdownSeqNum;
    std::uint32_t bootSeqNum;
};
static_assert(sizeof(_EVT_LOG_INFO) == 20, "_EVT_LOG_INFO is 20 bytes");
