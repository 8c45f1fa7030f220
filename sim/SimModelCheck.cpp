/*
 * Looks for contradictions in a controller's state and returns each one found as a line of text;
 * the state itself is only read. A first pass notes where each drive is placed, and the passes
 * over drive states, drive operations and reservations judge against that map, so it has to run
 * before them. The passes over logical drives, members and sizes work from the controller alone,
 * and functions registered by other code come last, appending to the same list. Two such lists,
 * taken before and after a change, can then be compared to get the findings the change brought in.
 */
#include "SimModelCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "SimConfigRules.h"
#include "SimModelJson.h"
#include "_CV_PD_INFO.h"

namespace tarnsim {

namespace {

// The list is a local static, so it is constructed on first use. A Part built during static
// initialisation can therefore register itself whatever the order in which the source files are
// initialised.
std::vector<SimModelCheck::PartFn>& parts() {
    static std::vector<SimModelCheck::PartFn> fns;
    return fns;
}

// These three take bare numbers rather than records, so a finding can also name a drive, logical
// drive or array that does not exist.
std::string drive(std::uint16_t id) { return "drive " + std::to_string(id); }
std::string ld(std::uint8_t targetId) { return "logical drive " + std::to_string(targetId); }
std::string array(std::uint16_t ref) { return "array " + std::to_string(ref); }

// The fallback is worded to follow "is": a state without a name, say 999, gives "drive 8 is in
// state 999".
std::string stateName(std::uint16_t state) {
    const char* name = pdStateName(state);
    return name != nullptr ? name : "in state " + std::to_string(state);
}

const char* ldStateName(std::uint8_t state) {
    switch (state) {
        case 0:
            return "offline";
        case 1:
            return "partially degraded";
        case 2:
            return "degraded";
        default:
            return "optimal";
    }
}

// This and the next two predicates sort the drive states by the place they demand: in an array, in
// a spare record, or in neither. A state listed in none of them passes checkStates without a
// finding about its place, so a new state has to be added to one of them to be checked.
bool memberState(std::uint16_t s) {
    return s == kPdOnline || s == kPdOffline || s == kPdFailed || s == kPdRebuild || s == kPdConfiguredShielded;
}
bool spareState(std::uint16_t s) { return s == kPdHotSpare || s == kPdHotSpareShielded; }
// Copyback belongs here because the state is that of the destination drive, which has no row in an
// array while the data is still being copied onto it.
bool freeState(std::uint16_t s) {
    return s == kPdUnconfiguredGood || s == kPdUnconfiguredBad || s == kPdJbod || s == kPdCopyback ||
           s == kPdUnconfiguredShielded;
}

// Where each drive is: "array N" or "a spare record".
typedef std::map<std::uint16_t, std::string> Places;

// Fills `places` as well as reporting. The first place found for a drive stays in the map and
// later ones only give findings: with drive 8 in arrays 0 and 1 the text is "drive 8 is in array 1
// and in array 0", and the later passes see it in array 0.
void checkPlaces(const SimController& c, Places& places, SimModelCheck::Findings& out) {
    for (const SimArray& a : c.arrays) {
        if (a.drives.empty()) out.push_back(array(a.ref) + " holds no drive");
        for (std::uint16_t id : a.drives) {
            // 0xFFFF marks a missing member. Several rows may hold it, so it must not reach the
            // map, where the second one would count as a drive in two places.
            if (id == 0xFFFF) continue;
            if (c.findDrive(id) == nullptr) out.push_back(array(a.ref) + " names no drive: " + std::to_string(id));
            auto it = places.find(id);
            if (it != places.end())
                out.push_back(drive(id) + " is in " + array(a.ref) + " and in " + it->second);
            else
                places[id] = array(a.ref);
        }
    }
    // The spares come after the arrays, so a drive in both keeps its array as its place and is
    // treated as a member from then on.
    for (const SimSpare& s : c.spares) {
        if (c.findDrive(s.deviceId) == nullptr) out.push_back("a spare record names no drive: " + drive(s.deviceId));
        auto it = places.find(s.deviceId);
        if (it != places.end())
            out.push_back(drive(s.deviceId) + " is a spare and in " + it->second);
        else
            places[s.deviceId] = "a spare record";
        for (std::uint16_t ref : s.arrays)
            if (c.findArray(ref) == nullptr) out.push_back("spare " + drive(s.deviceId) + " serves no " + array(ref));
    }
    for (const SimLogicalDrive& l : c.logicalDrives) {
        if (l.spans.empty()) out.push_back(ld(l.targetId) + " has no span");
        for (const SimSpan& s : l.spans)
            if (c.findArray(s.arrayRef) == nullptr) out.push_back(ld(l.targetId) + " lies on no " + array(s.arrayRef));
    }
}

// A drive's state fits its place; a drive holding a foreign configuration
// or prepared for removal takes no role.
void checkStates(const SimController& c, const Places& places, SimModelCheck::Findings& out) {
    for (const SimDrive& d : c.drives) {
        auto it = places.find(d.deviceId);
        const bool placed = it != places.end();
        // The text itself tells a spare from a member, so it must stay identical to the one
        // checkPlaces stores.
        const bool spare = placed && it->second == "a spare record";
        const bool member = placed && !spare;
        const std::string who = drive(d.deviceId) + " is " + stateName(d.fwState);
        if (memberState(d.fwState) && !member) out.push_back(who + (spare ? " as a spare" : " in no array"));
        if (spareState(d.fwState) && !spare) out.push_back(who + " without a spare record");
        if (freeState(d.fwState) && placed) out.push_back(who + " in " + it->second);
        if (d.foreign && (placed || d.fwState == kPdJbod || d.fwState == kPdCopyback))
            out.push_back(drive(d.deviceId) + " holds a foreign configuration and is " +
                          (placed ? "in " + it->second : stateName(d.fwState)));
        // One finding is made even if several conditions fail. The text names the place first,
        // then the state if no operation runs, else the first operation in name order.
        if (d.preparedForRemoval && (d.fwState != kPdUnconfiguredGood || placed || !d.operations.empty()))
            out.push_back(drive(d.deviceId) + " is prepared for removal and " +
                          (placed                 ? "in " + it->second
                           : d.operations.empty() ? stateName(d.fwState)
                                                  : "runs " + d.operations.begin()->first));
    }
}

// The operations of each drive fit its state and place.
void checkDriveOperations(const SimController& c, const Places& places, SimModelCheck::Findings& out) {
    // Counts the copybacks by source drive; the loop at the end reports a source that more than
    // one of them reads from.
    std::map<std::uint16_t, unsigned> copiesOf;
    for (const SimDrive& d : c.drives) {
        const bool placed = places.count(d.deviceId) != 0;
        const SimArray* a = simArrayOfDrive(c, d.deviceId);
        const std::string who = drive(d.deviceId);
        for (const auto& op : d.operations) {
            const std::string runs = who + " runs " + op.first + " while ";
            if (op.first == "rbld") {
                if (d.fwState != kPdRebuild || a == nullptr)
                    out.push_back(runs + stateName(d.fwState) + (a == nullptr ? " in no array" : ""));
                else if (!simArrayHasData(c, a->ref))
                    out.push_back(runs + "its " + array(a->ref) + " lost its data");
            } else if (op.first == "copyback") {
                // The source must be an online member of an array that still has its data. The
                // first condition that fails chooses the text.
                const SimDrive* s = c.findDrive(d.copyBackSource);
                const SimArray* held = simArrayOfDrive(c, d.copyBackSource);
                if (d.fwState != kPdCopyback || placed) out.push_back(runs + stateName(d.fwState));
                if (s == nullptr || held == nullptr || s->fwState != kPdOnline)
                    out.push_back(runs + "its source " + drive(d.copyBackSource) + " is " +
                                  (s == nullptr      ? std::string("not there")
                                   : held == nullptr ? "in no array"
                                                     : stateName(s->fwState)));
                else if (!simArrayHasData(c, held->ref))
                    out.push_back(runs + "the " + array(held->ref) + " of its source lost its data");
                ++copiesOf[d.copyBackSource];
            } else if (d.fwState != kPdUnconfiguredGood || placed) {
                // Any operation other than a rebuild or copyback, such as a clear, needs an
                // unconfigured good drive outside arrays and spare records.
                out.push_back(runs + stateName(d.fwState) + (placed ? " in " + places.at(d.deviceId) : ""));
            }
        }
        if (d.operations.count("clear") && d.operations.count("erase"))
            out.push_back(who + " runs a clear and an erase");
        // The reverse of the checks above: these two states exist only along with their operation,
        // so a change that ends the operation must also move the drive to another state.
        if (d.fwState == kPdRebuild && !d.operations.count("rbld"))
            out.push_back(who + " is rebuild without a rebuild");
        if (d.fwState == kPdCopyback && !d.operations.count("copyback"))
            out.push_back(who + " is copyback without a copyback");
    }
    for (const auto& kv : copiesOf)
        if (kv.second > 1)
            out.push_back(drive(kv.first) + " is the source of " + std::to_string(kv.second) + " copybacks");
}

// A drive a running reconstruction adds is held for it: free, idle and
// unconfigured good until the reconstruction completes.
void checkReservations(const SimController& c, const Places& places, SimModelCheck::Findings& out) {
    for (const SimLogicalDrive& l : c.logicalDrives) {
        // The request stays in `recon` after the reconstruction is over, so only the entry in
        // `operations` tells that its drives are still held. Operation 1 is the one that adds
        // drives.
        if (!l.operations.count("recon") || !l.recon.requested || l.recon.operation != 1) continue;
        for (std::uint16_t id : l.recon.drives) {
            const SimDrive* d = c.findDrive(id);
            const std::string who = drive(id) + ", which a reconstruction of " + ld(l.targetId) + " adds, ";
            if (d == nullptr) {
                out.push_back(who + "is not there");
                continue;
            }
            auto it = places.find(id);
            if (it != places.end())
                out.push_back(who + "is in " + it->second);
            else if (d->fwState != kPdUnconfiguredGood)
                out.push_back(who + "is " + stateName(d->fwState));
            if (!d->operations.empty()) out.push_back(who + "runs " + d->operations.begin()->first);
            if (d->preparedForRemoval) out.push_back(who + "is prepared for removal");
            if (d->foreign) out.push_back(who + "holds a foreign configuration");
        }
    }
}

// The operations of each logical drive fit its state: a check needs all
// members, an initialisation and a reconstruction the redundancy the
// level gives, anything at all its data.
void checkLdOperations(const SimController& c, SimModelCheck::Findings& out) {
    for (const SimLogicalDrive& l : c.logicalDrives) {
        const std::uint8_t state = c.ldState(l);
        // Redundancy counts as used up when the drive is offline, or degraded at a level other
        // than RAID 0. A RAID 5 drive in state 2 may thus run "bgi" or "erase" but not "fgi" or
        // "recon"; in state 1 it may run all four.
        const bool lost = state == 0 || (state == 2 && l.raidLevel != kPrl0);
        for (const auto& op : l.operations) {
            const std::string runs = ld(l.targetId) + " runs " + op.first + " while " + ldStateName(state);
            if ((op.first == "cc" && state != 3) || ((op.first == "fgi" || op.first == "recon") && lost) ||
                ((op.first == "bgi" || op.first == "erase") && state == 0))
                out.push_back(runs);
            // Independent of the state, since RAID 0 has no redundancy to check or initialise. A
            // "cc" on a degraded RAID 0 drive gives both findings.
            if ((op.first == "cc" || op.first == "bgi") && l.raidLevel == kPrl0)
                out.push_back(ld(l.targetId) + " runs " + op.first + " on RAID 0");
        }
    }
}

// The members of each logical drive may share it: one block size, drive
// kinds the mixing bits allow together, and drives that can encrypt on a
// secured one.
void checkMembers(const SimController& c, SimModelCheck::Findings& out) {
    const _CV_CTRL_INFO info = simCtrlInfo(c);
    for (const SimLogicalDrive& l : c.logicalDrives) {
        // Gathers the drives of all spans, because the rules hold across the whole logical drive
        // and not just within one array. Rows without a drive are left out.
        std::vector<const SimDrive*> members;
        for (const SimSpan& s : l.spans) {
            const SimArray* a = c.findArray(s.arrayRef);
            if (a == nullptr) continue;
            for (std::uint16_t id : a->drives)
                if (const SimDrive* d = c.findDrive(id)) members.push_back(d);
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            const SimDrive& a = *members[i];
            if (l.encryptionType != 0 && (a.security & _CV_PD_INFO::kFdeCapable) == 0)
                out.push_back(ld(l.targetId) + " is secured and its " + drive(a.deviceId) + " cannot encrypt");
            // Compares each pair once. With block sizes 512, 512, 512 and 4096 the last drive
            // differs from three others and gives three findings. The mixing rule is asked only
            // for pairs of equal block size.
            for (std::size_t k = i + 1; k < members.size(); ++k) {
                const SimDrive& b = *members[k];
                if (a.blockSize != b.blockSize)
                    out.push_back(ld(l.targetId) + " holds " + drive(a.deviceId) + " and " + drive(b.deviceId) +
                                  " of other block sizes");
                else if (!simMayMix(info, a, b))
                    out.push_back(ld(l.targetId) + " holds " + drive(a.deviceId) + " and " + drive(b.deviceId) +
                                  ", which the controller does not mix");
            }
        }
    }
}

// Sizes are fixed: every array with a drive has its size, which each of
// its drives holds, and every span its blocks, inside its array.
void checkSizes(const SimController& c, SimModelCheck::Findings& out) {
    // A size of 0 means "derived from the drives", which would shift as drives come and go. These
    // findings are therefore absent only once SimController::fixSizes, or the state itself, has
    // set the sizes.
    for (const SimArray& a : c.arrays) {
        bool anyDrive = false;
        for (std::uint16_t id : a.drives) {
            const SimDrive* d = c.findDrive(id);
            if (d == nullptr) continue;
            anyDrive = true;
            if (a.sizeBlocks != 0 && d->coerced() < a.sizeBlocks)
                out.push_back(drive(id) + " holds less than its " + array(a.ref));
        }
        if (anyDrive && a.sizeBlocks == 0) out.push_back(array(a.ref) + " has no fixed size");
    }
    for (const SimLogicalDrive& l : c.logicalDrives) {
        for (std::size_t k = 0; k < l.spans.size(); ++k) {
            const SimSpan& s = l.spans[k];
            const SimArray* a = c.findArray(s.arrayRef);
            const std::string span = "span " + std::to_string(k) + " of " + ld(l.targetId);
            // A span is judged only against an array with a fixed size; otherwise the array's own
            // finding stands for both. For an array of 1400 blocks, a span starting at 1000 with
            // 500 blocks ends at 1500 and is reported.
            if (s.numBlocks == 0 && a != nullptr && a->sizeBlocks != 0)
                out.push_back(span + " has no fixed size");
            else if (a != nullptr && a->sizeBlocks != 0 && s.startBlock + s.numBlocks > a->sizeBlocks)
                out.push_back(span + " ends past its " + array(a->ref));
        }
    }
}

}  // namespace

// Constructing a Part is all it takes to register a check. Parts from different source files may
// register in any order, so no part should depend on another having run.
SimModelCheck::Part::Part(PartFn fn) { parts().push_back(fn); }

SimModelCheck::Findings SimModelCheck::findings(const SimController& c) {
    Findings out;
    Places places;
    checkPlaces(c, places, out);
    checkStates(c, places, out);
    checkDriveOperations(c, places, out);
    checkReservations(c, places, out);
    checkLdOperations(c, out);
    checkMembers(c, out);
    checkSizes(c, out);
    for (PartFn fn : parts()) fn(c, out);
    return out;
}

// The prefix keeps the same finding on two controllers apart when lists are compared.
SimModelCheck::Findings SimModelCheck::findings(const SimMachine& m) {
    Findings out;
    for (const SimController& c : m.controllers)
        for (const std::string& f : findings(c)) out.push_back("controller " + std::to_string(c.libId) + ": " + f);
    return out;
}

// Compares by whole text and by count, not by position. From before {A, B} and after {A, A, C} it
// returns {A, C}: the second A exceeds the one there was, and the vanished B is ignored. A finding
// whose wording changes, for instance because the drive's state did, counts as new.
SimModelCheck::Findings SimModelCheck::added(const Findings& before, const Findings& after) {
    const std::multiset<std::string> had(before.begin(), before.end());
    Findings fresh;
    std::multiset<std::string> seen;
    for (const std::string& f : after) {
        seen.insert(f);
        if (seen.count(f) > had.count(f)) fresh.push_back(f);
    }
    return fresh;
}

}  // namespace tarnsim
