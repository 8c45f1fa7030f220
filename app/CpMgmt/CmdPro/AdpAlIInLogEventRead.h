// What the event section of -AdpAlILog reads, in the firmware's order: a
// fresh snapshot of the configuration and the adapter, the event log's
// sequence markers, then its events of class information or higher, oldest
// first, in chunks. The walk stops at the first step that fails; its
// status ends the report.
#ifndef ADPALIINLOGEVENTREAD_H
#define ADPALIINLOGEVENTREAD_H

#include <cstdint>
#include <vector>

#include "_CV_EVT_DETAIL.h"
#include "_EVT_LOG_INFO.h"

struct AdpAlIInLogEventRead {
    // The opening: its status and the catalogue message that says it
    // failed (0: none).
    int openStatus = 0;
    unsigned openMessage = 0;
    int infoStatus = 0;
    _EVT_LOG_INFO info{};
    // The events read before a chunk that could not be (its status here).
    int listStatus = 0;
    std::vector<_CV_EVT_DETAIL> events;
};

#endif
