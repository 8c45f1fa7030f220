// The event log and the advanced event capture (SimEventCommands.cpp).
//
// State file, of each controller:
// - `events`, always written: the log, oldest first, each `seqNum`, `time`
//   (seconds since 2000-01-01), `code`, `locale` (0: every locale), `class`,
//   `text`; and `eventLog`, always written: `clearSeqNum` (the newest
//   sequence number when the log was last cleared), `shutdownSeqNum`,
//   `bootSeqNum`.
// - `eventCapture`, written when it differs from the built-in one (disabled,
//   holding nothing): `enabled`, `started`, `mode` (0 continuous, 1 full),
//   `numEvents` (the number of events to capture, 0: every one),
//   `filterMaskHost` and `filterMaskFw` (16-bit locale masks), and the
//   events of the log it holds: those with a sequence number from `fromSeq`
//   to `untilSeq` (a start takes the events after the newest, a stop ends
//   the range at the newest), at most `numEvents` of them (a full capture
//   keeps the first, a continuous one the newest).
#ifndef SIMEVENTLOG_H
#define SIMEVENTLOG_H

#include <cstdint>
#include <string>
#include <vector>

#include "SimFamily.h"

namespace tarnsim {

struct SimEvent {
    std::uint32_t seqNum = 0;
    std::uint32_t timeStamp = 0;  // seconds since 2000-01-01
    std::uint16_t code = 0;
    std::uint16_t locale = 0;  // 0: every locale
    std::uint8_t eventClass = 0;
    std::string text;

    template <class S, class F>
    static void fields(S& e, F&& f) {
        f("seqNum", e.seqNum);
        f("time", e.timeStamp);
        f("code", e.code);
        f("locale", e.locale);
        f("class", e.eventClass);
        f("text", e.text);
    }
};

struct SimEventLog {
    std::vector<SimEvent> events;
    std::uint32_t clearSeqNum = 0;
    std::uint32_t shutdownSeqNum = 0;
    std::uint32_t bootSeqNum = 1;

    // The `eventLog` object.
    template <class S, class F>
    static void fields(S& l, F&& f) {
        f("clearSeqNum", l.clearSeqNum);
        f("shutdownSeqNum", l.shutdownSeqNum);
        f("bootSeqNum", l.bootSeqNum);
    }
};

struct SimEventCapture {
    bool enabled = false;
    bool started = false;
    std::uint8_t mode = 0;
    std::uint32_t numEvents = 0;
    std::uint32_t filterMaskHost = 0;
    std::uint32_t filterMaskFw = 0;
    std::uint32_t fromSeq = 1;
    std::uint32_t untilSeq = 0;

    template <class S, class F>
    static void fields(S& c, F&& f) {
        f("enabled", c.enabled);
        f("started", c.started);
        f("mode", c.mode);
        f("numEvents", c.numEvents);
        f("filterMaskHost", c.filterMaskHost);
        f("filterMaskFw", c.filterMaskFw);
        f("fromSeq", c.fromSeq);
        f("untilSeq", c.untilSeq);
    }
};

}  // namespace tarnsim

#endif
