// The event store: events logged by the controller itself and by the other
// families, the events of what commands change, and the log's part of the
// state file (SimEventLog.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "SimEventLog.h"
#include "SimHex.h"
#include "SimModelJson.h"
#include "SimStateSection.h"
#include "_CV_EVT_ARGS.h"
#include "_CV_PD_STATE.h"

namespace tarnsim {

namespace {

// Both physical drive argument blocks and state change blocks get their drive reference here, so
// they carry the same three fields. The enclosure is looked up by its device id, but the block
// holds the enclosure's index.
_CV_EVT_ARG_PD pdRef(const SimController& c, const SimDrive& d) {
    const SimEnclosure* e = c.findEnclosure(d.enclDeviceId);
    _CV_EVT_ARG_PD r;
    r.deviceId = d.deviceId;
    // A drive whose enclosure the controller does not find gets index 0xFF instead of a failed
    // lookup being dereferenced.
    r.enclIndex = e ? e->index : 0xFF;
    r.slotNumber = d.slot;
    return r;
}

// The target id fills both id fields and the flags are zero, so two references to the same logical
// drive are equal field for field. simOperationEnded relies on this when it compares argument
// bytes.
_CV_EVT_ARG_LD ldRef(const SimLogicalDrive& l) {
    _CV_EVT_ARG_LD r;
    r.targetId = l.targetId;
    r.ldIndex = l.targetId;
    r.flags = 0;
    return r;
}

// Turns a filled block into the raw bytes an event keeps. The type must name the member that was
// filled, because argFields later picks the offsets to read by that type alone.
SimEventArgs argsOf(std::uint8_t type, const _CV_EVT_ARGS& a) {
    SimEventArgs out;
    out.type = type;
    std::memcpy(out.bytes.data(), &a, sizeof a);
    return out;
}

// Clears the whole block, including bytes outside the member that is filled afterwards. Without
// this, argsOf would copy indeterminate bytes into the event.
_CV_EVT_ARGS zeroArgs() {
    _CV_EVT_ARGS a;
    std::memset(&a, 0, sizeof a);
    return a;
}

}  // namespace

SimEventArgs SimEventArgs::pd(const SimController& c, const SimDrive& d) {
    _CV_EVT_ARGS a = zeroArgs();
    a.pd = pdRef(c, d);
    return argsOf(kEvtArgPd, a);
}

SimEventArgs SimEventArgs::ld(const SimLogicalDrive& l) {
    _CV_EVT_ARGS a = zeroArgs();
    a.ld = ldRef(l);
    return argsOf(kEvtArgLd, a);
}

// Takes the states as 32-bit numbers although the drives hold narrower ones; the caller passes the
// state from the marks as `from` and the present one as `to`.
SimEventArgs SimEventArgs::pdState(const SimController& c, const SimDrive& d, std::uint32_t from, std::uint32_t to) {
    _CV_EVT_ARGS a = zeroArgs();
    a.pdState.pd = pdRef(c, d);
    a.pdState.prevState = from;
    a.pdState.newState = to;
    return argsOf(kEvtArgPdState, a);
}

SimEventArgs SimEventArgs::ldState(const SimLogicalDrive& l, std::uint32_t from, std::uint32_t to) {
    _CV_EVT_ARGS a = zeroArgs();
    a.ldState.ld = ldRef(l);
    a.ldState.prevState = from;
    a.ldState.newState = to;
    return argsOf(kEvtArgLdState, a);
}

// The strip is a 64-bit number and the drive reference comes from ldRef, as in the other logical
// drive blocks.
SimEventArgs SimEventArgs::ldStrip(const SimLogicalDrive& l, std::uint64_t strip) {
    _CV_EVT_ARGS a = zeroArgs();
    a.ldStrip.strip = strip;
    a.ldStrip.ld = ldRef(l);
    return argsOf(kEvtArgLdStrip, a);
}

SimEventArgs SimEventArgs::diagPass(std::uint32_t passCount, const std::string& name) {
    _CV_EVT_ARGS a = zeroArgs();
    a.diagPass.passCount = passCount;
    // Copies at most one byte less than the field holds, so the last byte stays zero from zeroArgs
    // and the text is terminated. A longer name is cut.
    std::memcpy(a.diagPass.str, name.data(), std::min(name.size(), sizeof a.diagPass.str - 1));
    return argsOf(kEvtArgDiagPass, a);
}

SimEventArgs SimEventArgs::diagFail(std::uint32_t passCount, std::uint32_t offset, std::uint8_t good, std::uint8_t bad,
                                    const std::string& name) {
    _CV_EVT_ARGS a = zeroArgs();
    a.diagFail.passCount = passCount;
    a.diagFail.offset = offset;
    a.diagFail.goodData = good;
    a.diagFail.badData = bad;
    // Cut to the field size less one, as in diagPass, to keep a terminating zero.
    std::memcpy(a.diagFail.str, name.data(), std::min(name.size(), sizeof a.diagFail.str - 1));
    return argsOf(kEvtArgDiagFail, a);
}

SimEventArgs SimEventArgs::time(std::uint32_t rtc, std::uint32_t elapsedSeconds) {
    _CV_EVT_ARGS a = zeroArgs();
    a.time.rtc = rtc;
    a.time.elapsedSeconds = elapsedSeconds;
    return argsOf(kEvtArgTime, a);
}

// Appends one event, notes it for the capture if it is to be left out, then trims the log to its
// capacity. Returns the new event's sequence number, which callers can keep to refer to it later.
std::uint32_t simLogEvent(SimController& c, std::uint32_t code, SimEventClass eventClass, std::uint16_t locale,
                          const SimEventArgs& args, const std::string& text) {
    SimEventLog& log = c.family<SimEventLog>();
    SimEvent e;
    // Read before the event is appended, so the new number is one above the newest the log knows
    // of.
    e.seqNum = log.newestSeqNum() + 1;
    // A nonzero eventTime in the log overrides the controller's clock, which lets a caller give
    // events a time other than the present. Zero means that no such time is set.
    const std::uint32_t now = log.eventTime != 0 ? log.eventTime : c.clockNow();
    // A controller whose clock was never set counts from its start.
    e.timeStamp = now != 0 ? now : 0xFF000000u;
    e.code = code;
    e.locale = locale;
    e.eventClass = eventClass;
    e.args = args;
    e.text = text;
    log.events.push_back(e);
    // A running capture leaves out what its filter masks name and its own
    // setting changes.
    SimEventCapture& cap = c.family<SimEventCapture>();
    // One common bit between the event's locale and either mask is enough. With a mask of 0x02, a
    // locale of 0x03 is left out and a locale of 0x01 is not. Nothing is noted while no capture is
    // started.
    if (cap.started && ((locale & (cap.filterMaskHost | cap.filterMaskFw)) != 0 || code == kEvtCodeCaptureChanged))
        cap.filtered.push_back(e.seqNum);
    // A capacity of 0 counts as 1, so the event just appended survives the trimming below.
    const std::size_t keep = std::max<std::uint32_t>(log.capacity, 1);
    // The oldest events stand at the front and go first. With a capacity of 3 and 4 events held,
    // one is erased from the front.
    if (log.events.size() > keep) log.events.erase(log.events.begin(), log.events.end() - keep);
    // What the log no longer holds the capture need not leave out.
    const std::uint32_t oldest = log.oldestSeqNum();
    // Must follow the trimming, since `oldest` is taken from the log as it stands afterwards. It
    // also keeps the list from growing without end during a long capture.
    cap.filtered.erase(
        std::remove_if(cap.filtered.begin(), cap.filtered.end(), [oldest](std::uint32_t seq) { return seq < oldest; }),
        cap.filtered.end());
    return e.seqNum;
}

// Sorts the events numbered above seqNum by time and then deals their old numbers out again in
// ascending order. If 11 has time 50 and 12 has time 40, the event with time 40 becomes 11 and the
// one with time 50 becomes 12. Events up to seqNum are not touched.
void simOrderEventsAfter(SimController& c, std::uint32_t seqNum) {
    SimEventLog& log = c.family<SimEventLog>();
    // The log is in ascending order of sequence numbers, so everything from the first match to the
    // end is above seqNum.
    const auto first =
        std::find_if(log.events.begin(), log.events.end(), [seqNum](const SimEvent& e) { return e.seqNum > seqNum; });
    // None or one event has no order to change. The capture's list is then left as it is too.
    if (log.events.end() - first < 2) return;
    std::vector<std::uint32_t> numbers;
    // The numbers are saved before the sort because the events carry them along when they move.
    // Gaps between the numbers are kept as well.
    for (auto it = first; it != log.events.end(); ++it) numbers.push_back(it->seqNum);
    // The sort must be stable: events with the same time stamp stay in the order in which they
    // were logged, which is common for events of a single command.
    std::stable_sort(first, log.events.end(),
                     [](const SimEvent& a, const SimEvent& b) { return a.timeStamp < b.timeStamp; });
    // The capture's list of what it leaves out follows the new numbers.
    SimEventCapture& cap = c.family<SimEventCapture>();
    // A separate list is built because the old one is still searched by old numbers in the loop
    // below. Changing it in place could match a number already dealt out to another event.
    std::vector<std::uint32_t> filtered;
    for (std::uint32_t seq : cap.filtered)
        if (seq <= seqNum) filtered.push_back(seq);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        SimEvent& e = *(first + static_cast<std::ptrdiff_t>(k));
        // At this point the event still has its old number, so the lookup has to come before the
        // assignment below. If 12 was left out and its event now becomes 11, the new list gets 11.
        if (std::find(cap.filtered.begin(), cap.filtered.end(), e.seqNum) != cap.filtered.end())
            filtered.push_back(numbers[k]);
        e.seqNum = numbers[k];
    }
    cap.filtered = filtered;
}

// ---- the events of what commands change ------------------------------

namespace {

// Pads with zeros to at least `width` digits and does not cut longer values: 10 with width 2 gives
// "0a", and 256 with width 2 gives "100". The buffer has room for the eight digits of a 32-bit
// number.
std::string hex(unsigned v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*x", width, v);
    return buf;
}

// The class follows the state the drive arrives in, not the one it leaves. States not named here,
// such as online or rebuild, are plain information.
SimEventClass pdStateClass(std::uint16_t state) {
    switch (state) {
        case kPdFailed:
            return kEvtCritical;
        case kPdOffline:
        case kPdUnconfiguredBad:
            return kEvtWarning;
        default:
            return kEvtInfo;
    }
}

// State 0 is critical and 3 is information; what lies between, 1 and 2, is a warning. The numbers
// are the ones simLdEventState puts into words.
SimEventClass ldStateClass(std::uint8_t state) {
    return state == 0 ? kEvtCritical : state == 3 ? kEvtInfo : kEvtWarning;
}

// Keeps the names and drops the numbers stored with them, so a change in such a number alone is
// not seen as a change by simLogChanges.
std::vector<std::string> operationNames(const std::map<std::string, std::uint16_t>& ops) {
    std::vector<std::string> names;
    for (const auto& kv : ops) names.push_back(kv.first);
    return names;
}

// Copies what simLogChanges compares: ids, states and the names of running operations. The copy
// holds no pointers to drives, so it stays usable after a drive is removed.
SimEventMarks marksOf(const SimController& c) {
    SimEventMarks m;
    // Set even for a controller with no drives, so that empty marks which were taken differ from
    // marks which were not. Only the former let simLogChanges report new drives.
    m.taken = true;
    for (const SimDrive& d : c.drives) m.drives.push_back({d.deviceId, d.fwState, operationNames(d.operations)});
    for (const SimLogicalDrive& l : c.logicalDrives)
        m.lds.push_back({l.targetId, c.ldState(l), operationNames(l.operations)});
    return m;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The events of a background operation: started, completed, stopped before
// it completed.
struct OperationEvents {
    const char* op;
    // Part of the key together with `op`, because "erase" exists for physical and for logical
    // drives.
    bool drive;
    // Opens the event text, as in "Rebuild started on ...".
    const char* title;
    std::uint32_t started, done, aborted;
};

// An operation missing from this table logs no start, completion or abort. Both "erase" rows use
// the same event codes, so a reader has to tell them apart by the argument type.
const OperationEvents kOperationEvents[] = {
    {"rbld", true, "Rebuild", kEvtCodeRebuildStarted, kEvtCodeRebuildDone, kEvtCodeRebuildAborted},
    {"copyback", true, "Copyback", kEvtCodeCopybackStarted, kEvtCodeCopybackDone, kEvtCodeCopybackAborted},
    {"clear", true, "Clear", kEvtCodeClearStarted, kEvtCodeClearDone, kEvtCodeClearAborted},
    {"erase", true, "Secure erase", kEvtCodeEraseStarted, kEvtCodeEraseDone, kEvtCodeEraseAborted},
    {"cc", false, "Consistency Check", kEvtCodeCcStarted, kEvtCodeCcDone, kEvtCodeCcAborted},
    {"bgi", false, "Background Initialization", kEvtCodeBgiStarted, kEvtCodeBgiDone, kEvtCodeBgiAborted},
    {"fgi", false, "Initialization", kEvtCodeInitStarted, kEvtCodeInitDone, kEvtCodeInitAborted},
    {"recon", false, "Reconstruction", kEvtCodeReconStarted, kEvtCodeReconDone, kEvtCodeReconAborted},
    {"erase", false, "Secure erase", kEvtCodeEraseStarted, kEvtCodeEraseDone, kEvtCodeEraseAborted},
};

// Returns null for an operation not in the table for that kind of drive, for example "cc" with
// `drive` set. Callers check for this.
const OperationEvents* operationEvents(const std::string& op, bool drive) {
    for (const OperationEvents& e : kOperationEvents)
        if (op == e.op && drive == e.drive) return &e;
    return nullptr;
}

enum class OpEvent { kStarted, kDone, kAborted };

// Needs one of `d` and `l` to be set: the logical drive is dereferenced when `d` is null, and
// ignored when `d` is given. An unknown operation returns without an event, before either is used.
void logOperation(SimController& c, const SimDrive* d, const SimLogicalDrive* l, const std::string& op, OpEvent what) {
    const OperationEvents* e = operationEvents(op, d != nullptr);
    if (!e) return;
    const std::string name = d ? simPdEventName(c, *d) : simLdEventName(l->targetId);
    const SimEventArgs args = d ? SimEventArgs::pd(c, *d) : SimEventArgs::ld(*l);
    const std::uint16_t locale = d ? kLocalePd : kLocaleLd;
    switch (what) {
        case OpEvent::kStarted:
            simLogEvent(c, e->started, kEvtInfo, locale, args, std::string(e->title) + " started on " + name);
            break;
        case OpEvent::kDone:
            simLogEvent(c, e->done, kEvtInfo, locale, args, std::string(e->title) + " complete on " + name);
            break;
        case OpEvent::kAborted:
            // An abort is a warning, while a start and a completion are information.
            simLogEvent(c, e->aborted, kEvtWarning, locale, args, std::string(e->title) + " aborted on " + name);
            break;
    }
}

}  // namespace

std::string simPdEventName(const SimController& c, const SimDrive& d) {
    (void)c;
    // Device 10 in slot 3 of enclosure 252 reads "PD 0a(e0xfc/s3)". The ids are hexadecimal and
    // the slot is decimal; the low byte of the enclosure id is what appears.
    return "PD " + hex(d.deviceId, 2) + "(e0x" + hex(d.enclDeviceId & 0xFFu, 2) + "/s" + std::to_string(d.slot) + ")";
}

// The target id appears twice, in hexadecimal and in decimal: 10 reads "VD 0a/10".
std::string simLdEventName(std::uint8_t targetId) { return "VD " + hex(targetId, 2) + "/" + std::to_string(targetId); }

// Gives the name followed by the number in hexadecimal. A state without a case here still shows
// its number after UNKNOWN, so the event does not lose it.
std::string simPdEventState(std::uint16_t state) {
    const char* name = "UNKNOWN";
    switch (state) {
        case kPdUnconfiguredGood:
            name = "UNCONFIGURED_GOOD";
            break;
        case kPdUnconfiguredBad:
            name = "UNCONFIGURED_BAD";
            break;
        case kPdHotSpare:
            name = "HOT SPARE";
            break;
        case kPdOffline:
            name = "OFFLINE";
            break;
        case kPdFailed:
            name = "FAILED";
            break;
        case kPdRebuild:
            name = "REBUILD";
            break;
        case kPdOnline:
            name = "ONLINE";
            break;
        case kPdCopyback:
            name = "COPYBACK";
            break;
        case kPdJbod:
            name = "JBOD";
            break;
        case kPdUnconfiguredShielded:
            name = "UNCONFIGURED_SHIELDED";
            break;
        case kPdHotSpareShielded:
            name = "HOT SPARE SHIELDED";
            break;
        case kPdConfiguredShielded:
            name = "CONFIGURED_SHIELDED";
            break;
        default:
            break;
    }
    return std::string(name) + "(" + hex(state, 1) + ")";
}

std::string simLdEventState(std::uint8_t state) {
    // State 1 reads "PARTIALLY DEGRADED(1)" once the number is added below, and 3 reads
    // "OPTIMAL(3)".
    const char* name = state == 0 ? "OFFLINE" : state == 1 ? "PARTIALLY DEGRADED" : state == 2 ? "DEGRADED" : "OPTIMAL";
    return std::string(name) + "(" + hex(state, 1) + ")";
}

// For operations known to have run to their end. It logs the completion at once, because
// simLogChanges later sees merely that an operation is gone and would take most of them for
// aborted. Call it while the drive still has the `consistent` value from before the check.
void simLogCompletion(SimController& c, const SimDrive* d, const SimLogicalDrive* l, const std::string& op) {
    // A check of a logical drive that is not consistent finds the strip
    // that does not agree (and corrects it) before it completes.
    if (l && op == "cc" && !l->consistent)
        simLogEvent(c, kEvtCodeCcInconsistency, kEvtWarning, kLocaleLd, SimEventArgs::ldStrip(*l, 0),
                    "Consistency Check found inconsistent parity on " + simLdEventName(l->targetId) + " at strip 0");
    logOperation(c, d, l, op, OpEvent::kDone);
    // Its end is logged: the changes that follow do not log it again.
    SimEventMarks& marks = c.family<SimEventLog>().marks;
    // Removes every entry with this name. Without it, endedOps in simLogChanges would find the
    // operation in the marks but not on the drive and log a second end.
    auto drop = [&](std::vector<std::string>& ops) { ops.erase(std::remove(ops.begin(), ops.end(), op), ops.end()); };
    for (auto& m : marks.drives)
        if (d && m.deviceId == d->deviceId) drop(m.operations);
    for (auto& m : marks.lds)
        if (l && m.targetId == l->targetId) drop(m.operations);
}

// Counterpart of simLogCompletion: logs the start now and adds the name to the marks, so that
// simLogChanges does not take the operation for a new one. If no marks were taken there are no
// entries to extend, and the event is logged all the same.
void simLogStart(SimController& c, const SimDrive* d, const SimLogicalDrive* l, const std::string& op) {
    logOperation(c, d, l, op, OpEvent::kStarted);
    SimEventMarks& marks = c.family<SimEventLog>().marks;
    for (auto& m : marks.drives)
        if (d && m.deviceId == d->deviceId) m.operations.push_back(op);
    for (auto& m : marks.lds)
        if (l && m.targetId == l->targetId) m.operations.push_back(op);
}

// Searches the log for the latest end of an operation on a logical drive. `at` and `completed` are
// written only when it returns true. An end that was trimmed from the log is no longer found.
bool simOperationEnded(const SimController& c, const SimLogicalDrive& l, const std::string& op, std::uint32_t& at,
                       bool& completed) {
    const OperationEvents* e = operationEvents(op, false);
    if (!e) return false;
    // Built in the same way as the arguments logOperation attaches, so that the bytes can be
    // compared directly.
    const SimEventArgs args = SimEventArgs::ld(l);
    const std::vector<SimEvent>& events = c.family<SimEventLog>().events;
    // Runs from the newest event back, so the first match is the most recent end even if the
    // operation ran several times.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        // The type check matters for "erase", whose codes also appear on events of physical
        // drives.
        if ((it->code != e->done && it->code != e->aborted) || it->args.type != args.type) continue;
        // Compares the first four bytes of the argument blocks and leaves the rest out of the
        // decision.
        if (std::memcmp(it->args.bytes.data(), args.bytes.data(), 4) != 0) continue;
        at = it->timeStamp;
        completed = it->code == e->done;
        return true;
    }
    return false;
}

// Sets the starting point for simLogChanges. Marks already taken are kept, so a second call before
// the changes are logged does not hide what changed since the first.
void simWatchChanges(SimController& c) {
    SimEventMarks& marks = c.family<SimEventLog>().marks;
    if (!marks.taken) marks = marksOf(c);
}

// Drops the marks of the controllers other than `keep`, which is matched by address and so must
// point into this machine. With a null `keep` every controller loses them. The next simLogChanges
// there takes new marks and logs nothing.
void simForgetMarks(SimMachine& m, const SimController* keep) {
    for (SimController& c : m.controllers)
        if (&c != keep) c.family<SimEventLog>().marks = SimEventMarks();
}

// Compares the marks with the controller as it is now, logs the differences and makes the present
// state the new marks. Events come in the order deletions, creations, ended operations, state
// changes, started operations. Returns true if an event was logged.
bool simLogChanges(SimController& c) {
    // Moved out, so the stored marks are unspecified until `after` replaces them; both ways out of
    // this method do that.
    const SimEventMarks before = std::move(c.family<SimEventLog>().marks);
    SimEventMarks after = marksOf(c);
    // Without a starting point, every drive would look new. The present state is stored for the
    // next call instead.
    if (!before.taken) {
        c.family<SimEventLog>().marks = std::move(after);
        return false;
    }
    const SimEventLog& log = c.family<SimEventLog>();
    // The count and the newest number are both kept, since a full log does not grow: with a
    // capacity of 3, events 7 to 9 become 8 to 10, the count stays 3 and the newest number shows
    // the change.
    const std::size_t logged = log.events.size();
    const std::uint32_t newest = log.newestSeqNum();

    // The marks by id, so that a machine of many drives is compared in one
    // pass over it.
    std::vector<const SimEventMarks::Drive*> drivesById;
    // These are pointers into `before`, which is const and outlives them, so they stay valid to
    // the end of the method.
    drivesById.reserve(before.drives.size());
    for (const auto& d : before.drives) drivesById.push_back(&d);
    // Sorted for the binary search in driveBefore. Being stable, it leaves the first recorded of
    // two equal ids in front, and that is the one found.
    std::stable_sort(
        drivesById.begin(), drivesById.end(),
        [](const SimEventMarks::Drive* a, const SimEventMarks::Drive* b) { return a->deviceId < b->deviceId; });
    // One place for each value of an 8-bit target id, null where the marks hold no such drive.
    // That makes a lookup a plain index.
    std::array<const SimEventMarks::Ld*, 256> ldsById{};
    // Filled from the back so that the first of two entries with the same id is written last and
    // stays, in line with driveBefore.
    for (auto it = before.lds.rbegin(); it != before.lds.rend(); ++it) ldsById[it->targetId] = &*it;

    auto ldBefore = [&](std::uint8_t id) -> const SimEventMarks::Ld* { return ldsById[id]; };
    auto driveBefore = [&](std::uint16_t id) -> const SimEventMarks::Drive* {
        auto it = std::lower_bound(drivesById.begin(), drivesById.end(), id,
                                   [](const SimEventMarks::Drive* d, std::uint16_t v) { return d->deviceId < v; });
        // lower_bound gives the first entry not below the id, which may be a higher one: looking
        // for 5 among 3 and 8 stops at 8. The ids must therefore be compared before it counts as a
        // match.
        return it != drivesById.end() && (*it)->deviceId == id ? *it : nullptr;
    };

    for (const auto& l : before.lds) {
        if (c.findLd(l.targetId)) continue;
        SimLogicalDrive gone;
        gone.targetId = l.targetId;
        simLogEvent(c, kEvtCodeLdDeleted, kEvtInfo, kLocaleLd | kLocaleConfig, SimEventArgs::ld(gone),
                    "Deleted " + simLdEventName(l.targetId));
    }
    for (const SimLogicalDrive& l : c.logicalDrives) {
        // A drive already in the marks is not new. Drives are matched by target id alone.
        if (ldBefore(l.targetId)) continue;
        simLogEvent(c, kEvtCodeLdCreated, kEvtInfo, kLocaleLd | kLocaleConfig, SimEventArgs::ld(l),
                    "Created " + simLdEventName(l.targetId));
    }
    // Operations that ended come before the state changes they cause, those
    // that started after them.
    auto endedOps = [&](const std::vector<std::string>& was, const std::map<std::string, std::uint16_t>& now,
                        const SimDrive* d, const SimLogicalDrive* l) {
        for (const std::string& op : was) {
            // Still running, so it has not ended. Its start is not logged again either, since its
            // name is in the marks.
            if (now.count(op)) continue;
            // A rebuild that leaves its drive online completed.
            const bool done = d && op == "rbld" && d->fwState == kPdOnline;
            // An operation that completed normally and was reported through simLogCompletion is no
            // longer in the marks, so what gets here, apart from the rebuild, is taken for stopped
            // early.
            logOperation(c, d, l, op, done ? OpEvent::kDone : OpEvent::kAborted);
        }
    };
    for (const SimDrive& d : c.drives)
        if (const SimEventMarks::Drive* was = driveBefore(d.deviceId))
            endedOps(was->operations, d.operations, &d, nullptr);
    for (const SimLogicalDrive& l : c.logicalDrives)
        if (const SimEventMarks::Ld* was = ldBefore(l.targetId)) endedOps(was->operations, l.operations, nullptr, &l);
    for (const SimDrive& d : c.drives) {
        const SimEventMarks::Drive* was = driveBefore(d.deviceId);
        // A drive that was not in the marks has no earlier state to report a change from, and an
        // unchanged one is skipped.
        if (!was || was->state == d.fwState) continue;
        simLogEvent(c, kEvtCodePdStateChange, pdStateClass(d.fwState), kLocalePd,
                    SimEventArgs::pdState(c, d, was->state, d.fwState),
                    "State change on " + simPdEventName(c, d) + " from " + simPdEventState(was->state) + " to " +
                        simPdEventState(d.fwState));
    }
    for (const SimLogicalDrive& l : c.logicalDrives) {
        const SimEventMarks::Ld* was = ldBefore(l.targetId);
        // The state is computed by the controller rather than stored in the drive, so it is
        // fetched once for the comparison, the class and the text.
        const std::uint8_t state = c.ldState(l);
        // A new logical drive is skipped here; its creation has been logged above.
        if (!was || was->state == state) continue;
        simLogEvent(c, kEvtCodeLdStateChange, ldStateClass(state), kLocaleLd,
                    SimEventArgs::ldState(l, was->state, state),
                    "State change on " + simLdEventName(l.targetId) + " from " + simLdEventState(was->state) + " to " +
                        simLdEventState(state));
    }
    // A new logical drive's operations start with it.
    for (const SimDrive& d : c.drives) {
        const SimEventMarks::Drive* was = driveBefore(d.deviceId);
        // For a drive not in the marks, each running operation counts as started. Otherwise only
        // names the marks lack do, which leaves out those simLogStart has added.
        for (const auto& kv : d.operations)
            if (!was || !has(was->operations, kv.first)) logOperation(c, &d, nullptr, kv.first, OpEvent::kStarted);
    }
    for (const SimLogicalDrive& l : c.logicalDrives) {
        const SimEventMarks::Ld* was = ldBefore(l.targetId);
        for (const auto& kv : l.operations)
            if (!was || !has(was->operations, kv.first)) logOperation(c, nullptr, &l, kv.first, OpEvent::kStarted);
    }
    const SimEventLog& now = c.family<SimEventLog>();
    c.family<SimEventLog>().marks = std::move(after);
    // `now` refers to the live log, so it includes the events logged above, while the two numbers
    // it is compared with date from before them.
    return now.events.size() != logged || now.newestSeqNum() != newest;
}

// ---- the state file ----------------------------------------------------

namespace {

// The fields of each kind of argument block, by name, as the state file
// writes them: numbers, texts (fixed-length character fields) and bytes
// (hexadecimal text).
enum ArgKind { kNumber, kText, kBytes, kNumbers16 };
// Describes one named value inside the raw bytes of an event's arguments, so that a single reader
// and a single writer serve the argument types in the table.
struct ArgField {
    const char* name;
    std::size_t offset;  // in the argument block
    std::size_t width;   // bytes
    ArgKind kind;
};

// Takes offset and size from the member itself, so the table follows a change of the structure.
// The null pointer is not dereferenced, because sizeof does not evaluate its operand.
#define ARG_FIELD(name, member, kind) \
    ArgField { name, offsetof(_CV_EVT_ARGS, member), sizeof(static_cast<_CV_EVT_ARGS*>(nullptr)->member), kind }
#define ARG_NUM(name, member) ARG_FIELD(name, member, kNumber)
// Expands to three table entries. `at` is the path to the drive reference, such as pdState.pd, so
// the same names serve wherever the reference lies in a block.
#define ARG_PD(at) \
    ARG_NUM("deviceId", at.deviceId), ARG_NUM("enclIndex", at.enclIndex), ARG_NUM("slotNumber", at.slotNumber)
#define ARG_LD(at) ARG_NUM("targetId", at.targetId), ARG_NUM("ldIndex", at.ldIndex), ARG_NUM("ldFlags", at.flags)
// The prefix must be a string literal, as it is joined to the name by the compiler: "prev." and
// "name" give "prev.name". This keeps the old and new properties apart within one JSON object.
#define ARG_PROPS(prefix, at)                                                                                   \
    ARG_FIELD(prefix "name", at.name, kText), ARG_NUM(prefix "defaultCachePolicy", at.defaultCachePolicy),      \
        ARG_NUM(prefix "accessPolicy", at.accessPolicy), ARG_NUM(prefix "diskCachePolicy", at.diskCachePolicy), \
        ARG_NUM(prefix "currentCachePolicy", at.currentCachePolicy), ARG_NUM(prefix "noBGI", at.noBGI)

// The position in the table is the type number, so the empty entries must stay to keep those after
// them in place. In type 29 the addresses are split into two 8-byte numbers, since getLe and setLe
// handle no more than 64 bits.
const std::vector<ArgField>& argFields(std::uint8_t type) {
    static const std::vector<ArgField> kNone;
    static const std::vector<std::vector<ArgField>> kArgFields = {
        /* 0 */ {},
        /* 1 */
        {ARG_PD(cdbSense.pd), ARG_NUM("cdbLength", cdbSense.cdbLength), ARG_NUM("senseLength", cdbSense.senseLength),
         ARG_FIELD("cdb", cdbSense.cdb, kBytes), ARG_FIELD("sense", cdbSense.sense, kBytes)},
        /* 2 */ {ARG_LD(ld)},
        /* 3 */ {ARG_LD(ldCount.ld), ARG_NUM("count", ldCount.count)},
        /* 4 */ {ARG_NUM("lba", ldLba.lba), ARG_LD(ldLba.ld)},
        /* 5 */ {ARG_LD(ldOwner.ld), ARG_NUM("prevOwner", ldOwner.prevOwner), ARG_NUM("newOwner", ldOwner.newOwner)},
        /* 6 */
        {ARG_NUM("ldLba", ldLbaPdLba.ldLba), ARG_NUM("pdLba", ldLbaPdLba.pdLba), ARG_LD(ldLbaPdLba.ld),
         ARG_PD(ldLbaPdLba.pd)},
        /* 7 */ {},
        /* 8 */ {ARG_LD(ldState.ld), ARG_NUM("prevState", ldState.prevState), ARG_NUM("newState", ldState.newState)},
        /* 9 */ {ARG_NUM("strip", ldStrip.strip), ARG_LD(ldStrip.ld)},
        /* 10 */ {ARG_PD(pd)},
        /* 11 */ {ARG_PD(pdErr.pd), ARG_NUM("err", pdErr.err)},
        /* 12 */ {ARG_NUM("lba", pdLba.lba), ARG_PD(pdLba.pd)},
        /* 13 */ {ARG_NUM("lba", pdLbaLd.lba), ARG_PD(pdLbaLd.pd), ARG_LD(pdLbaLd.ld)},
        /* 14 */ {},
        /* 15 */ {ARG_PD(pdState.pd), ARG_NUM("prevState", pdState.prevState), ARG_NUM("newState", pdState.newState)},
        /* 16 */
        {ARG_NUM("vendorId", pci.vendorId), ARG_NUM("deviceId", pci.deviceId), ARG_NUM("subVendorId", pci.subVendorId),
         ARG_NUM("subDeviceId", pci.subDeviceId)},
        /* 17 */ {ARG_NUM("rate", rate)},
        /* 18 */ {ARG_FIELD("str", str, kText)},
        /* 19 */ {ARG_NUM("rtc", time.rtc), ARG_NUM("elapsedSeconds", time.elapsedSeconds)},
        /* 20 */ {ARG_NUM("ecar", ecc.ecar), ARG_NUM("elog", ecc.elog), ARG_FIELD("str", ecc.str, kText)},
        /* 21 */ {ARG_LD(ldProp.ld), ARG_PROPS("prev.", ldProp.prev), ARG_PROPS("new.", ldProp.newProp)},
        /* 22 */
        {ARG_PD(pdSpare.pd), ARG_NUM("spareType", pdSpare.spare.spareType),
         ARG_NUM("arrayCount", pdSpare.spare.arrayCount), ARG_FIELD("arrayRef", pdSpare.spare.arrayRef, kNumbers16)},
        /* 23 */ {ARG_PD(pdIndex.pd), ARG_NUM("index", pdIndex.index)},
        /* 24 */ {ARG_NUM("passCount", diagPass.passCount), ARG_FIELD("str", diagPass.str, kText)},
        /* 25 */
        {ARG_NUM("passCount", diagFail.passCount), ARG_NUM("offset", diagFail.offset),
         ARG_NUM("goodData", diagFail.goodData), ARG_NUM("badData", diagFail.badData),
         ARG_FIELD("str", diagFail.str, kText)},
        /* 26 */ {ARG_NUM("pdLba1", pdLbaLba.pdLba1), ARG_NUM("pdLba2", pdLbaLba.pdLba2), ARG_PD(pdLbaLba.pd)},
        /* 27 */ {ARG_NUM("port", portPhy.port), ARG_NUM("phy", portPhy.phy)},
        /* 28 */ {ARG_PD(pdMissing.pd), ARG_NUM("ar", pdMissing.ar), ARG_NUM("row", pdMissing.row)},
        /* 29 */
        {ARG_NUM("deviceId", pdAddr.deviceId), ARG_NUM("enclDeviceId", pdAddr.enclDeviceId),
         ARG_NUM("enclIndex", pdAddr.enclIndex), ARG_NUM("slotNumber", pdAddr.slotNumber),
         ArgField{"sasAddr1", offsetof(_CV_EVT_ARGS, pdAddr.sasAddr), 8, kNumber},
         ArgField{"sasAddr2", offsetof(_CV_EVT_ARGS, pdAddr.sasAddr) + 8, 8, kNumber}},
        /* 30 */ {},
        /* 31 */ {},
        /* 32 */ {},
        /* 33 */ {},
        /* 34 */ {ARG_PD(pdPathInfo.pd), ARG_NUM("path", pdPathInfo.path)},
    };
    // A type beyond the table gives an empty list, just like a type without named fields. Both
    // lists are static, so the returned reference stays valid.
    return type < kArgFields.size() ? kArgFields[type] : kNone;
}

#undef ARG_PROPS
#undef ARG_LD
#undef ARG_PD
#undef ARG_NUM
#undef ARG_FIELD

// Reads the lowest byte first whatever the byte order of the host: the bytes 34 12 give 0x12 after
// the first step and then 0x1234. The width may be at most 8.
std::uint64_t getLe(const std::uint8_t* p, std::size_t width) {
    std::uint64_t v = 0;
    for (std::size_t k = width; k-- > 0;) v = (v << 8) | p[k];
    return v;
}

// The reverse of getLe. Bits above the width are dropped silently, so argsFromJson checks the
// range first.
void setLe(std::uint8_t* p, std::size_t width, std::uint64_t v) {
    for (std::size_t k = 0; k < width; ++k, v >>= 8) p[k] = static_cast<std::uint8_t>(v & 0xFFu);
}

// Writes the fields listed for the type. Bytes of the block that no listed field covers do not
// reach the state file.
nlohmann::json argsToJson(const SimEventArgs& args) {
    nlohmann::json j = nlohmann::json::object();
    for (const ArgField& f : argFields(args.type)) {
        const std::uint8_t* p = args.bytes.data() + f.offset;
        switch (f.kind) {
            case kNumber:
                j[f.name] = getLe(p, f.width);
                break;
            case kText:
                // Stops at the first zero byte, or at the end of the field when the text fills it.
                // A plain C string read could run past such a field.
                j[f.name] =
                    std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), f.width));
                break;
            case kBytes:
                // The full width is written, trailing zeros included, whatever length the block
                // states in another field.
                j[f.name] = toHex(std::vector<std::uint8_t>(p, p + f.width));
                break;
            case kNumbers16: {
                nlohmann::json list = nlohmann::json::array();
                // Trailing zeros are left out, but zeros before a used number stay, so that
                // positions are kept: 5, 0, 7, 0, 0 is written as 5, 0, 7. A field of zeros gives
                // an empty list.
                std::size_t used = f.width / 2;
                while (used > 0 && getLe(p + 2 * (used - 1), 2) == 0) --used;
                for (std::size_t k = 0; k < used; ++k) list.push_back(getLe(p + 2 * k, 2));
                j[f.name] = list;
                break;
            }
        }
    }
    return j;
}

// Goes through the keys of the file rather than the fields of the type, so a misspelt key is
// reported instead of ignored. A field the file leaves out keeps the bytes it had. args.type must
// be set before the call.
void argsFromJson(const SimJsonReader& one, SimEventArgs& args) {
    if (!one.has("args")) return;
    const SimJsonReader r(one.object("args"), one.where("args"));
    const std::vector<ArgField>& fields = argFields(args.type);
    for (auto it = r.json().begin(); it != r.json().end(); ++it) {
        const std::string at = r.where(it.key().c_str());
        const ArgField* f = nullptr;
        for (const ArgField& x : fields)
            if (it.key() == x.name) f = &x;
        // The lines below use `f` without a further check, so they depend on fail not returning.
        if (!f) SimJsonReader::fail(at, "names no field of argument type " + std::to_string(args.type));
        std::uint8_t* p = args.bytes.data() + f->offset;
        switch (f->kind) {
            case kNumber: {
                const std::uint64_t v = SimJsonReader::toUnsigned<std::uint64_t>(it.value(), at);
                // With a width of 2, 65535 passes and 65536 leaves 1 after the shift and fails.
                // Eight-byte fields skip the test, because shifting a 64-bit value by 64 is
                // undefined.
                if (f->width < 8 && (v >> (8 * f->width)) != 0) SimJsonReader::fail(at, "is out of range");
                setLe(p, f->width, v);
                break;
            }
            case kText: {
                if (!it.value().is_string()) SimJsonReader::fail(at, "must be a text");
                const std::string s = it.value().get<std::string>();
                // A text exactly as long as the field is accepted and then has no terminating
                // zero; argsToJson can read it back because it limits the length.
                if (s.size() > f->width)
                    SimJsonReader::fail(at, "is longer than " + std::to_string(f->width) + " bytes");
                std::copy(s.begin(), s.end(), p);
                break;
            }
            case kBytes: {
                if (!it.value().is_string() || !simIsHexText(it.value().get<std::string>()))
                    SimJsonReader::fail(at, "must be hexadecimal bytes");
                // The text was checked to be hexadecimal above, before it is converted.
                const std::vector<std::uint8_t> b = fromHex(it.value().get<std::string>());
                if (b.size() > f->width)
                    SimJsonReader::fail(at, "is longer than " + std::to_string(f->width) + " bytes");
                std::copy(b.begin(), b.end(), p);
                break;
            }
            case kNumbers16: {
                if (!it.value().is_array()) SimJsonReader::fail(at, "must be a list");
                // Each number takes two bytes, so a field of 32 bytes holds at most 16. A shorter
                // list is fine and leaves the remaining bytes as they are.
                if (it.value().size() > f->width / 2)
                    SimJsonReader::fail(at, "holds more than " + std::to_string(f->width / 2) + " numbers");
                for (std::size_t k = 0; k < it.value().size(); ++k)
                    setLe(p + 2 * k, 2,
                          SimJsonReader::toUnsigned<std::uint16_t>(it.value()[k], at + "[" + std::to_string(k) + "]"));
                break;
            }
        }
    }
}

// The plain fields come first, because argsFromJson picks its list of names by the argument type
// in the event.
void eventFrom(const SimJsonReader& one, SimEvent& e) {
    SimEvent::fields(e, SimFieldReader(one));
    // The class has to fit a signed byte, though the event keeps it in a type that can hold more.
    if (e.eventClass < -128 || e.eventClass > 127) SimJsonReader::fail(one.where("class"), "is out of range");
    argsFromJson(one, e.args);
}

nlohmann::json eventTo(const SimEvent& e) {
    nlohmann::json j = nlohmann::json::object();
    SimEvent::fields(e, SimFieldWriter(j));
    // Types without named fields get no "args" key at all, which argsFromJson accepts as nothing
    // to read.
    if (!argFields(e.args.type).empty()) j["args"] = argsToJson(e.args);
    return j;
}

// `events` and `eventLog`.
void eventLogFrom(const SimJsonReader& r, SimController& c) {
    // Reads into the live log and checks it as a whole afterwards. A key missing from the file
    // leaves that part of the log unchanged, and the checks then apply to what it already held.
    SimEventLog& log = c.family<SimEventLog>();
    if (r.has("events")) {
        // The events of the file replace those held, rather than being added to them.
        log.events.clear();
        r.objectList("events", log.events, &eventFrom);
    }
    if (r.has("eventLog"))
        SimEventLog::fields(log, SimFieldReader(SimJsonReader(r.object("eventLog"), r.where("eventLog"))));
    // Numbers must rise strictly, though gaps are allowed: 4, 7, 8 passes and 4, 4 fails. Trimming
    // and simOrderEventsAfter count on this order. An empty list or a single event passes.
    for (std::size_t k = 1; k < log.events.size(); ++k)
        if (log.events[k].seqNum <= log.events[k - 1].seqNum)
            SimJsonReader::fail(r.item("events", k) + ".seqNum", "does not follow the event before it");
    // simLogEvent would treat 0 as 1, but the state file has to give a usable capacity.
    if (log.capacity == 0) SimJsonReader::fail(r.where("eventLog") + ".capacity", "must be at least 1");
    // Checked last because the capacity may come from "eventLog", which is read after the events.
    // Too many events are refused here, not trimmed.
    if (log.events.size() > log.capacity)
        SimJsonReader::fail(r.where("events"), "holds more events than the log's capacity");
}

// Writes both keys even for an empty log, so that reading the file back clears the events of the
// log it is read into.
void eventLogTo(const SimController& c, nlohmann::json& j) {
    const SimEventLog& log = c.family<SimEventLog>();
    nlohmann::json events = nlohmann::json::array();
    for (const SimEvent& e : log.events) events.push_back(eventTo(e));
    j["events"] = events;
    nlohmann::json info = nlohmann::json::object();
    SimEventLog::fields(log, SimFieldWriter(info));
    j["eventLog"] = info;
}

// The section goes by the name "events", but its two functions also read and write the key
// "eventLog".
const SimStateFunctions kLogSection{"events", &eventLogFrom, &eventLogTo};

}  // namespace

}  // namespace tarnsim
