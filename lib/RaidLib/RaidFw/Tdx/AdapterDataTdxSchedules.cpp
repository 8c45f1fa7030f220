// Controller data over the firmware: the event log, firmware time words and
// the two background-task schedules (patrol read, consistency check). Both
// schedule blocks are written through: a setter stores its field in the
// cached block and sends the whole block at once.
#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <time.h>

#include "AdapterDataTdx.h"
#include "FwCommands.h"
#include "FwCalls.h"
#include "TdxStat.h"
#include "_CV_CC_SCHEDULE_PROPERTIES.h"
#include "_CV_PR_PROPERTIES.h"
#include "_EVT_LOG_INFO.h"

static_assert(AdapterDataTdx::kPrPropertiesLength == sizeof(_CV_PR_PROPERTIES), "patrol-read properties size");
static_assert(AdapterDataTdx::kCcSchedulePropertiesLength == sizeof(_CV_CC_SCHEDULE_PROPERTIES),
              "schedule properties size");

namespace {

// 2000-01-01 00:00:00 local time as a calendar time without DST.
std::tm y2kCalendar(int dst) {
    std::tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_year = 100;
    t.tm_mday = 1;
    t.tm_isdst = dst;
    return t;
}

}  // namespace

// Firmware time words count seconds from this local-time epoch.
std::time_t AdapterDataTdx::y2kTime() {
    std::tm t = y2kCalendar(0);
    return std::mktime(&t);
}

long AdapterDataTdx::getdstInSec() {
    // A zone without daylight-saving time has no offset: the C library
    // converts a time asked for with the DST flag set an hour off all the
    // same.
    ::tzset();
    if (daylight == 0) {
        return 0;
    }
    std::tm plain = y2kCalendar(0);
    std::tm dst = y2kCalendar(1);
    const std::time_t a = std::mktime(&plain);
    const std::time_t b = std::mktime(&dst);
    return static_cast<long>(a > b ? a - b : b - a);
}

int AdapterDataTdx::firmwareLocalTime(std::uint32_t word, std::tm* out) {
    std::time_t t = y2kTime() + static_cast<std::time_t>(word);
    std::tm local;
    if (localtime_r(&t, &local) == nullptr) {
        return -1;
    }
    if (local.tm_isdst > 0) {
        t -= getdstInSec();
        if (localtime_r(&t, &local) == nullptr) {
            return -1;
        }
    }
    *out = local;
    return 0;
}

// The firmware time word of a local calendar time (DST not part of it); the
// word is left as it is when the time cannot be converted.
void AdapterDataTdx::toFirmwareTime(const std::tm* start, std::uint32_t* word) {
    std::tm t = *start;
    t.tm_isdst = 0;
    const std::time_t converted = std::mktime(&t);
    if (converted != static_cast<std::time_t>(-1)) {
        *word = static_cast<std::uint32_t>(converted - y2kTime());
    }
}

// Event log.
int AdapterDataTdx::getEventLogInfo(_EVT_LOG_INFO** info) {
    if (eventLogInfo_ == nullptr) {
        eventLogInfo_.reset(new (std::nothrow) _EVT_LOG_INFO);
        if (eventLogInfo_ == nullptr) {
            return -1;
        }
    }
    // The firmware's record, handed out as the adapter data's own copy of
    // the same five words.
    static_assert(sizeof(_EVT_LOG_INFO) == sizeof(_CV_EVT_LOG_INFO), "the event log's words");
    _CV_EVT_LOG_INFO fresh;
    std::memset(&fresh, 0, sizeof fresh);
    int status = fw::read<FwCmd::kCtrlGetEventLogInfo>(controllerPtr_, fresh);
    std::memcpy(eventLogInfo_.get(), &fresh, sizeof fresh);
    if (status != 0) {
        eventLogInfo_.reset();
        return status;
    }
    if (info != nullptr) {
        *info = eventLogInfo_.get();
    }
    return 0;
}

int AdapterDataTdx::getEventCnt(U32* count, U32 startSeq, U32 classLocale) {
    if (count == nullptr) {
        return -1;
    }
    return fw::read<FwCmd::kCtrlGetEventCount>(controllerPtr_, *count, {startSeq, classLocale});
}

int AdapterDataTdx::getEventList(U32 startSeq, char* buffer, U32 length, U32 classLocale) {
    if (buffer == nullptr || length == 0) {
        return -1;
    }
    return fw::readSized<FwCmd::kCtrlGetEvents>(controllerPtr_, buffer, length, {startSeq, classLocale});
}

int AdapterDataTdx::clearEventLog() { return fw::run<FwCmd::kCtrlClearEventLog>(controllerPtr_); }

// Patrol read.
int AdapterDataTdx::startPr() { return fw::run<FwCmd::kCtrlStartPr>(controllerPtr_); }

int AdapterDataTdx::stopPr() { return fw::run<FwCmd::kCtrlStopPr>(controllerPtr_); }

int AdapterDataTdx::suspendPr() { return fw::run<FwCmd::kCtrlSuspendResumePr>(controllerPtr_); }

int AdapterDataTdx::resumePr() { return fw::run<FwCmd::kCtrlSuspendResumePr>(controllerPtr_, {1}); }

namespace {

// The write-through of a schedule block: -1 when it could not be loaded,
// else the change is kept in the cached block and the block is sent. The
// block goes back whole and a reply does not say how much of it came: it
// is read a second time, over bytes of 0xFF where the first read started
// from zeros, and a block the two reads do not agree on is not written back
// over the controller's. So a reply that withholds part of the block, on
// one read or on both, is never taken for it.
template <std::uint32_t Get, class Record, class Change, class Send>
int writeThrough(int loadStatus, Record* block, Controller* controller, Change change, Send send) {
    if (loadStatus != 0) {
        return -1;
    }
    Record again;
    std::memset(&again, 0xFF, sizeof again);
    if (fw::readOver<Get>(controller, again) != 0 || std::memcmp(&again, block, sizeof again) != 0) {
        return -1;
    }
    Record r;
    std::memcpy(&r, block, sizeof r);
    change(r);
    std::memcpy(block, &r, sizeof r);
    return send();
}

}  // namespace

template <class Change>
int AdapterDataTdx::writePr(Change change) {
    const int loaded = getPrProperties();
    return writeThrough<FwCmd::kCtrlGetPrProp, _CV_PR_PROPERTIES>(
        loaded, cvPrProp_.get(), controllerPtr_, change,
        [this] { return fw::write<FwCmd::kCtrlSetPrProp>(controllerPtr_, *cvPrProp_); });
}

int AdapterDataTdx::setPrMode(U8 mode) {
    return writePr([mode](_CV_PR_PROPERTIES& p) { p.opMode = mode; });
}

int AdapterDataTdx::setMaxConcurrentPD(U8 count) {
    return writePr([count](_CV_PR_PROPERTIES& p) { p.maxPD = count; });
}

int AdapterDataTdx::setPrExecDelay(U32 delay) {
    return writePr([delay](_CV_PR_PROPERTIES& p) { p.execFreq = delay; });
}

int AdapterDataTdx::setPrStartTime(const tm* start) {
    if (start == nullptr) {
        return -1;
    }
    return writePr([start](_CV_PR_PROPERTIES& p) { toFirmwareTime(start, &p.nextExec); });
}

U8 AdapterDataTdx::getPrMode() { return getPrProperties() == 0 ? cvPrProp_->opMode : 0; }

int AdapterDataTdx::readPrMode(U8* mode) {
    if (mode == nullptr) {
        return -1;
    }
    const int status = getPrProperties();
    if (status == 0) {
        *mode = cvPrProp_->opMode;
    }
    return status;
}

U32 AdapterDataTdx::getPrExecDelay() { return getPrProperties() == 0 ? cvPrProp_->execFreq : 0; }

int AdapterDataTdx::setSSDPrStatus(U8 value) {
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    status = getPrProperties();
    if (status != 0) {
        return status;
    }
    if (((cvCtrlPropPtr_->OnOffProperties >> _CV_CTRL_PROP::SSDPatrolReadEnabled) & 1u) == 0) {
        return -1;
    }
    return writePr([value](_CV_PR_PROPERTIES& p) { p.options = value; });
}

int AdapterDataTdx::getSSDPrStatus(U8* value) {
    int status = getCvCtlrProp();
    if (status != 0) {
        return status;
    }
    status = getPrProperties();
    if (status != 0) {
        return status;
    }
    if (value == nullptr) {
        return -1;
    }
    *value = cvPrProp_->options;
    return 0;
}

int AdapterDataTdx::getPrStatus(_CV_PR_STATUS* status) {
    if (status == nullptr) {
        return -1;
    }
    std::memset(status, 0, sizeof *status);
    return fw::read<FwCmd::kCtrlGetPrStatus>(controllerPtr_, *status);
}

U8 AdapterDataTdx::getPrState() {
    _CV_PR_STATUS s;
    return getPrStatus(&s) == 0 ? s.state : 3;
}

U32 AdapterDataTdx::getPrNumIteration() {
    _CV_PR_STATUS s;
    return getPrStatus(&s) == 0 ? s.numIteration : 0;
}

U8 AdapterDataTdx::getPrNumPdComplete() {
    _CV_PR_STATUS s;
    return getPrStatus(&s) == 0 && s.state == _CV_PR_STATUS::kRunning ? s.numPdDone : 0;
}

// Consistency-check schedule.
bool AdapterDataTdx::ccSchedSupported() {
    cvCcScProp_.reset();
    return getCcScProperties() != TDX_STAT_INVALID_DCMD;
}

int AdapterDataTdx::setCcScProperties() {
    if (cvCcScProp_ == nullptr) {
        return 1;
    }
    return fw::write<FwCmd::kCtrlSetCcSchedProp>(controllerPtr_, *cvCcScProp_);
}

int AdapterDataTdx::getCcScStatus(_CV_CC_SCHEDULE_STATUS* status) {
    if (status == nullptr) {
        return -1;
    }
    std::memset(status, 0, sizeof *status);
    return fw::read<FwCmd::kCtrlGetCcSchedStatus>(controllerPtr_, *status);
}

template <class Change>
int AdapterDataTdx::writeCcSchedule(Change change) {
    const int loaded = getCcScProperties();
    return writeThrough<FwCmd::kCtrlGetCcSchedProp, _CV_CC_SCHEDULE_PROPERTIES>(
        loaded, cvCcScProp_.get(), controllerPtr_, change, [this] { return setCcScProperties(); });
}

int AdapterDataTdx::setCcSchedMode(U8 mode, const ArrayList<U16>* excluded, const tm* start, U32 execDelay) {
    // The block holds 64 excluded logical drives; a longer list is refused
    // before anything changes.
    if (excluded != nullptr && excluded->getCount() > _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded) {
        return -1;
    }
    return writeCcSchedule([&](_CV_CC_SCHEDULE_PROPERTIES& p) {
        p.opMode = mode;
        if (excluded != nullptr) {
            p.excludeLdCount = excluded->getCount();
            for (unsigned char i = 0; i < excluded->getCount(); ++i) {
                p.excludedLD[i] = excluded->get(i);
            }
        }
        if (start != nullptr && (start->tm_mday != 0 || start->tm_year != 0)) {
            toFirmwareTime(start, &p.nextExec);
        }
        if (execDelay != _CV_CC_SCHEDULE_PROPERTIES::kNoInterval) {
            p.execFreq = execDelay == 0 ? _CV_CC_SCHEDULE_PROPERTIES::kNoInterval : execDelay;
        }
    });
}

int AdapterDataTdx::setCcScStartTime(const tm* start) {
    if (start == nullptr) {
        return -1;
    }
    return writeCcSchedule([start](_CV_CC_SCHEDULE_PROPERTIES& p) { toFirmwareTime(start, &p.nextExec); });
}

int AdapterDataTdx::setCcScExecDelay(U32 delay) {
    return writeCcSchedule([delay](_CV_CC_SCHEDULE_PROPERTIES& p) {
        p.execFreq = delay == 0 ? _CV_CC_SCHEDULE_PROPERTIES::kNoInterval : delay;
    });
}

template <class Out, class Field>
int AdapterDataTdx::fromCcSchedule(Out* out, Field field) {
    if (out == nullptr || getCcScProperties() != 0) {
        return -1;
    }
    *out = static_cast<Out>(field(*cvCcScProp_));
    return 0;
}

int AdapterDataTdx::getCcSchedMode(U8* mode) {
    return fromCcSchedule(mode, [](const _CV_CC_SCHEDULE_PROPERTIES& p) { return p.opMode; });
}

int AdapterDataTdx::getCcSchedExecDelay(U32* delay) {
    return fromCcSchedule(delay, [](const _CV_CC_SCHEDULE_PROPERTIES& p) {
        return p.execFreq == _CV_CC_SCHEDULE_PROPERTIES::kNoInterval ? 0u : p.execFreq;
    });
}

int AdapterDataTdx::getCcSchedStartTime(tm* out) {
    if (out == nullptr || getCcScProperties() != 0) {
        return -1;
    }
    return firmwareLocalTime(cvCcScProp_->nextExec, out);
}

int AdapterDataTdx::getCcSchedExcludedLdList(ArrayList<U16>* list) {
    if (list == nullptr || getCcScProperties() != 0) {
        return -1;
    }
    const _CV_CC_SCHEDULE_PROPERTIES p = *cvCcScProp_;
    const unsigned count = std::min<unsigned>(p.excludeLdCount, _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded);
    for (unsigned i = 0; i < count; ++i) {
        list->add(p.excludedLD[i]);
    }
    return 0;
}

template <class Out, class Field>
int AdapterDataTdx::fromCcStatus(Out* out, Field field) {
    _CV_CC_SCHEDULE_STATUS s;
    if (out == nullptr || getCcScStatus(&s) != 0) {
        return -1;
    }
    *out = static_cast<Out>(field(s));
    return 0;
}

int AdapterDataTdx::getCcSchedState(U8* state) {
    return fromCcStatus(state, [](const _CV_CC_SCHEDULE_STATUS& s) { return s.state; });
}

int AdapterDataTdx::getCcSchedNumIteration(U32* count) {
    return fromCcStatus(count, [](const _CV_CC_SCHEDULE_STATUS& s) { return s.numIteration; });
}

int AdapterDataTdx::getCcSchedNumLdDone(U8* count) {
    return fromCcStatus(count, [](const _CV_CC_SCHEDULE_STATUS& s) { return s.numLdDone; });
}
