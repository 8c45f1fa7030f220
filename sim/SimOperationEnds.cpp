/*
 * Finds background operations that no longer fit the state of their drive or logical drive and
 * takes them out of the model. The same two predicates decide for both public calls: one lists the
 * unfit operations as text, the other removes them and sets back the state of a drive whose
 * copyback or rebuild ended. The text of the first call is also the form of the second one's keep
 * list, so a list taken earlier can exempt what was already unfit then.
 */
#include "SimOperationEnds.h"

#include <algorithm>

#include "SimConfigRules.h"

namespace tarnsim {

namespace {

// All three records go together: a leftover time or pause could carry over to a later operation of
// the same name.
void drop(std::map<std::string, std::uint16_t>& ops, std::map<std::string, std::uint16_t>& secs,
          std::vector<std::string>& paused, const std::string& op) {
    ops.erase(op);
    secs.erase(op);
    paused.erase(std::remove(paused.begin(), paused.end(), op), paused.end());
}

// Whether the operation `op` of the logical drive no longer fits it.
bool ldUnfit(const SimController& c, const SimLogicalDrive& l, const std::string& op) {
    // State 3 is optimal and 0 offline. A fall from 3 to 2 ends cc, fgi and recon, while bgi and
    // erase stay until 0.
    const std::uint8_t state = c.ldState(l);
    if (op == "cc") return state != 3;
    if (op == "fgi" || op == "recon") return state == 0 || state == 2;
    if (op == "bgi" || op == "erase") return state == 0;
    return false;
}

// Whether the operation `op` of the drive no longer fits it.
bool driveUnfit(const SimController& c, const SimDrive& d, const std::string& op) {
    const SimArray* a = simArrayOfDrive(c, d.deviceId);
    if (op == "copyback") {
        // `d` is the destination here; a source id that no drive has ends the copyback too.
        const SimDrive* s = c.findDrive(d.copyBackSource);
        const SimArray* held = simArrayOfDrive(c, d.copyBackSource);
        return s == nullptr || held == nullptr || s->fwState != kPdOnline || !simArrayHasData(c, held->ref);
    }
    // The null test has to stand before `a->ref` is read.
    if (op == "rbld") return d.fwState != kPdRebuild || a == nullptr || !simArrayHasData(c, a->ref);
    if (op == "clear" || op == "erase") return a != nullptr || c.findSpare(d.deviceId) != nullptr;
    return false;
}

std::string pdKey(const SimDrive& d, const std::string& op) { return "pd " + std::to_string(d.deviceId) + " " + op; }
std::string ldKey(const SimLogicalDrive& l, const std::string& op) {
    return "ld " + std::to_string(l.targetId) + " " + op;
}

}  // namespace

std::vector<std::string> SimOperationEnds::unfit(const SimController& c) {
    std::vector<std::string> out;
    for (const SimLogicalDrive& l : c.logicalDrives)
        for (const auto& op : l.operations)
            if (ldUnfit(c, l, op.first)) out.push_back(ldKey(l, op.first));
    for (const SimDrive& d : c.drives)
        for (const auto& op : d.operations)
            if (driveUnfit(c, d, op.first)) out.push_back(pdKey(d, op.first));
    return out;
}

bool SimOperationEnds::endUnfit(SimController& c, const std::vector<std::string>& keep) {
    auto kept = [&](const std::string& key) { return std::find(keep.begin(), keep.end(), key) != keep.end(); };
    // Decided on the model as the command left it, then ended: one
    // operation ending (a rebuild) changes whether another fits.
    std::vector<std::pair<SimLogicalDrive*, std::string>> lds;
    // Names are copied because drop() erases the map keys they come from; the pointers hold
    // because no drive or logical drive is added or removed below.
    std::vector<std::pair<SimDrive*, std::string>> drives;
    for (SimLogicalDrive& l : c.logicalDrives)
        for (const auto& op : l.operations)
            if (ldUnfit(c, l, op.first) && !kept(ldKey(l, op.first))) lds.emplace_back(&l, op.first);
    for (SimDrive& d : c.drives)
        for (const auto& op : d.operations)
            if (driveUnfit(c, d, op.first) && !kept(pdKey(d, op.first))) drives.emplace_back(&d, op.first);
    for (auto& e : lds) drop(e.first->operations, e.first->operationSecs, e.first->paused, e.second);
    for (auto& e : drives) {
        SimDrive& d = *e.first;
        drop(d.operations, d.operationSecs, d.paused, e.second);
        if (e.second == "copyback") {
            // The destination goes back to what it was, as an abort leaves it.
            d.copyBackSource = 0xFFFF;
            // A drive that already left the copyback state keeps its new state; the rebuild case
            // below does likewise.
            if (d.fwState == kPdCopyback) d.fwState = kPdUnconfiguredGood;
        } else if (e.second == "rbld" && d.fwState == kPdRebuild) {
            d.fwState = kPdOffline;
            if (!c.keepSeqNums) ++d.seqNum;
        }
    }
    return !lds.empty() || !drives.empty();
}

}  // namespace tarnsim
