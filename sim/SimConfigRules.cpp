// Rules shared by the commands that build or extend a configuration
// (SimConfigRules.h).
#include "SimConfigRules.h"

#include <algorithm>
#include <cstring>

#include "SimRenderer.h"

namespace tarnsim {

_CV_CTRL_INFO simCtrlInfo(const SimController& c) {
    Bytes b = SimRenderer::ctrlInfo(c);
    _CV_CTRL_INFO i;
    // The record is zeroed first, so a rendering shorter than it leaves the remaining fields zero;
    // a longer one is cut at the record's size.
    std::memset(&i, 0, sizeof i);
    std::memcpy(&i, b.data(), std::min(b.size(), sizeof i));
    return i;
}

bool simLevelFits(const _CV_CTRL_INFO& info, std::uint8_t prl, unsigned spans, unsigned drives) {
    using I = _CV_CTRL_INFO;
    unsigned levelBit = 0, limits = 0, minimum = 0;
    bool even = false;
    switch (prl) {
        case kPrl0:
            if (spans > 1) return false;
            levelBit = I::raidLevel_0, limits = I::pdsRaid0, minimum = 1;
            break;
        case kPrl1:
            // Exactly two drives per span: 2 spans of 2 go on as a RAID 10 with a total of 4,
            // while wider mirrors must come in as kPrl1Many.
            if (drives != 2) return false;
            levelBit = spans > 1 ? I::raidLevel_10 : I::raidLevel_1, limits = spans > 1 ? I::pdsRaid10 : I::pdsRaid1;
            minimum = 2;
            break;
        case kPrl1Many:
            levelBit = spans > 1 ? I::raidLevel_10 : I::raidLevel_1, limits = spans > 1 ? I::pdsRaid10 : I::pdsRaid1;
            minimum = 4, even = true;
            break;
        case kPrl5:
            levelBit = spans > 1 ? I::raidLevel_50 : I::raidLevel_5, limits = spans > 1 ? I::pdsRaid50 : I::pdsRaid5;
            // A span must be wide enough for a plain RAID 5 even when the RAID 50 limits are
            // compared at the end: 2 spans of 2 drives fail on this minimum, whatever those limits
            // say about a total of 4.
            minimum = std::max<unsigned>(3, info.minPdRaidLevel(I::pdsRaid5));
            break;
        case kPrl6:
            levelBit = spans > 1 ? I::raidLevel_60 : I::raidLevel_6, limits = spans > 1 ? I::pdsRaid60 : I::pdsRaid6;
            minimum = std::max<unsigned>(3, info.minPdRaidLevel(I::pdsRaid6));
            break;
        default:
            return false;
    }
    if (!I::bit(info.raidLevels, levelBit)) return false;
    if (spans > 1 && !I::bit(info.adapterOperations, I::spanningAllowed)) return false;
    if (drives < minimum || (even && drives % 2 != 0)) return false;
    // A plain level's limits count its drives, a spanned level's all drives.
    const unsigned total = drives * spans;
    return total >= info.minPdRaidLevel(limits) && total <= info.maxPdRaidLevel(limits);
}

bool simMayMix(const _CV_CTRL_INFO& info, const SimDrive& a, const SimDrive& b) {
    using I = _CV_CTRL_INFO;
    // Different media settle the pair by this bit alone; the interface bits are not asked, even if
    // the interfaces differ too.
    if (a.isSsd() != b.isSsd()) return I::bit(info.pdMixSupport, I::allowMixSSDHDDInLD);
    if (a.isSata() == b.isSata()) return true;
    return I::bit(info.pdMixSupport, a.isSsd() ? I::allowSSDMixInLD : I::allowMixInLD);
}

bool simMayMixAll(const SimController& c, const _CV_CTRL_INFO& info, const std::vector<std::uint16_t>& drives) {
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const SimDrive* a = c.findDrive(drives[i]);
        if (!a) continue;
        // Comparing neighbours would not do. With only allowMixSSDHDDInLD set, a SATA hard disk, a
        // solid-state drive and a hard disk of another interface pass side by side, but the first
        // and third may not mix.
        for (std::size_t j = i + 1; j < drives.size(); ++j) {
            const SimDrive* b = c.findDrive(drives[j]);
            if (b && !simMayMix(info, *a, *b)) return false;
        }
    }
    return true;
}

bool simArrayHasData(const SimController& c, std::uint16_t arrayRef) {
    // One span on the array ties a logical drive to it, and state 0 is offline. An array that no
    // logical drive uses counts as having its data.
    for (const SimLogicalDrive& l : c.logicalDrives)
        for (const SimSpan& s : l.spans)
            if (s.arrayRef == arrayRef && c.ldState(l) == 0) return false;
    return true;
}

const SimArray* simArrayOfDrive(const SimController& c, std::uint16_t deviceId) {
    for (const SimArray& a : c.arrays)
        if (std::find(a.drives.begin(), a.drives.end(), deviceId) != a.drives.end()) return &a;
    return nullptr;
}

}  // namespace tarnsim
