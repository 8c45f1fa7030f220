// Preserved cache (SimPreservedCache.h): the map of target ids that have
// it, and the discard of one logical drive's.
#include "SimPreservedCache.h"

#include <algorithm>
#include <cstring>

#include "FwCommands.h"
#include "SimDcmdTable.h"
#include "SimStateSection.h"

namespace tarnsim {

std::vector<std::uint8_t> simPreservedCacheIds(const SimController& c) {
    // A copy, so that adding and sorting below leave the stored list as it is.
    std::vector<std::uint8_t> ids = c.family<SimPreservedCache>().missingLds;
    for (const auto& l : c.logicalDrives)
        if (l.cachePinned && l.targetId < kSimPreservedCacheIds) ids.push_back(l.targetId);
    // unique drops only neighbouring duplicates, so the sort comes first. An id comes from both
    // sources when a configured logical drive with pinned cache has the target id of a missing
    // one: missing {5, 2} and configured 2 give {2, 5}.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void simKeepPreservedCache(SimController& c, const SimLogicalDrive& l) {
    if (!l.cachePinned || l.targetId >= kSimPreservedCacheIds) return;
    std::vector<std::uint8_t>& missing = c.family<SimPreservedCache>().missingLds;
    // An id is listed once: the discard erases a single entry, and checkPreservedCache refuses a
    // list with duplicates.
    if (std::find(missing.begin(), missing.end(), l.targetId) == missing.end()) missing.push_back(l.targetId);
}

void simDropPreservedCache(SimController& c) {
    for (auto& l : c.logicalDrives) l.cachePinned = false;
    c.family<SimPreservedCache>().missingLds.clear();
}

namespace {

// Bit n: target id n has preserved cache.
std::uint32_t preservedCacheMap(SimDcmdCall& c) {
    std::uint64_t map = 0;
    // The ids are below 64, so the shift stays within the map; ids 0 and 5 give 0x21.
    for (std::uint8_t id : simPreservedCacheIds(c.ctrl)) map |= std::uint64_t(1) << id;
    return c.answerRecord(map);
}

// Mailbox byte 0 the target id, byte 1 = 1 (discard). A target id without
// preserved cache answers status 3.
std::uint32_t preservedCacheDiscard(SimDcmdCall& c) {
    const std::uint8_t target = c.req.mbox[0];
    if (c.req.mbox[1] != 1) return TDX_STAT_INVALID_PARAMETER;
    std::vector<std::uint8_t>& missing = c.ctrl.family<SimPreservedCache>().missingLds;
    auto lost = std::find(missing.begin(), missing.end(), target);
    SimLogicalDrive* l = c.ctrl.findLd(target);
    // The cache may be a configured logical drive's, a missing one's or both; both are cleared
    // below, or the map would still show the bit.
    const bool held = (l && l->cachePinned) || lost != missing.end();
    if (!held) return TDX_STAT_INVALID_PARAMETER;
    if (l) l->cachePinned = false;
    if (lost != missing.end()) missing.erase(lost);
    return c.done();
}

// Holds the list to what the commands rely on: ids that fit the 64-bit map, each listed once.
void checkPreservedCache(const SimJsonReader& r, const SimPreservedCache& p) {
    std::vector<std::uint8_t> seen;
    for (std::uint8_t id : p.missingLds) {
        if (id >= kSimPreservedCacheIds)
            SimJsonReader::fail(r.where("cachePinnedMissing"), "names a target id above 63");
        if (std::find(seen.begin(), seen.end(), id) != seen.end())
            SimJsonReader::fail(r.where("cachePinnedMissing"), "names a target id twice");
        seen.push_back(id);
    }
}

const SimDcmdTable::Rows kRows{
    {FwCmd::kLdGetPinnedCacheList, &preservedCacheMap},
    {FwCmd::kLdClearPinnedCache, &preservedCacheDiscard},
};

const SimFieldsSection<SimPreservedCache> kSection{
    "preserved cache", nullptr, SimFieldsSection<SimPreservedCache>::kWhenChanged, &checkPreservedCache};

}  // namespace

}  // namespace tarnsim
