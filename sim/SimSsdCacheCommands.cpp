// The SSD cache's figures in the controller information and the checks of a
// new SSD-cache logical drive (SimSsdCache.h).
#include "SimSsdCache.h"

#include <algorithm>

#include "SimDcmdTable.h"
#include "SimRenderer.h"
#include "SimStateSection.h"
#include "_CV_CTRL_INFO.h"

namespace tarnsim {

namespace {

constexpr std::uint64_t kBlocksPerGib = std::uint64_t{1} << 21;
constexpr std::uint8_t kPrl0 = 0;
constexpr std::uint8_t kPrl1 = 1;
constexpr std::uint8_t kPrl5 = 5;

std::uint64_t gibOf(std::uint64_t blocks) { return (blocks + kBlocksPerGib - 1) / kBlocksPerGib; }

// A controller with the SSD-cache feature reports the cache it can hold,
// the cache its SSD-cache logical drives make, what it offers them, and
// that the host chooses the logical drives the cache serves.
void ssdCacheInfo(const SimController& c, _CV_CTRL_INFO& i) {
    if (c.sscSupported == 0) return;
    const SimSsdCache& s = c.family<SimSsdCache>();
    i.maxConfigurableSSCSize = s.maxSize;
    i.currentSSCsize = static_cast<std::uint16_t>(std::min<std::uint64_t>(simSsdCacheGib(c), 0xFFFF));
    i.ldOperations |= 1u << _CV_CTRL_INFO::supportSSCAssociation;
    if (s.writeBack) i.ldOperations |= 1u << _CV_CTRL_INFO::supportSSCWriteBack;
    if (s.writeBack && s.raid5) i.raidLevels |= 1u << _CV_CTRL_INFO::SSCraidLevel_5;
}

const SimRenderer::CtrlInfoPart kInfo{"ssdCache", &ssdCacheInfo};
const SimFieldsSection<SimSsdCache> kSection{"ssdCache", SimFieldsSection<SimSsdCache>::kWhenChanged};

}  // namespace

std::uint64_t simSsdCacheGib(const SimController& c) {
    std::uint64_t blocks = 0;
    for (const SimLogicalDrive& l : c.logicalDrives)
        if (l.sscd) blocks += c.ldSize(l);
    return gibOf(blocks);
}

std::uint32_t simCheckCacheLd(const SimController& next, const SimLogicalDrive& l) {
    if (next.sscSupported == 0) return TDX_STAT_INVALID_PARAMETER;
    const SimSsdCache& s = next.family<SimSsdCache>();
    if (l.spans.size() != 1) return TDX_STAT_INVALID_PARAMETER;
    const SimArray* a = next.findArray(l.spans[0].arrayRef);
    if (a == nullptr) return TDX_STAT_INVALID_PARAMETER;
    for (std::uint16_t id : a->drives) {
        const SimDrive* d = next.findDrive(id);
        if (d == nullptr || !d->isSsd()) return TDX_STAT_PD_TYPE_WRONG;
    }
    const bool offered =
        l.raidLevel == kPrl0 || (s.writeBack && (l.raidLevel == kPrl1 || (l.raidLevel == kPrl5 && s.raid5)));
    if (!offered) return TDX_STAT_LD_WRONG_RAID_LEVEL;
    std::uint64_t blocks = next.ldSize(l);
    for (const SimLogicalDrive& other : next.logicalDrives)
        if (other.sscd) blocks += next.ldSize(other);
    if (gibOf(blocks) > s.maxSize) return TDX_STAT_SSC_MEMORY_NOT_AVAILABLE;
    return TDX_STAT_OK;
}

}  // namespace tarnsim
