// The event log and the advanced event capture: the store and the events
// the controller logs itself (SimEventStore.cpp), the host's commands
// (SimEventCommands.cpp).
//
// State file, of each controller:
// - `events`, always written: the log, oldest first, each `seqNum` (rising
//   from event to event), `time` (the firmware time word: seconds since
//   2000-01-01, or, with 0xFF in the top byte, seconds since the controller
//   started in the low 24 bits), `code`, `locale` (bits of the parts of the
//   controller the event concerns: 0x0001 logical drives, 0x0002 drives,
//   0x0004 enclosures, 0x0008 battery, 0x0020 the controller, 0x0040 the
//   configuration; 0 matches every locale asked for), `class` (-2 debug,
//   -1 progress, 0 information, 1 warning, 2 critical, 3 fatal, 4 dead),
//   `argType` (the kind of argument block, 0 to 34; left out: 0, none),
//   `args` (the argument block's fields by name, those of its kind only:
//   see kArgFields in SimEventStore.cpp; a field left out is 0) and `text`
//   (the description, at most 127 bytes reach the host).
// - `eventLog`, always written: `clearSeqNum` (the event that cleared the
//   log: those before it are deleted, and the host reads them only from the
//   oldest on), `shutdownSeqNum`, `bootSeqNum` and `capacity` (the most
//   events the log holds; when it is full the oldest event goes).
// - `eventCapture`, written when it differs from the built-in one (disabled,
//   holding nothing): `enabled`, `started`, `mode` (0 continuous, 1 full),
//   `numEvents` (the number of events to capture, 0: every one),
//   `filterMaskHost` and `filterMaskFw` (16-bit locale masks), and the
//   events of the log it holds: those with a sequence number from `fromSeq`
//   to `untilSeq` (a start takes the events after the newest, a stop ends
//   the range at the newest), but for those in `filtered` (the events
//   logged while the capture ran whose locale a filter mask named, and the
//   capture's own setting changes, which only the log keeps), at most
//   `numEvents` of them (a full capture keeps the first, a continuous one
//   the newest).
//
// Other families log what they do with simLogEvent; the changes every
// command makes to drives and logical drives (states, rebuilds, logical
// drives created and deleted) are logged for them (simLogChanges).
#ifndef SIMEVENTLOG_H
#define SIMEVENTLOG_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "SimFamily.h"

namespace tarnsim {

struct SimController;
struct SimDrive;
struct SimLogicalDrive;
struct SimMachine;

// Event classes.
enum SimEventClass : std::int8_t {
    kEvtDebug = -2,
    kEvtProgress = -1,
    kEvtInfo = 0,
    kEvtWarning = 1,
    kEvtCritical = 2,
    kEvtFatal = 3,
    kEvtDead = 4,
};

// Event locales: the parts of the controller an event concerns.
enum SimEventLocale : std::uint16_t {
    kLocaleLd = 0x0001,
    kLocalePd = 0x0002,
    kLocaleEnclosure = 0x0004,
    kLocaleBattery = 0x0008,
    kLocaleController = 0x0020,
    kLocaleConfig = 0x0040,
    kLocaleAll = 0xFFFF,
};

// The codes of the events this controller logs.
enum SimEventCode : std::uint32_t {
    kEvtCodeFwInit = 0x0001,
    kEvtCodeLogCleared = 0x0004,
    kEvtCodeFlashStarted = 0x0008,
    kEvtCodeFlashDone = 0x000A,
    kEvtCodeTimeSet = 0x0015,
    kEvtCodeClearAborted = 0x0018,
    kEvtCodeClearDone = 0x0019,
    kEvtCodeClearStarted = 0x001A,
    kEvtCodeFlushCache = 0x001E,
    kEvtCodeBgiAborted = 0x0022,
    kEvtCodeBgiDone = 0x0023,
    kEvtCodeBgiStarted = 0x0024,
    kEvtCodeDiagFailed = 0x0032,
    kEvtCodeDiagPassed = 0x0033,
    kEvtCodeCcAborted = 0x003C,
    kEvtCodeCcDone = 0x003D,
    kEvtCodeCcInconsistency = 0x003F,  // a consistency check found a strip that does not agree
    kEvtCodeCcStarted = 0x0042,
    kEvtCodeBatteryPresent = 0x0044,
    kEvtCodeInitAborted = 0x0045,
    kEvtCodeInitDone = 0x0046,
    kEvtCodeInitStarted = 0x0048,
    kEvtCodeLdStateChange = 0x0051,
    kEvtCodePrDone = 0x005A,
    kEvtCodePrStarted = 0x005E,
    kEvtCodePrStopped = 0x005F,
    kEvtCodeRebuildStarted = 0x0064,
    kEvtCodeRebuildAborted = 0x0066,
    kEvtCodeRebuildDone = 0x0067,
    kEvtCodeReconDone = 0x006A,
    kEvtCodeReconStarted = 0x006C,
    kEvtCodeReconAborted = 0x006D,
    kEvtCodePdStateChange = 0x0072,
    kEvtCodeLdCreated = 0x008A,
    kEvtCodeLdDeleted = 0x008B,
    kEvtCodeBatteryLearnStarted = 0x0093,
    kEvtCodeBatteryLearnDone = 0x0095,
    kEvtCodeCopybackDone = 0x0097,
    kEvtCodeCopybackStarted = 0x0098,
    kEvtCodeCopybackAborted = 0x0099,
    kEvtCodeBatteryPropsChanged = 0x009A,
    kEvtCodeBatterySleep = 0x009C,
    kEvtCodeBatterySeal = 0x009D,
    kEvtCodeShutdown = 0x00C0,
    kEvtCodeRestart = 0x00C1,
    kEvtCodeKeyCreated = 0x0120,
    kEvtCodeKeyChanged = 0x0121,
    kEvtCodeKeyDestroyed = 0x0122,
    kEvtCodeLdSecured = 0x0125,
    kEvtCodeEraseStarted = 0x0150,
    kEvtCodeEraseDone = 0x0151,
    kEvtCodeEraseAborted = 0x0152,
    kEvtCodeCaptureChanged = 0x0160,
    kEvtCodeTermLogChanged = 0x0161,
    kEvtCodeDeviceFwDownloaded = 0x0170,
    kEvtCodeLdPolicyChanged = 0x0171,
};

// An event's argument block: its kind and its 96 bytes (the firmware's
// layout, _CV_EVT_ARGS.h).
struct SimEventArgs {
    std::uint8_t type = 0;
    std::array<std::uint8_t, 96> bytes{};

    static SimEventArgs none() { return SimEventArgs(); }
    // A drive, a logical drive, and their state changes (the firmware's
    // state codes).
    static SimEventArgs pd(const SimController& c, const SimDrive& d);
    static SimEventArgs ld(const SimLogicalDrive& l);
    static SimEventArgs pdState(const SimController& c, const SimDrive& d, std::uint32_t from, std::uint32_t to);
    static SimEventArgs ldState(const SimLogicalDrive& l, std::uint32_t from, std::uint32_t to);
    // A strip of a logical drive (a consistency check's inconsistency).
    static SimEventArgs ldStrip(const SimLogicalDrive& l, std::uint64_t strip);
    // A diagnostic's pass count and name, and where it failed.
    static SimEventArgs diagPass(std::uint32_t passCount, const std::string& name);
    static SimEventArgs diagFail(std::uint32_t passCount, std::uint32_t offset, std::uint8_t good, std::uint8_t bad,
                                 const std::string& name);
    // The clock set: the time it was set to and the seconds since power-on.
    static SimEventArgs time(std::uint32_t rtc, std::uint32_t elapsedSeconds);
};

struct SimEvent {
    std::uint32_t seqNum = 0;
    std::uint32_t timeStamp = 0;  // the firmware time word
    std::uint32_t code = 0;
    std::uint16_t locale = 0;     // 0: every locale
    std::int16_t eventClass = 0;  // a signed byte
    SimEventArgs args;
    std::string text;

    // The plain fields (`args` is written by the section itself).
    template <class S, class F>
    static void fields(S& e, F&& f) {
        f("seqNum", e.seqNum);
        f("time", e.timeStamp);
        f("code", e.code, kHex8);
        f("locale", e.locale);
        f("class", e.eventClass);
        f("argType", e.args.type, kUnlessZero);
        f("text", e.text);
    }
};

// What a command found before it changed anything (see simLogChanges); not
// kept in the state file.
struct SimEventMarks {
    struct Drive {
        std::uint16_t deviceId;
        std::uint16_t state;
        std::vector<std::string> operations;  // the names of those running
    };
    struct Ld {
        std::uint8_t targetId;
        std::uint8_t state;
        std::vector<std::string> operations;
    };
    bool taken = false;
    std::vector<Drive> drives;
    std::vector<Ld> lds;
};

struct SimEventLog {
    std::vector<SimEvent> events;
    std::uint32_t clearSeqNum = 0;
    std::uint32_t shutdownSeqNum = 0;
    std::uint32_t bootSeqNum = 1;
    std::uint32_t capacity = 512;
    SimEventMarks marks;
    // Not 0: the time events logged now carry (a background operation that
    // completed between two commands logs the time it completed); not
    // kept in the state file.
    std::uint32_t eventTime = 0;

    // The `eventLog` object.
    template <class S, class F>
    static void fields(S& l, F&& f) {
        f("clearSeqNum", l.clearSeqNum);
        f("shutdownSeqNum", l.shutdownSeqNum);
        f("bootSeqNum", l.bootSeqNum);
        f("capacity", l.capacity);
    }

    // The newest sequence number given out (the clear marker while the log
    // is empty).
    std::uint32_t newestSeqNum() const { return events.empty() ? clearSeqNum : events.back().seqNum; }
    std::uint32_t oldestSeqNum() const { return events.empty() ? clearSeqNum : events.front().seqNum; }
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
    std::vector<std::uint32_t> filtered;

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
        f("filtered", c.filtered, kUnlessZero);
    }
};

// Logs one event on the controller: the next sequence number, the
// controller's clock as its time (seconds since it started while its clock
// was never set), the code, class, locale, argument block and description;
// the oldest event goes when the log is full. Returns the sequence number.
std::uint32_t simLogEvent(SimController& c, std::uint32_t code, SimEventClass eventClass, std::uint16_t locale,
                          const SimEventArgs& args, const std::string& text);

// Puts the events logged after `seqNum` in the order of their times (those
// of one time in the order they were logged) and numbers them in that
// order: what one clock step completes at different times is logged by
// the time it happened.
void simOrderEventsAfter(SimController& c, std::uint32_t seqNum);

// How the event texts name drives, logical drives and their states: "PD
// 0d(e0xfc/s5)" (device id, enclosure device id, slot; "e0xff" without an
// enclosure), "VD 00/0" (target id), "ONLINE(18)", "OPTIMAL(3)" (the
// firmware's state codes, in hexadecimal).
std::string simPdEventName(const SimController& c, const SimDrive& d);
std::string simLdEventName(std::uint8_t targetId);
std::string simPdEventState(std::uint16_t state);
std::string simLdEventState(std::uint8_t state);

// The events of what a command changes on drives and logical drives: drive
// states, background operations started and stopped (rebuild, copyback,
// clear and secure erase of drives; consistency check, initialisations,
// reconstruction and secure erase of logical drives), logical drives
// created and deleted, logical-drive states. An operation that completes by
// the clock logs its completion itself (simLogCompletion), at the time it
// completed, before the state changes it causes. simWatchChanges marks the controller as it is before
// the command (the firmware does it before every command); simLogChanges
// logs what changed since the mark and marks again (true when it logged an
// event). A command that makes two changes in a row, each worth its own
// event (a drive taken offline, then replaced by a hot spare), calls
// simLogChanges between them.
//
// The marks stay with the controller between commands: a command that
// changes nothing leaves them true, so simWatchChanges marks only a
// controller without marks, and only a command that changed the machine
// needs simLogChanges. Whatever changes a controller another way (a
// pass-through command, a command of another controller) drops its marks
// with simForgetMarks (every controller of `m` but `keep`).
void simWatchChanges(SimController& c);
// Logs the start of `op` on the drive or logical drive (at the log's event
// time when one is set), which the changes of the command then do not log
// again: a family that starts an operation at another time than now.
void simLogStart(SimController& c, const SimDrive* d, const SimLogicalDrive* l, const std::string& op);
// When `op` last ended on the logical drive, as its log says (the newest
// completion or abort); false when the log holds neither.
bool simOperationEnded(const SimController& c, const SimLogicalDrive& l, const std::string& op, std::uint32_t& at,
                       bool& completed);
void simLogCompletion(SimController& c, const SimDrive* d, const SimLogicalDrive* l, const std::string& op);
bool simLogChanges(SimController& c);
void simForgetMarks(SimMachine& m, const SimController* keep = nullptr);

}  // namespace tarnsim

#endif
