// Preserved cache: write data the controller still holds for logical drives
// it could not write it to (an offline logical drive, or one that is gone).
//
// State file: a logical drive's own preserved cache is its `cachePinned`
// (core model); `cachePinnedMissing` of each controller, written when it is
// not empty, lists the target ids (0 to 63, each once) of logical drives
// that are no longer configured while the controller keeps their cache.
#ifndef SIMPRESERVEDCACHE_H
#define SIMPRESERVEDCACHE_H

#include <cstdint>
#include <vector>

#include "SimFamily.h"
#include "SimModel.h"

namespace tarnsim {

struct SimPreservedCache {
    std::vector<std::uint8_t> missingLds;

    template <class S, class F>
    static void fields(S& s, F&& f) {
        f("cachePinnedMissing", s.missingLds, kUnlessZero);
    }
};

// The preserved-cache map has one bit per target id.
constexpr unsigned kSimPreservedCacheIds = 64;

// Target ids with preserved cache, of configured logical drives and of
// missing ones, ascending.
std::vector<std::uint8_t> simPreservedCacheIds(const SimController& c);
// The logical drive leaves the configuration: its preserved cache stays,
// as a missing logical drive's.
void simKeepPreservedCache(SimController& c, const SimLogicalDrive& l);
// Every preserved cache is discarded.
void simDropPreservedCache(SimController& c);

}  // namespace tarnsim

#endif
