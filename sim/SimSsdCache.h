// The SSD cache of a controller with the SSD-cache feature
// (`features.sscSupported`): how large it may grow, whether it may cache
// writes, and whether RAID 5 may hold it (SimSsdCacheCommands.cpp). Its
// size now is that of its SSD-cache logical drives; what it serves is the
// controller's association list (`cachedLds`, SimLogicalDriveCommands.cpp).
//
// State file: `ssdCache` of each controller, written when it differs from
// the built-in one: `maxSize` (GiB the cache may hold; 512), `writeBack`
// (write back and RAID 1 offered for its logical drives; false), `raid5`
// (RAID 5 offered besides, with write back; false).
#ifndef SIMSSDCACHE_H
#define SIMSSDCACHE_H

#include <cstdint>

#include "SimFamily.h"

namespace tarnsim {

struct SimController;
struct SimLogicalDrive;

struct SimSsdCache {
    std::uint16_t maxSize = 512;
    bool writeBack = false;
    bool raid5 = false;

    template <class S, class F>
    static void fields(S& s, F&& f) {
        f("maxSize", s.maxSize);
        f("writeBack", s.writeBack);
        f("raid5", s.raid5);
    }
};

// The cache's size in GiB (rounded up) over its logical drives.
std::uint64_t simSsdCacheGib(const SimController& c);

// Whether the controller takes `l`, a new SSD-cache logical drive of the
// configuration `next` (which does not hold it yet): 0, or the status that
// refuses it: no SSD cache on the controller (3), a member that is no
// solid-state drive (38), a RAID level the cache is not offered on (30),
// more than one span (3), or a cache larger than its maximum (107).
std::uint32_t simCheckCacheLd(const SimController& next, const SimLogicalDrive& l);

}  // namespace tarnsim

#endif
