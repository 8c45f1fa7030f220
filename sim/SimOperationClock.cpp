#include "SimOperationClock.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SimEventLog.h"
#include "SimOperationEnds.h"

namespace tarnsim {

namespace {

std::vector<SimOperationClock::Completion>& completions() {
    static std::vector<SimOperationClock::Completion> rows;
    return rows;
}

struct TickRow {
    SimOperationClock::TickFn fn;
    SimOperationClock::DueFn due;
};

std::vector<TickRow>& ticks() {
    static std::vector<TickRow> rows;
    return rows;
}

const SimOperationClock::Completion* completionOf(const std::string& name, bool drive) {
    for (const auto& c : completions()) {
        if (name == c.name && (drive ? c.drive != nullptr : c.ld != nullptr)) return &c;
    }
    return nullptr;
}

bool isPaused(const std::vector<std::string>& paused, const std::string& op) {
    return std::find(paused.begin(), paused.end(), op) != paused.end();
}

std::uint16_t addSecs(std::uint16_t secs, std::uint32_t more) {
    const std::uint32_t sum = static_cast<std::uint32_t>(secs) + more;
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(sum, 0xFFFFu));
}

struct Completed {
    std::string name;
    std::uint32_t after;  // seconds into the step when it completed
};

// Seconds an operation at progress `from` that has taken `took` seconds
// still needs to complete, at most `secs`.
std::uint32_t secondsToEnd(std::uint16_t from, std::uint16_t took, std::uint32_t secs, std::uint32_t duration) {
    if (duration == 0) return 0;
    const std::uint64_t byProgress = (static_cast<std::uint64_t>(0xFFFFu - from) * duration + 0xFFFEu) / 0xFFFFu;
    const std::uint64_t byTime = took >= duration ? 0 : duration - took;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>({byProgress, byTime, secs}));
}

// Moves the operations of one drive or logical drive on by `secs`; those
// that completed are returned (and removed), with the time they completed.
std::vector<Completed> moveOn(std::map<std::string, std::uint16_t>& ops, std::map<std::string, std::uint16_t>& elapsed,
                              std::vector<std::string>& paused, std::uint32_t secs, std::uint32_t duration) {
    std::vector<Completed> done;
    for (auto& kv : ops) {
        if (isPaused(paused, kv.first)) continue;
        std::uint16_t& took = elapsed[kv.first];
        const std::uint32_t toEnd = secondsToEnd(kv.second, took, secs, duration);
        took = addSecs(took, secs);
        // Moved on step by step, the rounding of each step would leave an
        // operation short of its end at its full duration; the time it has
        // taken in all gives the progress it has at least.
        kv.second = std::max(SimOperationClock::progressAfter(kv.second, secs, duration),
                             SimOperationClock::progressAfter(0, took, duration));
        if (kv.second == 0xFFFF) done.push_back({kv.first, toEnd});
    }
    for (const Completed& d : done) {
        ops.erase(d.name);
        elapsed.erase(d.name);
        paused.erase(std::remove(paused.begin(), paused.end(), d.name), paused.end());
    }
    return done;
}

// The logical drives whose background initialisation waits for this
// step: a running one on a logical drive that is not optimal when the step
// begins. It stands as a suspended one does and goes on once the drive is
// optimal again, so that it never completes on a degraded drive.
std::vector<std::uint8_t> heldBackgroundInits(const SimController& c) {
    std::vector<std::uint8_t> held;
    for (const SimLogicalDrive& l : c.logicalDrives)
        if (l.operations.count("bgi") && !isPaused(l.paused, "bgi") && c.ldState(l) != 3) held.push_back(l.targetId);
    return held;
}

bool isHeld(const std::vector<std::uint8_t>& held, const SimLogicalDrive& l, const std::string& op) {
    return op == "bgi" && std::find(held.begin(), held.end(), l.targetId) != held.end();
}

// Whether a step of the clock would move any operation: one that is
// neither suspended nor a background initialisation held back.
bool anyOperationMoving(const SimController& c) {
    for (const SimDrive& d : c.drives)
        for (const auto& kv : d.operations)
            if (!isPaused(d.paused, kv.first)) return true;
    const std::vector<std::uint8_t> held = heldBackgroundInits(c);
    for (const SimLogicalDrive& l : c.logicalDrives)
        for (const auto& kv : l.operations)
            if (!isPaused(l.paused, kv.first) && !isHeld(held, l, kv.first)) return true;
    return false;
}

// The clock time at which the first operation that moves completes; 0
// when none moves, or before their mark (a clock set back).
std::uint32_t nextCompletion(const SimController& c, std::uint32_t now) {
    if (c.operationsMovedAt == 0 || now < c.operationsMovedAt) return 0;
    const std::vector<std::uint8_t> held = heldBackgroundInits(c);
    std::uint64_t first = UINT64_MAX;
    auto consider = [&](const std::map<std::string, std::uint16_t>& ops,
                        const std::map<std::string, std::uint16_t>& elapsed, const std::vector<std::string>& paused,
                        const SimLogicalDrive* l) {
        for (const auto& kv : ops) {
            if (isPaused(paused, kv.first) || (l && isHeld(held, *l, kv.first))) continue;
            const auto took = elapsed.find(kv.first);
            first = std::min<std::uint64_t>(first, secondsToEnd(kv.second, took == elapsed.end() ? 0 : took->second,
                                                                0xFFFFFFFFu, c.operationDuration));
        }
    };
    for (const SimDrive& d : c.drives) consider(d.operations, d.operationSecs, d.paused, nullptr);
    for (const SimLogicalDrive& l : c.logicalDrives) consider(l.operations, l.operationSecs, l.paused, &l);
    if (first == UINT64_MAX) return 0;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(c.operationsMovedAt + first, 0xFFFFFFFFu));
}

}  // namespace

SimOperationClock::Completions::Completions(std::initializer_list<Completion> rows) {
    for (const Completion& r : rows) completions().push_back(r);
}

SimOperationClock::Tick::Tick(TickFn fn, DueFn due) { ticks().push_back({fn, due}); }

bool SimOperationClock::advance(SimController& c) {
    const std::uint32_t newestBefore = c.family<SimEventLog>().newestSeqNum();
    const std::uint32_t now = c.clockNow();
    bool changed = false;
    // A state without the operations' mark (a file written by hand) is
    // marked now: they move from now on. On a running clock the mark is a
    // change kept with the state, so that the next command moves them by
    // the time since, whether this one changed anything or not; a standing
    // clock shows every command the time the state holds until a command
    // sets it, and that command keeps the mark.
    if (c.operationsMovedAt == 0 && c.anyOperationRunning()) {
        c.operationsMovedAt = now;
        if (c.clockRuns && c.fwTimeSetAt != 0) changed = true;
    }
    // What fell due before now happens at its own time, each step with the
    // clock at that time: its completions, starts and events are those of a
    // controller that ran all along.
    std::uint32_t last = 0;
    for (unsigned n = 0; n < kMaxSteps; ++n) {
        const std::uint32_t t = nextStep(c, last, now);
        if (t == 0) break;
        struct StepTime {
            SimController& c;
            ~StepTime() { c.clockStep = 0; }
        } at{c};
        c.clockStep = t;
        if (step(c, t)) changed = true;
        last = t;
    }
    if (step(c, now)) changed = true;
    // What the steps completed and started is logged in the order it happened.
    simOrderEventsAfter(c, newestBefore);
    return changed;
}

bool SimOperationClock::step(SimController& c, std::uint32_t now) {
    bool changed = moveOperations(c);
    for (const TickRow& tick : ticks())
        if (tick.fn(c, now)) changed = true;
    return changed;
}

std::uint32_t SimOperationClock::nextStep(const SimController& c, std::uint32_t after, std::uint32_t now) {
    std::uint32_t t = 0xFFFFFFFFu;
    auto consider = [&](std::uint32_t due) {
        if (due > after && due < t) t = due;
    };
    consider(nextCompletion(c, now));
    for (const TickRow& tick : ticks())
        if (tick.due) consider(tick.due(c));
    // What fell due before the operations were last moved happens when they
    // were, so that their time counts once; the family's work counts from
    // the time it was due itself.
    if (c.operationsMovedAt != 0 && c.operationsMovedAt <= now && anyOperationMoving(c))
        t = std::max(t, c.operationsMovedAt);
    return t > after && t < now ? t : 0;
}

std::uint16_t SimOperationClock::progressAfter(std::uint16_t from, std::uint32_t secs, std::uint32_t duration) {
    if (duration == 0) return 0xFFFF;
    const std::uint64_t step = static_cast<std::uint64_t>(secs) * 0xFFFFu / duration;
    return static_cast<std::uint16_t>(std::min<std::uint64_t>(from + step, 0xFFFFu));
}

bool SimOperationClock::moveOperations(SimController& c) {
    const std::uint32_t now = c.clockNow();
    if (now == c.operationsMovedAt) return false;
    // With nothing moving (nothing running, or only what is suspended or
    // held back) there is nothing to move: the mark follows the clock
    // without changing the state (an operation started or resumed later is
    // written with the mark of that command).
    if (!anyOperationMoving(c)) {
        c.operationsMovedAt = now;
        return false;
    }
    // A state without a mark (a state file written by hand) is marked now,
    // which is no change of its own: to move its operations, a state gives
    // the mark and a later clock.
    if (c.operationsMovedAt == 0) {
        c.operationsMovedAt = now;
        return false;
    }
    // A clock set back moves nothing until it passes the mark again, so
    // that a clock set back and forward counts the time once.
    if (now < c.operationsMovedAt) return false;
    const std::uint32_t from = c.operationsMovedAt;
    const std::uint32_t secs = now > c.operationsMovedAt ? now - c.operationsMovedAt : 0;
    c.operationsMovedAt = now;
    if (secs == 0) return true;
    // Each completion is logged at the time it completed, before the state
    // changes it causes (logged at the same time).
    SimEventLog& log = c.family<SimEventLog>();
    struct TimeKept {
        SimEventLog& log;
        ~TimeKept() { log.eventTime = 0; }
    } timeKept{log};
    // What a command of an earlier simulator left running where it no
    // longer fits ends before it moves (SimOperationEnds.h).
    log.eventTime = from;
    if (SimOperationEnds::endUnfit(c)) simLogChanges(c);
    log.eventTime = 0;
    const std::vector<std::uint8_t> held = heldBackgroundInits(c);
    for (std::size_t i = 0; i < c.drives.size(); ++i) {
        SimDrive& d = c.drives[i];
        for (const Completed& op : moveOn(d.operations, d.operationSecs, d.paused, secs, c.operationDuration)) {
            log.eventTime = from + op.after;
            simLogCompletion(c, &c.drives[i], nullptr, op.name);
            const Completion* done = completionOf(op.name, true);
            if (done) done->drive(c, c.drives[i]);
            SimOperationEnds::endUnfit(c);
            simLogChanges(c);
            log.eventTime = 0;
        }
    }
    // A completion may delete its logical drive: they are visited by target
    // id, each found again after every completion.
    std::vector<std::uint8_t> targets;
    for (const SimLogicalDrive& l : c.logicalDrives) targets.push_back(l.targetId);
    for (std::uint8_t target : targets) {
        SimLogicalDrive* l = c.findLd(target);
        if (l == nullptr) continue;
        const bool hold = std::find(held.begin(), held.end(), target) != held.end();
        if (hold) l->paused.push_back("bgi");
        const std::vector<Completed> completed =
            moveOn(l->operations, l->operationSecs, l->paused, secs, c.operationDuration);
        if (hold) l->paused.erase(std::find(l->paused.begin(), l->paused.end(), "bgi"));
        for (const Completed& op : completed) {
            SimLogicalDrive* still = c.findLd(target);
            if (!still) continue;
            log.eventTime = from + op.after;
            simLogCompletion(c, nullptr, still, op.name);
            const Completion* done = completionOf(op.name, false);
            if (done) done->ld(c, *still);
            SimOperationEnds::endUnfit(c);
            simLogChanges(c);
            log.eventTime = 0;
        }
    }
    return true;
}

}  // namespace tarnsim
