// Patrol read and the consistency-check schedule: their properties, status
// and the patrol-read start, stop, suspend and resume.
//
// State file, in each controller's object, always written: the patrol read
// (`prOpMode` 0 auto / 1 manual / 2 disabled, `prMaxPd`, `prOptions` 1 when
// SSD-only logical drives are read (only while the controller property
// SSDPatrolReadEnabled is set), `prNextExec`, `prExecFreq`, `prState`
// 0 stopped / 2 running / 3 suspended, `prIterations` the passes completed,
// `prElapsed` and `prMovedAt`, written while a pass is under way: the
// seconds it has run and the controller clock it was moved on to) and the
// consistency-check schedule (`ccScheduleSupported`, false: its commands
// answer status 2; `ccOpMode`, `ccExcluded` (at most 64 target ids),
// `ccNextExec`, `ccExecFreq`, and, written while they are not 0 or empty,
// the run it started: `ccState` 2 while it runs, `ccIterations` the runs
// completed, `ccLdsDone` the checks completed in the run, `ccRunning` the
// logical drives it checks now and `ccWaiting` those that wait their turn
// in a sequential run).
#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimEventLog.h"
#include "SimOperationClock.h"
#include "SimPatrolRead.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_CTRL_PROP.h"
#include "_CV_CC_SCHEDULE_PROPERTIES.h"
#include "_CV_PD_PROGRESS.h"
#include "_CV_PR_PROPERTIES.h"

namespace tarnsim {

namespace {

// The schedule's sequential mode (the concurrent one, 2, checks every
// logical drive at once) and the states of its status record.
constexpr std::uint8_t kCcModeSequential = 1;
constexpr std::uint8_t kCcStopped = 0;
constexpr std::uint8_t kCcActive = 2;

struct SimCcSchedule {
    bool supported = true;
    std::uint8_t opMode = 0;
    std::vector<std::uint16_t> excluded;
    std::uint32_t nextExec = 0;
    std::uint32_t execFreq = 0xFFFFFFFFu;
    // The run the schedule started: its state, the runs completed, the
    // logical drives checked in this run, those it checks now and those
    // that wait their turn (one after the other).
    std::uint8_t state = kCcStopped;
    std::uint32_t iterations = 0;
    std::uint8_t ldsDone = 0;
    std::vector<std::uint16_t> running;
    std::vector<std::uint16_t> waiting;

    template <class S, class F>
    static void fields(S& p, F&& f) {
        f("ccScheduleSupported", p.supported);
        f("ccOpMode", p.opMode);
        f("ccExcluded", p.excluded);
        f("ccNextExec", p.nextExec);
        f("ccExecFreq", p.execFreq);
        f("ccState", p.state, kUnlessZero);
        f("ccIterations", p.iterations, kUnlessZero);
        f("ccLdsDone", p.ldsDone, kUnlessZero);
        f("ccRunning", p.running, kUnlessZero);
        f("ccWaiting", p.waiting, kUnlessZero);
    }
};

template <class Record>
Record renderedAs(const Bytes& b) {
    Record r;
    std::memset(&r, 0, sizeof r);
    std::memcpy(&r, b.data(), std::min(b.size(), sizeof r));
    return r;
}

bool ssdPatrolReadAllowed(const SimController& ctrl) {
    const _CV_CTRL_PROP p = renderedAs<_CV_CTRL_PROP>(SimRenderer::ctrlProp(ctrl));
    return ((p.OnOffProperties >> _CV_CTRL_PROP::SSDPatrolReadEnabled) & 1u) != 0;
}

bool suspendResumeSupported(const SimController& ctrl) {
    const _CV_CTRL_INFO i = renderedAs<_CV_CTRL_INFO>(SimRenderer::ctrlInfo(ctrl));
    return ((i.adapterOperations2 >> _CV_CTRL_INFO::supportSuspendResumeBGops) & 1u) != 0;
}

bool anyDriveOnline(const SimController& ctrl) {
    return std::any_of(ctrl.drives.begin(), ctrl.drives.end(),
                       [](const SimDrive& d) { return d.fwState == kPdOnline; });
}

void endPass(SimController& ctrl);

std::uint32_t prRead(SimDcmdCall& c) {
    const SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    _CV_PR_PROPERTIES p{};
    p.opMode = pr.opMode;
    p.maxPD = pr.maxPd;
    p.options = pr.options;
    p.nextExec = pr.nextExec;
    p.execFreq = pr.execFreq;
    return c.answerRecord(p);
}

std::uint32_t prWrite(SimDcmdCall& c) {
    _CV_PR_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.opMode > 2 || p.excludeLdCount > _CV_PR_PROPERTIES::kMaxExcluded || p.options > 1)
        return TDX_STAT_INVALID_PARAMETER;
    SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    // Reading SSD-only logical drives is a controller property's choice.
    if (p.options != pr.options && !ssdPatrolReadAllowed(c.ctrl)) return TDX_STAT_INVALID_PARAMETER;
    // Disabled, a patrol read under way stops.
    if (p.opMode == kPrModeDisabled && pr.state != kPrStopped) {
        endPass(c.ctrl);
        simLogEvent(c.ctrl, kEvtCodePrStopped, kEvtInfo, kLocalePd, SimEventArgs::none(), "Patrol Read stopped");
    }
    pr.opMode = p.opMode;
    pr.maxPd = p.maxPD;
    pr.options = p.options;
    pr.nextExec = p.nextExec;
    pr.execFreq = p.execFreq;
    return c.done();
}

std::uint8_t drivesDone(const SimController& ctrl);

std::uint32_t prStatus(SimDcmdCall& c) {
    _CV_PR_STATUS s{};
    const SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    s.numIteration = pr.iterations;
    s.state = pr.state;
    s.numPdDone = drivesDone(c.ctrl);
    return c.answerRecord(s);
}

// The drives a patrol read reads, in their order: the online ones. It
// reads `prMaxPd` of them at a time (at least one), each for the
// controller's `operationDuration`; a pass ends when the last is read.
std::vector<const SimDrive*> patrolDrives(const SimController& ctrl) {
    std::vector<const SimDrive*> out;
    for (const SimDrive& d : ctrl.drives)
        if (d.fwState == kPdOnline) out.push_back(&d);
    return out;
}

// The drives the pass under way has read: `prMaxPd` with each
// `operationDuration` it has run, at most every drive it reads.
std::uint8_t drivesDone(const SimController& ctrl) {
    const SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    if (pr.state != kPrRunning && pr.state != kPrSuspended) return 0;
    const std::size_t n = patrolDrives(ctrl).size();
    const std::size_t at = std::max<std::uint8_t>(pr.maxPd, 1);
    const std::size_t rounds = pr.elapsed / std::max<std::uint32_t>(ctrl.operationDuration, 1);
    return static_cast<std::uint8_t>(std::min<std::size_t>({n, rounds * at, 255}));
}

std::uint32_t passSeconds(const SimController& ctrl) {
    const std::size_t n = patrolDrives(ctrl).size();
    const std::size_t at = std::max<std::uint8_t>(ctrl.family<SimPatrolRead>().maxPd, 1);
    return static_cast<std::uint32_t>((n + at - 1) / at) * ctrl.operationDuration;
}

// A pass begins at `at` (now, or the time an automatic one was due),
// logged then.
void beginPass(SimController& ctrl, std::uint32_t at) {
    SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    pr.state = kPrRunning;
    pr.elapsed = 0;
    pr.movedAt = at;
    SimEventLog& log = ctrl.family<SimEventLog>();
    log.eventTime = at;
    simLogEvent(ctrl, kEvtCodePrStarted, kEvtInfo, kLocalePd, SimEventArgs::none(), "Patrol Read started");
    log.eventTime = 0;
}

void endPass(SimController& ctrl) {
    SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    pr.state = kPrStopped;
    pr.elapsed = 0;
    pr.movedAt = 0;
}

template <std::uint8_t From, std::uint8_t To>
std::uint32_t prMove(SimDcmdCall& c) {
    SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    if (pr.state != From) return TDX_STAT_WRONG_STATE;
    if (To == kPrRunning && From == kPrStopped) {
        beginPass(c.ctrl, c.ctrl.clockNow());
    } else {
        pr.state = To;
        pr.movedAt = c.ctrl.clockNow();
    }
    return c.done();
}

// A running pass moves on with the clock and completes (a completed pass
// counts, logged at the time it completed, which `completedAt` is given);
// an automatic patrol read starts when its next start time passes, which
// moves on by its period. A clock set back moves nothing until it passes
// the time the pass was moved to, so that no time counts twice. A
// suspended pass stands: its resume moves it on from then.
bool movePass(SimController& ctrl, std::uint32_t now, std::uint32_t* completedAt = nullptr) {
    SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    if (pr.state != kPrRunning) return false;
    if (pr.movedAt == 0) {
        pr.movedAt = now;
        return true;
    }
    if (now <= pr.movedAt) return false;
    const std::uint32_t from = pr.movedAt;
    pr.elapsed += now - pr.movedAt;
    pr.movedAt = now;
    const std::uint32_t pass = passSeconds(ctrl);
    if (pr.elapsed >= pass) {
        const std::uint32_t doneAt = from + (pass - std::min(pass, pr.elapsed - (now - from)));
        ++pr.iterations;
        endPass(ctrl);
        SimEventLog& log = ctrl.family<SimEventLog>();
        log.eventTime = doneAt;
        simLogEvent(ctrl, kEvtCodePrDone, kEvtInfo, kLocalePd, SimEventArgs::none(), "Patrol Read complete");
        log.eventTime = 0;
        if (completedAt) *completedAt = doneAt;
    }
    return true;
}

bool automaticPassDue(const SimController& ctrl) {
    const SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    return pr.opMode == 0 && pr.nextExec != 0 && pr.state == kPrStopped && !patrolDrives(ctrl).empty();
}

// An automatic pass begins at the time it was due and has run since; one
// that fell due while the pass before it still ran begins when that one
// completed.
bool patrolReadTick(SimController& ctrl, std::uint32_t now) {
    SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    std::uint32_t completed = 0;
    bool changed = movePass(ctrl, now, &completed);
    if (automaticPassDue(ctrl) && now >= pr.nextExec) {
        const std::uint32_t due = std::max(pr.nextExec, completed);
        const std::uint64_t period = std::max<std::uint32_t>(pr.execFreq, 1);
        const std::uint64_t next = pr.nextExec + ((now - pr.nextExec) / period + 1) * period;
        pr.nextExec = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, 0xFFFFFFFEu));
        beginPass(ctrl, due);
        movePass(ctrl, now);
        changed = true;
    }
    return changed;
}

// When the patrol read next does something by itself: the running pass
// completes, or the automatic one starts.
std::uint32_t patrolReadDue(const SimController& ctrl) {
    const SimPatrolRead& pr = ctrl.family<SimPatrolRead>();
    if (pr.state == kPrRunning) {
        if (pr.movedAt == 0) return 0;
        const std::uint32_t pass = passSeconds(ctrl);
        const std::uint64_t end = static_cast<std::uint64_t>(pr.movedAt) + (pass > pr.elapsed ? pass - pr.elapsed : 0);
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(end, 0xFFFFFFFFu));
    }
    return automaticPassDue(ctrl) ? pr.nextExec : 0;
}

// A disabled patrol read does not start; one without an online drive has
// nothing to read.
std::uint32_t prStart(SimDcmdCall& c) {
    const SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    if (pr.opMode == kPrModeDisabled) return TDX_STAT_PR_DISABLED;
    if (!anyDriveOnline(c.ctrl)) return TDX_STAT_PR_NO_AVAILABLE_PD_FOUND;
    return prMove<kPrStopped, kPrRunning>(c);
}

// A disabled patrol read answers 39 and keeps its state.
std::uint32_t prStop(SimDcmdCall& c) {
    SimPatrolRead& pr = c.ctrl.family<SimPatrolRead>();
    if (pr.opMode == kPrModeDisabled) return TDX_STAT_PR_DISABLED;
    if (pr.state == kPrStopped) return TDX_STAT_WRONG_STATE;
    endPass(c.ctrl);
    simLogEvent(c.ctrl, kEvtCodePrStopped, kEvtInfo, kLocalePd, SimEventArgs::none(), "Patrol Read stopped");
    return c.done();
}

// Mailbox byte 0: 0 suspends, 1 resumes; only on a controller that can
// suspend background operations.
std::uint32_t prSuspendResume(SimDcmdCall& c) {
    if (!suspendResumeSupported(c.ctrl)) return TDX_STAT_INVALID_DCMD;
    if (c.req.mbox[0] > 1) return TDX_STAT_INVALID_PARAMETER;
    return c.req.mbox[0] == 0 ? prMove<kPrRunning, kPrSuspended>(c) : prMove<kPrSuspended, kPrRunning>(c);
}

std::uint32_t ccRead(SimDcmdCall& c) {
    const SimCcSchedule& cc = c.ctrl.family<SimCcSchedule>();
    if (!cc.supported) return TDX_STAT_INVALID_DCMD;
    _CV_CC_SCHEDULE_PROPERTIES p{};
    p.opMode = cc.opMode;
    p.excludeLdCount =
        static_cast<std::uint8_t>(std::min<std::size_t>(cc.excluded.size(), _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded));
    for (unsigned i = 0; i < p.excludeLdCount; ++i) p.excludedLD[i] = cc.excluded[i];
    p.nextExec = cc.nextExec;
    p.execFreq = cc.execFreq;
    return c.answerRecord(p);
}

std::uint32_t ccWrite(SimDcmdCall& c) {
    SimCcSchedule& cc = c.ctrl.family<SimCcSchedule>();
    if (!cc.supported) return TDX_STAT_INVALID_DCMD;
    _CV_CC_SCHEDULE_PROPERTIES p;
    std::memcpy(&p, c.req.data, sizeof p);
    if (p.excludeLdCount > _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded) return TDX_STAT_INVALID_PARAMETER;
    cc.opMode = p.opMode;
    cc.excluded.assign(p.excludedLD, p.excludedLD + p.excludeLdCount);
    cc.nextExec = p.nextExec;
    cc.execFreq = p.execFreq;
    return c.done();
}

std::uint32_t ccStatus(SimDcmdCall& c) {
    const SimCcSchedule& cc = c.ctrl.family<SimCcSchedule>();
    if (!cc.supported) return TDX_STAT_INVALID_DCMD;
    _CV_CC_SCHEDULE_STATUS s{};
    s.numIteration = cc.iterations;
    s.state = cc.state;
    s.numLdDone = cc.ldsDone;
    return c.answerRecord(s);
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kCtrlGetPrStatus, &prStatus},
    {FwCmd::kCtrlGetPrProp, &prRead},
    {FwCmd::kCtrlSetPrProp, &prWrite},
    {FwCmd::kCtrlStartPr, &prStart},
    {FwCmd::kCtrlStopPr, &prStop},
    {FwCmd::kCtrlSuspendResumePr, &prSuspendResume},
    {FwCmd::kCtrlGetCcSchedStatus, &ccStatus},
    {FwCmd::kCtrlGetCcSchedProp, &ccRead},
    {FwCmd::kCtrlSetCcSchedProp, &ccWrite},
};

}  // namespace

bool simPatrolReading(const SimController& c, const SimDrive& d, std::uint16_t& progress, std::uint32_t& secs) {
    const SimPatrolRead& pr = c.family<SimPatrolRead>();
    if (pr.state != kPrRunning && pr.state != kPrSuspended) return false;
    const std::vector<const SimDrive*> drives = patrolDrives(c);
    const std::size_t at = std::max<std::uint8_t>(pr.maxPd, 1);
    const std::uint32_t each = std::max<std::uint32_t>(c.operationDuration, 1);
    const std::size_t round = pr.elapsed / each;
    for (std::size_t k = round * at; k < drives.size() && k < (round + 1) * at; ++k) {
        if (drives[k] != &d && drives[k]->deviceId != d.deviceId) continue;
        secs = pr.elapsed - static_cast<std::uint32_t>(round) * each;
        progress = SimOperationClock::progressAfter(0, secs, each);
        return true;
    }
    return false;
}

void simPatrolReadProgress(const SimController& c, const SimDrive& d, _CV_PD_PROGRESS& p) {
    std::uint16_t progress = 0;
    std::uint32_t secs = 0;
    if (!simPatrolReading(c, d, progress, secs)) return;
    p.active |= _CV_PD_PROGRESS::kPatrol;
    p.patrol.progress = progress;
    p.patrol.elapsedSecs = static_cast<std::uint16_t>(std::min<std::uint32_t>(secs, 0xFFFFu));
    if (c.family<SimPatrolRead>().state == kPrSuspended) p.pause |= _CV_PD_PROGRESS::kPatrol;
}

namespace {

void checkCcSchedule(const SimJsonReader& r, const SimCcSchedule& cc) {
    if (cc.excluded.size() > _CV_CC_SCHEDULE_PROPERTIES::kMaxExcluded)
        SimJsonReader::fail(r.where("ccExcluded"), "holds at most 64 logical drives");
}

// A logical drive the schedule checks: not excluded, redundant, optimal,
// no SSD cache, nothing running on it.
bool covered(const SimController& ctrl, const SimCcSchedule& cc, const SimLogicalDrive& l) {
    if (std::find(cc.excluded.begin(), cc.excluded.end(), l.targetId) != cc.excluded.end()) return false;
    return l.raidLevel != 0 && !l.sscd && ctrl.ldState(l) == 3 && l.operations.empty();
}

// A check the schedule starts at `at` (its due time, or when the check
// before it ended), logged then and counted from then on.
void startCheck(SimController& ctrl, SimLogicalDrive& l, std::uint32_t at, std::uint32_t now) {
    const std::uint32_t secs = now > at ? now - at : 0;
    const std::uint32_t duration = std::max<std::uint32_t>(ctrl.operationDuration, 1);
    // One that would be over already completes with the next move of the
    // clock.
    l.operations["cc"] = std::min<std::uint16_t>(SimOperationClock::progressAfter(0, secs, duration), 0xFFFE);
    l.operationSecs["cc"] = static_cast<std::uint16_t>(std::min<std::uint32_t>(secs, 0xFFFF));
    SimEventLog& log = ctrl.family<SimEventLog>();
    log.eventTime = at;
    simLogStart(ctrl, nullptr, &l, "cc");
    log.eventTime = 0;
}

// The checks of a run that ended leave it (a completed one counts as done);
// run one after the other, the next waiting logical drive the schedule
// still covers starts when the check before it ended; the run is over when
// none is left (`over` is given the time it ended).
bool moveRun(SimController& ctrl, SimCcSchedule& cc, std::uint32_t now, std::uint32_t& over) {
    if (cc.state != kCcActive) return false;
    bool changed = false;
    std::uint32_t endedAt = 0;
    for (auto it = cc.running.begin(); it != cc.running.end();) {
        const SimLogicalDrive* l = ctrl.findLd(static_cast<std::uint8_t>(*it));
        if (l && *it <= 0xFF && l->operations.count("cc")) {
            ++it;
            continue;
        }
        std::uint32_t at = now;
        bool completed = false;
        if (l && simOperationEnded(ctrl, *l, "cc", at, completed) && completed && cc.ldsDone < 0xFF) ++cc.ldsDone;
        endedAt = std::max(endedAt, std::min(at, now));
        it = cc.running.erase(it);
        changed = true;
    }
    while (cc.running.empty() && !cc.waiting.empty()) {
        const std::uint16_t id = cc.waiting.front();
        cc.waiting.erase(cc.waiting.begin());
        changed = true;
        SimLogicalDrive* l = id <= 0xFF ? ctrl.findLd(static_cast<std::uint8_t>(id)) : nullptr;
        if (!l || !covered(ctrl, cc, *l)) continue;
        startCheck(ctrl, *l, endedAt != 0 ? endedAt : now, now);
        cc.running.push_back(id);
    }
    if (cc.running.empty()) {
        cc.state = kCcStopped;
        ++cc.iterations;
        changed = true;
        over = endedAt != 0 ? endedAt : now;
    }
    return changed;
}

// When the schedule's start time passes, a run starts at that time: a
// check of every logical drive it covers at once (concurrent), or of the
// first, the others waiting their turn (sequential); the next start moves
// on by the delay (continuous: one check's duration on). A run that fell
// due while the run before it still went on starts when that one ended.
bool ccScheduleTick(SimController& ctrl, std::uint32_t now) {
    SimCcSchedule& cc = ctrl.family<SimCcSchedule>();
    if (!cc.supported) return false;
    std::uint32_t over = 0;
    bool changed = moveRun(ctrl, cc, now, over);
    if (cc.opMode == 0 || cc.nextExec == 0 || now < cc.nextExec || cc.state == kCcActive) return changed;
    const std::uint32_t due = std::max(cc.nextExec, over);
    const std::uint32_t period = cc.execFreq == 0xFFFFFFFFu || cc.execFreq == 0
                                     ? std::max<std::uint32_t>(ctrl.operationDuration, 1)
                                     : cc.execFreq;
    const std::uint64_t next = cc.nextExec + (static_cast<std::uint64_t>(now - cc.nextExec) / period + 1) * period;
    cc.nextExec = static_cast<std::uint32_t>(std::min<std::uint64_t>(next, 0xFFFFFFFEu));
    cc.ldsDone = 0;
    cc.running.clear();
    cc.waiting.clear();
    for (SimLogicalDrive& l : ctrl.logicalDrives) {
        if (!covered(ctrl, cc, l)) continue;
        if (cc.opMode != kCcModeSequential || cc.running.empty()) {
            startCheck(ctrl, l, due, now);
            cc.running.push_back(l.targetId);
        } else {
            cc.waiting.push_back(l.targetId);
        }
    }
    if (!cc.running.empty()) cc.state = kCcActive;
    return true;
}

// When the schedule next starts a run by itself (a run under way ends with
// its checks, which the operations' clock completes).
std::uint32_t ccScheduleDue(const SimController& ctrl) {
    const SimCcSchedule& cc = ctrl.family<SimCcSchedule>();
    return cc.supported && cc.opMode != 0 && cc.state != kCcActive ? cc.nextExec : 0;
}

const SimOperationClock::Tick kPatrolReadTick{&patrolReadTick, &patrolReadDue};
const SimOperationClock::Tick kCcScheduleTick{&ccScheduleTick, &ccScheduleDue};
const SimFieldsSection<SimPatrolRead> kPatrolReadSection{"patrol read", nullptr,
                                                         SimFieldsSection<SimPatrolRead>::kAlways};
const SimFieldsSection<SimCcSchedule> kCcScheduleSection{"consistency-check schedule", nullptr,
                                                         SimFieldsSection<SimCcSchedule>::kAlways, &checkCcSchedule};

}  // namespace

}  // namespace tarnsim
