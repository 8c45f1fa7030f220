// The event log's commands: sequence numbers, count, records and clear;
// and the advanced event capture, which holds events of the log in
// segments of 128 records. Their state: SimEventLog.h; the store itself:
// SimEventStore.cpp.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimStateSection.h"
#include "_CV_AEC_SETTINGS.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_LOG_INFO.h"

namespace tarnsim {

namespace {

// Events from `startSeq` on that pass the class and locale filter of the
// mailbox word: locale bits in the low half (an event of locale 0 passes
// every filter), the lowest class wanted, signed, in the top byte.
std::vector<const SimEvent*> events(const SimController& ctrl, std::uint32_t startSeq, std::uint32_t classLocale) {
    const std::uint16_t locale = static_cast<std::uint16_t>(classLocale & 0xFFFFu);
    const std::int8_t minClass = static_cast<std::int8_t>(classLocale >> 24);
    std::vector<const SimEvent*> out;
    for (const auto& e : ctrl.family<SimEventLog>().events) {
        if (e.seqNum < startSeq) continue;
        if (e.locale != 0 && (e.locale & locale) == 0) continue;
        if (e.eventClass < minClass) continue;
        out.push_back(&e);
    }
    return out;
}

// One event as the firmware's record.
_CV_EVT_DETAIL detailOf(const SimEvent& e) {
    _CV_EVT_DETAIL d;
    std::memset(&d, 0, sizeof d);
    d.seqNum = e.seqNum;
    d.timeStamp = e.timeStamp;
    d.code = e.code;
    d.locale = e.locale;
    d.eventClass = static_cast<std::int8_t>(e.eventClass);
    d.argType = e.args.type;
    std::memcpy(d.args, e.args.bytes.data(), sizeof d.args);
    std::memcpy(d.description, e.text.data(), std::min<std::size_t>(e.text.size(), sizeof d.description - 1));
    return d;
}

std::uint32_t eventLogInfo(SimDcmdCall& c) {
    const SimEventLog& log = c.ctrl.family<SimEventLog>();
    _CV_EVT_LOG_INFO w;
    std::memset(&w, 0, sizeof w);
    w.newestSeqNum = log.newestSeqNum();
    w.oldestSeqNum = log.oldestSeqNum();
    w.clearSeqNum = log.clearSeqNum;
    // A marker never lies past the newest event (a log without events has
    // none to mark).
    w.shutdownSeqNum = std::min(log.shutdownSeqNum, w.newestSeqNum);
    w.bootSeqNum = std::min(log.bootSeqNum, w.newestSeqNum);
    c.reply.resize(sizeof w);
    std::memcpy(c.reply.data(), &w, sizeof w);
    return TDX_STAT_OK;
}

std::uint32_t eventCount(SimDcmdCall& c) {
    const std::vector<const SimEvent*> ev = events(c.ctrl, c.word(0), c.word(1));
    if (ev.empty()) return TDX_STAT_NOT_FOUND;
    const std::uint32_t n = static_cast<std::uint32_t>(ev.size());
    c.reply.resize(4);
    std::memcpy(c.reply.data(), &n, 4);
    return TDX_STAT_OK;
}

// The records from the start sequence number on that pass the filter, as
// many as the data length holds; none past the newest.
std::uint32_t eventList(SimDcmdCall& c) {
    // _CV_EVT_LIST: count, reserved, then 256-byte records.
    const std::vector<const SimEvent*> ev = events(c.ctrl, c.word(0), c.word(1));
    const std::size_t room = c.req.length >= 8 ? (c.req.length - 8) / 256 : 0;
    const std::size_t n = std::min(room, ev.size());
    c.reply.assign(_CV_EVT_DETAIL::kListHeaderLength + sizeof(_CV_EVT_DETAIL) * n, 0);
    const std::uint32_t count = static_cast<std::uint32_t>(n);
    std::memcpy(&c.reply[0], &count, 4);
    for (std::size_t k = 0; k < n; ++k) {
        const _CV_EVT_DETAIL d = detailOf(*ev[k]);
        std::memcpy(&c.reply[_CV_EVT_DETAIL::kListHeaderLength + sizeof d * k], &d, sizeof d);
    }
    return TDX_STAT_OK;
}

// A clear logs that it cleared the log; the events before it are deleted,
// and read only by a host that asks from the oldest on.
std::uint32_t eventClear(SimDcmdCall& c) {
    const std::uint32_t seq =
        simLogEvent(c.ctrl, kEvtCodeLogCleared, kEvtInfo, kLocaleController, SimEventArgs::none(), "Event log cleared");
    c.ctrl.family<SimEventLog>().clearSeqNum = seq;
    return c.done();
}

// Advanced event capture.
constexpr std::uint32_t kSegmentLength = 32768;
constexpr std::size_t kSegmentEvents = kSegmentLength / sizeof(_CV_EVT_DETAIL);
// The masks select event locales, which are 16 bits wide.
constexpr std::uint32_t kLocaleBits = 0xFFFFu;

// The newest sequence number the log has given out.
std::uint32_t newestSeq(const SimController& ctrl) { return ctrl.family<SimEventLog>().newestSeqNum(); }

// The events the capture holds: those of its sequence range but for those
// it left out when they were logged (their locale named by a filter mask,
// the capture's own setting changes), at most
// `numEvents` of them when that is set (a full capture keeps the first
// ones, a continuous capture the newest).
std::vector<const SimEvent*> captured(const SimController& ctrl) {
    const SimEventCapture& cap = ctrl.family<SimEventCapture>();
    std::vector<const SimEvent*> out;
    for (const auto& e : ctrl.family<SimEventLog>().events)
        if (e.seqNum >= cap.fromSeq && e.seqNum <= cap.untilSeq &&
            std::find(cap.filtered.begin(), cap.filtered.end(), e.seqNum) == cap.filtered.end())
            out.push_back(&e);
    if (cap.numEvents != 0 && out.size() > cap.numEvents) {
        if (cap.mode == 1)
            out.resize(cap.numEvents);
        else
            out.erase(out.begin(), out.end() - static_cast<std::ptrdiff_t>(cap.numEvents));
    }
    return out;
}

std::uint32_t segmentsOf(std::size_t events) {
    return static_cast<std::uint32_t>((events + kSegmentEvents - 1) / kSegmentEvents);
}

// Mailbox word 0 names the action: 0 disable (the captured events are
// dropped), 1 stop, 2 start (word 1 the number of events to capture),
// 3 capture mode (word 1: 0 continuous, 1 full), 4 set and 5 clear bits of
// a filter mask (word 1 the group: 0 host, 1 firmware; word 2 the bits).
// The masks take locale bits only (a mask with other bits changes
// nothing); the firmware hands back in word 2 the bits it applied. Every
// change is logged, before it takes effect (a capture started captures
// what follows its own event).
void logCaptureChange(SimDcmdCall& c, const std::string& what) {
    simLogEvent(c.ctrl, kEvtCodeCaptureChanged, kEvtInfo, kLocaleController, SimEventArgs::none(),
                "Advanced event capture " + what);
}

std::uint32_t captureControl(SimDcmdCall& c) {
    SimEventCapture& cap = c.ctrl.family<SimEventCapture>();
    switch (c.word(0)) {
        case 0:
            if (cap.started) return TDX_STAT_AEC_NOT_STOPPED;
            logCaptureChange(c, "disabled");
            cap.enabled = false;
            cap.fromSeq = 1;
            cap.untilSeq = 0;
            cap.filtered.clear();
            return c.done();
        case 1:
            if (!cap.started) return TDX_STAT_OK;
            logCaptureChange(c, "stopped");
            cap.started = false;
            cap.untilSeq = newestSeq(c.ctrl);
            return c.done();
        case 2:
            if (cap.started) return TDX_STAT_AEC_NOT_STOPPED;
            logCaptureChange(c, "started");
            cap.enabled = true;
            cap.started = true;
            cap.numEvents = c.word(1);
            cap.fromSeq = newestSeq(c.ctrl) + 1;
            cap.untilSeq = 0xFFFFFFFFu;
            cap.filtered.clear();
            return c.done();
        case 3:
            if (cap.started) return TDX_STAT_AEC_NOT_STOPPED;
            if (c.word(1) > 1) return TDX_STAT_INVALID_PARAMETER;
            logCaptureChange(c, c.word(1) == 1 ? "mode set to full" : "mode set to continuous");
            cap.mode = static_cast<std::uint8_t>(c.word(1));
            return c.done();
        case 4:
        case 5: {
            if (c.word(1) > 1) return TDX_STAT_INVALID_PARAMETER;
            std::uint32_t& mask = c.word(1) == 0 ? cap.filterMaskHost : cap.filterMaskFw;
            // A mask with a bit that names no locale is applied not at all:
            // the answer (no bits applied) tells the host it failed.
            if ((c.word(2) & ~kLocaleBits) != 0) {
                c.replyWord(2, 0);
                return TDX_STAT_OK;
            }
            const std::uint32_t applied = c.word(2);
            logCaptureChange(c, std::string(c.word(1) == 0 ? "host" : "firmware") + " filter mask " +
                                    (c.word(0) == 4 ? "set" : "cleared"));
            if (c.word(0) == 4)
                mask |= applied;
            else
                mask &= ~applied;
            c.replyWord(2, applied);
            return c.done();
        }
        default:
            return TDX_STAT_INVALID_PARAMETER;
    }
}

// One segment of the stopped capture (mailbox word 0 its number); the
// firmware hands back in word 1 the number of the segment after it.
std::uint32_t captureData(SimDcmdCall& c) {
    if (c.ctrl.family<SimEventCapture>().started) return TDX_STAT_AEC_NOT_STOPPED;
    const std::vector<const SimEvent*> ev = captured(c.ctrl);
    const std::uint32_t segment = c.word(0);
    if (segment >= segmentsOf(ev.size())) return TDX_STAT_INVALID_PARAMETER;
    c.reply.assign(kSegmentLength, 0);
    const std::size_t first = std::size_t(segment) * kSegmentEvents;
    for (std::size_t k = first; k < ev.size() && k < first + kSegmentEvents; ++k) {
        const _CV_EVT_DETAIL d = detailOf(*ev[k]);
        std::memcpy(&c.reply[sizeof d * (k - first)], &d, sizeof d);
    }
    c.replyWord(1, segment + 1);
    return TDX_STAT_OK;
}

std::uint32_t captureSettings(SimDcmdCall& c) {
    const SimEventCapture& cap = c.ctrl.family<SimEventCapture>();
    const std::vector<const SimEvent*> ev = captured(c.ctrl);
    _CV_AEC_SETTINGS s;
    std::memset(&s, 0, sizeof s);
    s.state = cap.enabled ? 1 : 0;
    s.control = cap.started ? 1 : 0;
    s.mode = cap.mode;
    s.numEvents = cap.numEvents;
    s.numCapturedEvents = static_cast<std::uint32_t>(ev.size());
    s.numCapturedSegments = segmentsOf(ev.size());
    s.filterMaskHost = cap.filterMaskHost;
    s.filterMaskFw = cap.filterMaskFw;
    return c.answerRecord(s);
}

// The `count` fault replaces the count of a list or of the count command,
// and the log's newest sequence number.
const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetEventLogInfo, &eventLogInfo, {0, 4}},
    {FwCmd::kCtrlClearEventLog, &eventClear},
    {FwCmd::kCtrlGetEvents, &eventList, {0, 4}},
    {FwCmd::kCtrlGetEventCount, &eventCount, {0, 4}},
    {FwCmd::kCtrlControlEventCapture, &captureControl},
    {FwCmd::kCtrlGetEventCaptureData, &captureData},
    {FwCmd::kCtrlGetEventCaptureSettings, &captureSettings},
};

const SimFieldsSection<SimEventCapture> kCaptureSection{"eventCapture",
                                                        SimFieldsSection<SimEventCapture>::kWhenChanged};

}  // namespace

}  // namespace tarnsim
