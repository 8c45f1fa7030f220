// The event log's commands: sequence numbers, count, records and clear.
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "_CV_EVT_DETAIL.h"
#include "_CV_EVT_LOG_INFO.h"

namespace tarnsim {

namespace {

// Events from `startSeq` on that pass the class and locale filter of the
// mailbox word.
std::vector<const SimEvent*> events(const SimController& ctrl, std::uint32_t startSeq, std::uint32_t classLocale) {
    const std::uint16_t locale = static_cast<std::uint16_t>(classLocale & 0xFFFFu);
    const std::int8_t minClass = static_cast<std::int8_t>(classLocale >> 24);
    std::vector<const SimEvent*> out;
    for (const auto& e : ctrl.events) {
        if (e.seqNum < startSeq) continue;
        if (e.locale != 0 && (e.locale & locale) == 0) continue;
        if (static_cast<std::int8_t>(e.eventClass) < minClass) continue;
        out.push_back(&e);
    }
    return out;
}

std::uint32_t eventLogInfo(SimDcmdCall& c) {
    _CV_EVT_LOG_INFO w;
    std::memset(&w, 0, sizeof w);
    w.clearSeqNum = c.ctrl.eventClearSeqNum;
    w.shutdownSeqNum = c.ctrl.eventShutdownSeqNum;
    w.bootSeqNum = c.ctrl.eventBootSeqNum;
    if (!c.ctrl.events.empty()) {
        w.newestSeqNum = c.ctrl.events.back().seqNum;
        w.oldestSeqNum = c.ctrl.events.front().seqNum;
    } else {
        w.newestSeqNum = w.oldestSeqNum = c.ctrl.eventClearSeqNum;
    }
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

std::uint32_t eventList(SimDcmdCall& c) {
    // _CV_EVT_LIST: count, reserved, then 256-byte records.
    const std::vector<const SimEvent*> ev = events(c.ctrl, c.word(0), c.word(1));
    if (ev.empty()) return TDX_STAT_NOT_FOUND;
    const std::size_t room = c.req.length >= 8 ? (c.req.length - 8) / 256 : 0;
    const std::size_t n = std::min(room, ev.size());
    c.reply.assign(_CV_EVT_DETAIL::kListHeaderLength + sizeof(_CV_EVT_DETAIL) * n, 0);
    const std::uint32_t count = static_cast<std::uint32_t>(n);
    std::memcpy(&c.reply[0], &count, 4);
    for (std::size_t k = 0; k < n; ++k) {
        const SimEvent& e = *ev[k];
        _CV_EVT_DETAIL d;
        std::memset(&d, 0, sizeof d);
        d.seqNum = e.seqNum;
        d.timeStamp = e.timeStamp;
        d.code = e.code;
        d.locale = e.locale;
        d.eventClass = static_cast<std::int8_t>(e.eventClass);
        std::memcpy(d.description, e.text.data(), std::min<std::size_t>(e.text.size(), sizeof d.description - 1));
        std::memcpy(&c.reply[_CV_EVT_DETAIL::kListHeaderLength + sizeof d * k], &d, sizeof d);
    }
    return TDX_STAT_OK;
}

std::uint32_t eventClear(SimDcmdCall& c) {
    if (!c.ctrl.events.empty()) c.ctrl.eventClearSeqNum = c.ctrl.events.back().seqNum;
    c.ctrl.events.clear();
    return c.done();
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetEventLogInfo, &eventLogInfo},
    {FwCmd::kCtrlClearEventLog, &eventClear},
    {FwCmd::kCtrlGetEvents, &eventList},
    {FwCmd::kCtrlGetEventCount, &eventCount},
};

}  // namespace

}  // namespace tarnsim
