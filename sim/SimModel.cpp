/*
 * Answers questions about the simulated machine from its stored lists and keeps those lists
 * consistent when arrays go. Sizes build on each other, from drive to array to span to logical
 * drive, and a stored size of 0 means that it is worked out on demand until fixSizes() stores it.
 * Lookups return pointers into the lists themselves, or null, so a pointer must not be used after
 * its list has been changed in length. After a logical drive is removed, dropUnusedArrays() frees
 * the drives and spares that served it alone and renumbers the rest.
 */
#include "SimModel.h"

#include <ctime>

#include <algorithm>
#include <atomic>

namespace tarnsim {

// The counter is shared by all callers and atomic, so no two calls get the same key, even from
// different threads. Keys follow the order of the calls and mean nothing outside the running
// process.
std::size_t SimFamilyStates::nextKey() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

namespace {
// 512 MiB kept back at the end of every drive for the controller's metadata,
// and sizes coerced down to whole GiB, in bytes: a drive counts them in its
// own blocks.
constexpr std::uint64_t kReservedBytes = 512ull << 20;
constexpr std::uint64_t kCoercionBytes = 1ull << 30;
}  // namespace

// A drive without a block size counts as having 512-byte blocks, which also keeps the divisions
// below from dividing by 0.
std::uint64_t SimDrive::sectorBytes() const { return blockSize != 0 ? blockSize : 512; }

// A stored size wins. Otherwise the reserve is taken off in the drive's own blocks: 1,048,576 of
// 512 bytes or 131,072 of 4096. A drive no larger than the reserve gives 0 instead of wrapping
// round.
std::uint64_t SimDrive::nonCoerced() const {
    if (nonCoercedBlocks != 0) return nonCoercedBlocks;
    const std::uint64_t reserved = kReservedBytes / sectorBytes();
    return rawBlocks > reserved ? rawBlocks - reserved : 0;
}

// Rounds down to whole GiB unless a size is stored. With 512-byte blocks, 1,953,525,168 raw blocks
// leave 1,952,476,592 after the reserve, and 931 units of 2,097,152 make 1,952,448,512.
std::uint64_t SimDrive::coerced() const {
    if (coercedBlocks != 0) return coercedBlocks;
    const std::uint64_t unit = kCoercionBytes / sectorBytes();
    return unit != 0 ? nonCoerced() / unit * unit : nonCoerced();
}

namespace {
// The first element of `list` whose `member` equals `value`; null when none.
template <typename List, typename Key, typename Value>
auto findBy(List& list, Key List::value_type::*member, Value value) -> decltype(&list.front()) {
    for (auto& e : list)
        if (e.*member == value) return &e;
    return nullptr;
}
}  // namespace

SimFieldValues SimController::builtInProperties() {
    // SimMfcDefaults::record reads bgiRate, cacheFlushInterval and coercionMode from this list by
    // name, so a change here also changes the factory record.
    return {{"seqNum", 1},
            {"predFailPollInterval", 300},
            {"intThrottleCount", 16},
            {"intThrottleTimeUs", 50},
            {"rebuildRate", 30},
            {"patrolReadRate", 30},
            {"bgiRate", 30},
            {"ccRate", 30},
            {"reconRate", 30},
            {"cacheFlushInterval", 4},
            {"spinupDriveCount", 4},
            {"spinupDelay", 12},
            {"coercionMode", 2},
            {"alarmEnable", 1},
            {"eccBucketSize", 15},
            {"eccBucketLeakRate", 1440},
            {"exposeEnclosureDevices", 1},
            {"maintainPdFailHistory", 1},
            {"spinDownTime", 30}};
}

// A nonzero clockStep overrides everything; a clock that is stopped or has no host time noted
// stands at fwTime. Otherwise the host seconds since the setting are added: fwTime 1000 set at
// host second 5000 reads 1060 at 5060. A host clock that was put back counts as no time elapsed.
std::uint32_t SimController::clockNow() const {
    if (clockStep != 0) return clockStep;
    if (!clockRuns || fwTimeSetAt == 0) return fwTime;
    const std::uint64_t host = static_cast<std::uint64_t>(std::time(nullptr));
    const std::uint64_t elapsed = host > fwTimeSetAt ? host - fwTimeSetAt : 0;
    // The clock's word holds seconds up to early 2136: a running clock
    // stops at its last second rather than starting again at 2000.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(fwTime + elapsed, 0xFFFFFFFFu));
}

bool SimController::anyOperationRunning() const {
    for (const SimDrive& d : drives)
        if (!d.operations.empty()) return true;
    for (const SimLogicalDrive& l : logicalDrives)
        if (!l.operations.empty()) return true;
    return false;
}

// A property that is not listed reads as 0, just like one stored as 0.
std::uint64_t SimController::property(const char* name) const {
    auto it = properties.find(name);
    return it == properties.end() ? 0 : it->second;
}

void SimController::makeUnconfigured(std::uint16_t deviceId) {
    if (SimDrive* d = findDrive(deviceId)) {
        d->fwState = kPdUnconfiguredGood;
        ++d->seqNum;
        // A drive out of every array has nothing to rebuild or copy back:
        // those operations end with the array; a clear or an erase of the
        // drive itself goes on.
        for (const char* op : {"rbld", "copyback"}) {
            // An operation may have an entry in each of these three places, so all of them are
            // cleared together. An id that matches no drive changes nothing.
            d->operations.erase(op);
            d->operationSecs.erase(op);
            d->paused.erase(std::remove(d->paused.begin(), d->paused.end(), op), d->paused.end());
        }
        d->copyBackSource = 0xFFFF;
        d->revertsToSpare = 0;
    }
}

// The logical drive being deleted must already be out of logicalDrives, as simDeleteLd() arranges,
// or its spans would still hold its arrays in use.
void SimController::dropUnusedArrays() {
    std::vector<SimArray> kept;
    std::vector<std::uint16_t> gone;
    for (const auto& a : arrays) {
        bool used = false;
        for (const auto& l : logicalDrives)
            for (const auto& sp : l.spans)
                if (sp.arrayRef == a.ref) used = true;
        if (used) {
            kept.push_back(a);
            continue;
        }
        gone.push_back(a.ref);
        for (auto id : a.drives) makeUnconfigured(id);
    }
    // Has to precede the spares' loop, where findArray() must see the remaining arrays only. The
    // references still have their old numbers there, so spares and arrays match until both are
    // renumbered at the end.
    arrays = kept;
    // Dedicated spares lose the arrays that went; one left with none serves
    // nothing and becomes an unconfigured drive again.
    std::vector<SimSpare> left;
    for (auto sp : spares) {
        // A spare that names no array is not a dedicated one, so it stays whichever arrays go.
        if (sp.arrays.empty()) {
            left.push_back(sp);
            continue;
        }
        std::vector<std::uint16_t> still;
        for (auto ref : sp.arrays)
            if (findArray(ref)) still.push_back(ref);
        if (still.empty()) {
            makeUnconfigured(sp.deviceId);
            continue;
        }
        sp.arrays = still;
        left.push_back(sp);
    }
    spares = left;
    // Array references stay dense, as the host numbers a new array by the
    // count of arrays: each array after one that went moves down one, and
    // the spans and spares naming it follow.
    auto moved = [&](std::uint16_t ref) {
        // Counts the removed references below this one: when array 1 of 0 to 3 goes, 0 stays, 2
        // becomes 1 and 3 becomes 2. It expects an old number, so each reference may be passed
        // through it just once.
        std::uint16_t below = 0;
        for (auto g : gone)
            if (g < ref) ++below;
        return static_cast<std::uint16_t>(ref - below);
    };
    if (gone.empty()) return;
    for (auto& a : arrays) a.ref = moved(a.ref);
    for (auto& l : logicalDrives)
        for (auto& sp : l.spans) sp.arrayRef = moved(sp.arrayRef);
    for (auto& sp : spares)
        for (auto& ref : sp.arrays) ref = moved(ref);
}

SimController* SimMachine::findController(std::uint32_t libId) {
    return findBy(controllers, &SimController::libId, libId);
}

SimDrive* SimController::findDrive(std::uint16_t id) { return findBy(drives, &SimDrive::deviceId, id); }

const SimDrive* SimController::findDrive(std::uint16_t id) const { return findBy(drives, &SimDrive::deviceId, id); }

const SimArray* SimController::findArray(std::uint16_t ref) const { return findBy(arrays, &SimArray::ref, ref); }

SimLogicalDrive* SimController::findLd(std::uint8_t targetId) {
    return findBy(logicalDrives, &SimLogicalDrive::targetId, targetId);
}

const SimLogicalDrive* SimController::findLd(std::uint8_t targetId) const {
    return findBy(logicalDrives, &SimLogicalDrive::targetId, targetId);
}

const SimEnclosure* SimController::findEnclosure(std::uint16_t id) const {
    return findBy(enclosures, &SimEnclosure::deviceId, id);
}

const SimSpare* SimController::findSpare(std::uint16_t id) const { return findBy(spares, &SimSpare::deviceId, id); }

bool SimController::driveInArray(std::uint16_t id) const {
    for (const auto& a : arrays)
        if (std::find(a.drives.begin(), a.drives.end(), id) != a.drives.end()) return true;
    return false;
}

// The smallest member sets the size, since each drive gives the array an equal share; drives that
// cannot be found are passed over. The result is blocks per drive, not the sum over the drives.
std::uint64_t SimController::arraySize(const SimArray& a) const {
    if (a.sizeBlocks != 0) return a.sizeBlocks;
    std::uint64_t smallest = 0;
    for (auto id : a.drives) {
        const SimDrive* d = findDrive(id);
        if (!d) continue;
        if (smallest == 0 || d->coerced() < smallest) smallest = d->coerced();
    }
    return smallest;
}

// Also counted per drive; ldSize() multiplies it by the number of data drives. Without a stored
// length the span runs from its start to the array's end, and a start at or past that end gives 0.
std::uint64_t SimController::spanBlocks(const SimSpan& s) const {
    if (s.numBlocks != 0) return s.numBlocks;
    const SimArray* a = findArray(s.arrayRef);
    if (!a) return 0;
    std::uint64_t size = arraySize(*a);
    return size > s.startBlock ? size - s.startBlock : 0;
}

// Looks at the first span only, so the result describes the whole logical drive just when its
// spans are equally wide.
std::uint8_t SimController::drivesPerSpan(const SimLogicalDrive& ld) const {
    if (ld.spans.empty()) return 0;
    const SimArray* a = findArray(ld.spans.front().arrayRef);
    return a ? static_cast<std::uint8_t>(a->drives.size()) : 0;
}

// Adds up the spans, leaving out the share that goes to mirrors or parity. RAID 5 over two spans
// of four drives with 1000 blocks each gives 2 * 1000 * 3 = 6000; a span whose array is not found
// adds nothing.
std::uint64_t SimController::ldSize(const SimLogicalDrive& ld) const {
    std::uint64_t total = 0;
    for (const auto& s : ld.spans) {
        const SimArray* a = findArray(s.arrayRef);
        if (!a) continue;
        std::uint64_t n = a->drives.size();
        std::uint64_t data = n;
        switch (ld.raidLevel) {
            case 1:
            case 0x11:  // a mirror over more than two drives
                data = n / 2;
                break;
            case 5:
                data = n > 1 ? n - 1 : 0;
                break;
            case 6:
                data = n > 2 ? n - 2 : 0;
                break;
            default:
                break;
        }
        total += spanBlocks(s) * data;
    }
    return total;
}

// Stores the sizes worked out so far, so that a drive exchanged later no longer changes them.
// Sizes already stored are left alone, and a result of 0 remains open to be worked out again.
void SimController::fixSizes() {
    for (SimArray& a : arrays)
        if (a.sizeBlocks == 0) a.sizeBlocks = arraySize(a);
    for (SimLogicalDrive& l : logicalDrives)
        for (SimSpan& s : l.spans)
            if (s.numBlocks == 0) s.numBlocks = spanBlocks(s);
}

// Judges by the worst span, not the total: RAID 5 with one drive out in each of two spans gives 2,
// not 0. RAID 6 gives 1 with one drive out of a span, 2 with two and 0 with three. Any state but
// kPdOnline counts as out, as does a drive that is not found; a missing array gives 0 at once.
// With no drive out the result is 3, which mirrorBreak() requires.
std::uint8_t SimController::ldState(const SimLogicalDrive& ld) const {
    unsigned worst = 0;  // largest number of unavailable members in one span
    bool degradedAny = false;
    for (const auto& s : ld.spans) {
        const SimArray* a = findArray(s.arrayRef);
        if (!a) return 0;
        unsigned bad = 0;
        for (auto id : a->drives) {
            const SimDrive* d = findDrive(id);
            if (!d || d->fwState != kPdOnline) ++bad;
        }
        worst = std::max(worst, bad);
        if (bad) degradedAny = true;
    }
    if (!degradedAny) return 3;
    unsigned tolerated = 0;
    switch (ld.raidLevel) {
        case 1:
        case 0x11:
            tolerated = static_cast<unsigned>(drivesPerSpan(ld)) / 2;
            break;
        case 5:
            tolerated = 1;
            break;
        case 6:
            tolerated = 2;
            break;
        default:
            tolerated = 0;
            break;
    }
    if (worst > tolerated) return 0;
    if (ld.raidLevel == 6 && worst == 1) return 1;
    return 2;
}

}  // namespace tarnsim
