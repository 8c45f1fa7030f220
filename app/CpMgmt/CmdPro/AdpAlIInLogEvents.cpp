// The event section of -AdpAlILog: the event log's five sequence markers,
// then every event of class information or higher, oldest first, one line
// each. The read step asks the firmware in the report's order; the
// printing step shows what was read, up to the first read that failed.
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Adapter.h"
#include "apstring.h"
#include "AdpAlIInLogCp.h"
#include "RaidManager.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_EVT_ARGS.h"
#include "_CV_EVT_DETAIL.h"
#include "_EVT_LOG_INFO.h"

namespace {

using Page = PageWriter;

// Every locale, from class information on.
const std::uint32_t kClassLocale = 0x0000FFFFu;
// One request asks for at most this many records. readEvents sizes its buffer by it and also takes
// a reply with fewer records as the end of the log, so the two uses must change together.
const std::uint32_t kChunkRecords = 32;
const std::uint32_t kRecordLength = sizeof(_CV_EVT_DETAIL);
const std::uint32_t kListHeader = _CV_EVT_DETAIL::kListHeaderLength;
const std::uint32_t kArgTypeCdbSense = 1;
const std::size_t kMaxSense = 64;

// Gives nullptr for a class outside -2 to 4; eventLine then shows the raw byte in hex, so that -3
// comes out as "UNDEF- FD:".
const char* className(std::int8_t eventClass) {
    switch (eventClass) {
        case -2:
            return "DEBUG";
        case -1:
            return "BG Work";
        case 0:
            return "Info";
        case 1:
            return "WARNING";
        case 2:
            return "CRITICAL";
        case 3:
            return "FATAL";
        case 4:
            return "DEAD";
        default:
            return nullptr;
    }
}

// Builds one finished line, newline included: sequence number, time, class, then the description.
// The time text brings its own trailing blank, which is why none is added before the class.
std::string eventLine(const _CV_EVT_DETAIL& event) {
    std::string line = vxFormat("%d: ", static_cast<int>(event.seqNum));
    char time[100] = {0};
    AdpAlIInLogCp::InterpretTimeFormat(event.timeStamp, time, sizeof time);
    line += time;
    const char* name = className(event.eventClass);
    if (name != nullptr) {
        line += vxFormat("%s:", name);
    } else {
        line += vxFormat("%s %-2X:", "UNDEF-", static_cast<unsigned>(static_cast<std::uint8_t>(event.eventClass)));
    }
    // The description as it may be shown (a control byte as '?').
    std::string description = fieldText(event.description, sizeof event.description);
    // For this argument type the description is cut after the first blank that follows "Sense:",
    // and the bytes held in the arguments are written there in hex instead. A description without
    // "Sense:", or without a blank after it, stays whole and the bytes follow it directly.
    if (event.argType == kArgTypeCdbSense) {
        const std::size_t sense = description.find("Sense:");
        if (sense != std::string::npos) {
            const std::size_t blank = description.find(' ', sense);
            if (blank != std::string::npos) description.resize(blank + 1);
        }
        line += description;
        _CV_EVT_ARGS args;
        std::memcpy(&args, event.args, sizeof args);
        // The length comes from the record itself, so it is held to 64 before it bounds the loop
        // over the sense bytes.
        const std::size_t count = args.cdbSense.senseLength < kMaxSense ? args.cdbSense.senseLength : kMaxSense;
        for (std::size_t i = 0; i < count; ++i) line += vxFormat("%.2X ", args.cdbSense.sense[i]);
        line += "\n";
    } else {
        line += description + "\n";
    }
    return line;
}

}  // namespace

// The result is exactly 1 or 0 because InterpretTimeFormat adds it to the 28 days of February. The
// century rule matters within the stamp's range: 2000 is a leap year, 2100 is not.
int AdpAlIInLogCp::isLeap(int year) { return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 1 : 0; }

int AdpAlIInLogCp::InterpretTimeFormat(std::uint32_t stamp, char* text, std::size_t size) {
    // A top byte of 0xFF marks an elapsed time instead of a date: the low 24 bits are seconds,
    // shown as days:hours:minutes with the odd seconds dropped. 0xFF000E88 holds 3720 seconds and
    // gives "0:1:2 ".
    if ((stamp >> 24) == 0xFFu) {
        std::uint32_t seconds = stamp & 0x00FFFFFFu;
        const std::uint32_t days = seconds / 86400u;
        seconds %= 86400u;
        const std::uint32_t hours = seconds / 3600u;
        seconds %= 3600u;
        std::snprintf(text, size, "%d:%d:%d ", static_cast<int>(days), static_cast<int>(hours),
                      static_cast<int>(seconds / 60u));
        return 0;
    }
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Any other stamp counts seconds from the start of 2000. With 5184000 there are 60 whole days:
    // January takes 31, the leap February 29, and 0 are left in month index 2, which prints as
    // "00-03-01,00:00:00 ".
    std::uint32_t days = stamp / 86400u;
    std::uint32_t seconds = stamp % 86400u;
    int year = 2000;
    for (;;) {
        const std::uint32_t length = isLeap(year) ? 366u : 365u;
        if (days < length) break;
        days -= length;
        ++year;
    }
    int month = 0;
    for (;;) {
        const std::uint32_t length = static_cast<std::uint32_t>(kMonthDays[month] + (month == 1 ? isLeap(year) : 0));
        // The test for December keeps the index inside the table of twelve months.
        if (days < length || month == 11) break;
        days -= length;
        ++month;
    }
    const std::uint32_t hours = seconds / 3600u;
    seconds %= 3600u;
    std::snprintf(text, size, "%02d-%02d-%02d,%02d:%02d:%02d ", year - 2000, month + 1, static_cast<int>(days) + 1,
                  static_cast<int>(hours), static_cast<int>(seconds / 60u), static_cast<int>(seconds % 60u));
    return 0;
}

int AdpAlIInLogCp::readEvents() {
    // Failures are only recorded here, with a non-zero status in the field of the step that
    // failed; printEvents checks those fields in the same order.
    AdpAlIInLogEventRead& r = events_;
    // The snapshot and the adapter, as an opening that reports its failure
    // (the message waits for the printing step).
    if (rmPtr == nullptr) {
        r.openStatus = -1;
        r.openMessage = 0x30021;
        return -1;
    }
    if (rmPtr->initialize() != 0) {
        r.openStatus = -1;
        r.openMessage = 0x30022;
        return -1;
    }
    Adapter* adapter = nullptr;
    const int opened = rmPtr->getAdapter(&adapter);
    if (opened != 0 || adapter == nullptr) {
        // A call that reports success but gives no adapter still needs a non-zero status, or
        // printEvents would take the opening as done.
        r.openStatus = opened != 0 ? opened : -1;
        r.openMessage = 0x30023;
        return r.openStatus;
    }

    _EVT_LOG_INFO* info = nullptr;
    r.infoStatus = adapter->getEventLogInfo(&info);
    if (r.infoStatus == 0 && info == nullptr) r.infoStatus = -1;
    if (r.infoStatus != 0) return r.infoStatus;
    // Copied by value, so the printing step does not depend on the adapter's pointer.
    r.info = *info;

    std::uint32_t start = r.info.oldestSeqNum;
    // The events from the oldest to the newest; none when the newest lies
    // before the oldest.
    std::int64_t remaining = std::int64_t(r.info.newestSeqNum) - std::int64_t(r.info.oldestSeqNum) + 1;
    std::unique_ptr<std::uint8_t[]> chunk(new (std::nothrow) std::uint8_t[kListHeader + kChunkRecords * kRecordLength]);
    if (!chunk) {
        r.listStatus = -1;
        return -1;
    }
    // With oldest 100 and newest 169, remaining starts at 70 and the requests are for 32, 32 and 6
    // records if each chunk comes back full.
    while (remaining > 0) {
        const std::uint32_t asked = remaining < kChunkRecords ? static_cast<std::uint32_t>(remaining) : kChunkRecords;
        const std::uint32_t length = kListHeader + asked * kRecordLength;
        // Clears what the previous chunk left, so an old count or record cannot be taken for part
        // of this reply.
        std::memset(chunk.get(), 0, length);
        r.listStatus = adapter->getEventList(start, reinterpret_cast<char*>(chunk.get()), length, kClassLocale);
        if (r.listStatus != 0) return r.listStatus;
        std::uint32_t count = 0;
        std::memcpy(&count, chunk.get(), sizeof count);
        // Never more records than the chunk holds.
        if (count > asked) count = asked;
        std::uint32_t last = start;
        for (std::uint32_t i = 0; i < count; ++i) {
            _CV_EVT_DETAIL event;
            std::memcpy(&event, chunk.get() + kListHeader + i * kRecordLength, sizeof event);
            r.events.push_back(event);
            last = event.seqNum;
        }
        // A short chunk ends the walk, and so does an empty one, which leaves nothing to move on
        // from. A last request for fewer than 32 records also stops here.
        if (count < kChunkRecords) break;
        remaining -= count;
        // A chunk that does not move the walk on ends it.
        if (last + 1u <= start) break;
        // The next request starts after the last record received, not at start plus count, since
        // sequence numbers in a reply may have gaps. If the last number is 0xFFFFFFFF the sum
        // wraps to 0, and the check above has already ended the walk.
        start = last + 1u;
    }
    return 0;
}

int AdpAlIInLogCp::printEvents(int displayId) {
    const AdpAlIInLogEventRead& r = events_;
    // Set before the first check because a failed opening and failed markers are both reported
    // under this name; only a failed chunk replaces it further down.
    endedAt_ = "the event log";
    if (r.openStatus != 0) {
        if (r.openMessage != 0) PRINT_MESSAGE(r.openMessage, displayId);
        return r.openStatus;
    }
    if (r.infoStatus != 0) return r.infoStatus;

    Page::out("                            NVRAM Event History");
    Page::out("\n                           ===================");
    Page::newline();
    Page::newline();
    Page::out("EVENT SEQUENCE INFORMATION");
    Page::out("\n--------------------------");
    struct Marker {
        const char* label;
        std::uint32_t value;
    };
    const Marker markers[] = {
        {"Sequence # of newest event in the log", r.info.newestSeqNum},
        {"Sequence # of oldest event in the log", r.info.oldestSeqNum},
        {"Sequence # of last log clear", r.info.clearSeqNum},
        {"Sequence # of last clean shutdown", r.info.shutdownSeqNum},
        {"Sequence # of this session boot", r.info.bootSeqNum},
    };
    for (const Marker& m : markers) Page::out(vxFormat("\n%-40s : %ld", m.label, static_cast<long>(m.value)));
    Page::newline();
    Page::out("EVENT DETAILS");
    Page::out("\n------------\n");
    // Events from the chunks before a failed one are still printed; the list's status is looked at
    // afterwards.
    for (const _CV_EVT_DETAIL& event : r.events) Page::out(eventLine(event));
    if (r.listStatus != 0) {
        endedAt_ = "the event list";
        return r.listStatus;
    }
    return 0;
}
