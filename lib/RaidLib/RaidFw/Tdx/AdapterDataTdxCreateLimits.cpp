// AdapterDataTdx: what a new logical drive may be on this controller (RAID
// levels, drives per span, spans, strip sizes, policies) and the policies it
// gets by default, from the controller information, the manufacturing
// defaults and the OEM code.
#include <initializer_list>
#include <new>
#include <utility>

#include "AdapterDataTdx.h"
#include "ArrayList.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_MFC_DEFAULTS.h"

namespace {

// RAID-level codes of the creation rules.
enum : U8 {
    kLevel0 = 0,
    kLevel1 = 1,
    kLevel5 = 5,
    kLevel6 = 6,
    kLevel10 = 32,
    kLevel50 = 33,
    kLevel60 = 34,
    kLevel1ERlq0 = 35
};

// The OEM code whose RAID 6 needs at least four drives per span, and the
// codes whose logical drives keep the disks' write cache off by default.
constexpr int kOemRaid6FourDrives = 2;
constexpr int kOemDiskCacheOffA = 7;
constexpr int kOemDiskCacheOffB = 9;
constexpr U8 kRaid6MinDrivesForOem = 4;

// A new list of these codes for the caller, or -1.
int newList(ArrayList<U8>** out, std::initializer_list<U8> codes) {
    if (out == nullptr) {
        return -1;
    }
    ArrayList<U8>* list = new (std::nothrow) ArrayList<U8>(4);
    if (list == nullptr) {
        return -1;
    }
    for (U8 c : codes) {
        list->add(c);
    }
    *out = list;
    return 0;
}

// A creation default from a manufacturing default: the block's load status,
// or the code that `raw` maps to (-1 for a value the map does not list).
template <class Raw>
int defaultFrom(int loadStatus, U8* out, Raw raw, std::initializer_list<std::pair<U8, U8>> map) {
    if (loadStatus != 0) {
        return loadStatus;
    }
    if (out == nullptr) {
        return -1;
    }
    const U8 value = raw();
    for (const auto& m : map) {
        if (m.first == value) {
            *out = m.second;
            return 0;
        }
    }
    return -1;
}

}  // namespace

int AdapterDataTdx::getSupportedRaidLevels(ArrayList<U8>** levels) {
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (newList(levels, {}) != 0) {
        return -1;
    }
    const _CV_CTRL_INFO& info = *cvCtrlInfoPtr_;
    const bool spanning = _CV_CTRL_INFO::bit(info.adapterOperations, _CV_CTRL_INFO::spanningAllowed);
    const struct {
        unsigned bit;
        U8 plain;
        U8 spanned;
    } levelsByBit[] = {{_CV_CTRL_INFO::raidLevel_0, kLevel0, 0},
                       {_CV_CTRL_INFO::raidLevel_1, kLevel1, kLevel10},
                       {_CV_CTRL_INFO::raidLevel_5, kLevel5, kLevel50},
                       {_CV_CTRL_INFO::raidLevel_6, kLevel6, kLevel60}};
    for (const auto& l : levelsByBit) {
        if (_CV_CTRL_INFO::bit(info.raidLevels, l.bit)) {
            (*levels)->add(l.plain);
        }
    }
    for (const auto& l : levelsByBit) {
        if (l.spanned != 0 && spanning && _CV_CTRL_INFO::bit(info.raidLevels, l.bit)) {
            (*levels)->add(l.spanned);
        }
    }
    return 0;
}

bool AdapterDataTdx::isMultiSpanRaidLevel(U8 level) {
    return level == kLevel10 || level == kLevel50 || level == kLevel60;
}

int AdapterDataTdx::getMinSpanCount(U8* n, U8 level) {
    if (n == nullptr) {
        return -1;
    }
    *n = isMultiSpanRaidLevel(level) ? 2 : 1;
    return 0;
}

int AdapterDataTdx::getMaxSpanCount(U8* n, U8 level) {
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (n == nullptr) {
        return -1;
    }
    *n = isMultiSpanRaidLevel(level) ? cvCtrlInfoPtr_->maxSpans : 1;
    return 0;
}

int AdapterDataTdx::getMinPdPerSpan(U8* n, U8 level) {
    unsigned index = 0;
    bool halve = false;
    switch (level) {
        case kLevel0:
            index = _CV_CTRL_INFO::pdsRaid0;
            break;
        case kLevel1:
            index = _CV_CTRL_INFO::pdsRaid1;
            break;
        case kLevel5:
            index = _CV_CTRL_INFO::pdsRaid5;
            break;
        case kLevel6:
            index = _CV_CTRL_INFO::pdsRaid6;
            break;
        case kLevel10:
            index = _CV_CTRL_INFO::pdsRaid10, halve = true;
            break;
        case kLevel50:
            index = _CV_CTRL_INFO::pdsRaid50, halve = true;
            break;
        case kLevel60:
            index = _CV_CTRL_INFO::pdsRaid60, halve = true;
            break;
        case kLevel1ERlq0:
            index = _CV_CTRL_INFO::pdsRaid1E_RLQ0;
            break;
        default:
            return -1;
    }
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (n == nullptr) {
        return -1;
    }
    const U8 minimum = cvCtrlInfoPtr_->minPdRaidLevel(index);
    *n = halve ? static_cast<U8>(minimum / 2) : minimum;
    if (level != kLevel6 && level != kLevel60) {
        return 0;
    }
    int oem = 0;
    status = getOem(&oem);
    if (status != 0) {
        return status;
    }
    if (oem == kOemRaid6FourDrives) {
        *n = kRaid6MinDrivesForOem;
    }
    return 0;
}

int AdapterDataTdx::getMaxPdPerSpan(U8* n, U8 level) {
    if (level > kLevel1ERlq0) {
        return -1;
    }
    bool prl = false;
    int status = isPRL11Supported(&prl);
    if (status != 0) {
        return status;
    }
    if (n == nullptr) {
        return -1;
    }
    const _CV_CTRL_INFO& info = *cvCtrlInfoPtr_;
    const unsigned spans = info.maxSpans;
    unsigned maximum = 0;
    unsigned spanned = 0;  // a spanned level's maximum over all spans
    switch (level) {
        case kLevel0:
            maximum = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid0);
            break;
        case kLevel1:
            maximum = info.maxPdRaidLevel(prl ? _CV_CTRL_INFO::pdsRaid1E_RLQ0 : _CV_CTRL_INFO::pdsRaid1);
            break;
        case kLevel5:
            maximum = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid5);
            break;
        case kLevel6:
            maximum = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid6);
            break;
        case kLevel10:
            spanned = info.maxPdRaidLevel(prl ? _CV_CTRL_INFO::pdsRaid1E0_RLQ0 : _CV_CTRL_INFO::pdsRaid10);
            break;
        case kLevel50:
            spanned = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid50);
            break;
        case kLevel60:
            spanned = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid60);
            break;
        case kLevel1ERlq0:
            maximum = info.maxPdRaidLevel(_CV_CTRL_INFO::pdsRaid1E_RLQ0);
            break;
        default:
            return -1;
    }
    if (isMultiSpanRaidLevel(level)) {
        // A controller that reports no span count offers no spanned level.
        if (spans == 0) {
            return -1;
        }
        maximum = spanned / spans;
    }
    *n = static_cast<U8>(maximum);
    return 0;
}

int AdapterDataTdx::getValidStrpSzLst(ArrayList<U8>** sizes) {
    int status = getCtlrInfo();
    if (status != 0) {
        return status;
    }
    if (newList(sizes, {}) != 0) {
        return -1;
    }
    for (unsigned code = cvCtrlInfoPtr_->stripeSizeOptionsMin; code <= cvCtrlInfoPtr_->stripeSizeOptionsMax; ++code) {
        (*sizes)->add(static_cast<U8>(code));
    }
    return 0;
}

int AdapterDataTdx::getValidWrPolicyLst(ArrayList<U8>** out) { return newList(out, {1, 0}); }

int AdapterDataTdx::getValidRdPolicyLst(ArrayList<U8>** out) { return newList(out, {2, 0, 1}); }

int AdapterDataTdx::getValidCachePolicy(ArrayList<U8>** out) { return newList(out, {1, 0}); }

int AdapterDataTdx::getDefaultWrPolicy(U8* out) {
    return defaultFrom(getMFCdata(), out, [this] { return cvMFCDefPtr_->writeBack; }, {{0, 1}, {1, 0}, {2, 2}});
}

int AdapterDataTdx::getDefaultRdPolicy(U8* out) {
    const int status =
        defaultFrom(getMFCdata(), out, [this] { return cvMFCDefPtr_->readAhead; }, {{0, 2}, {1, 0}, {2, 1}});
    if (status == -1 && out != nullptr && cvMFCDefPtr_ != nullptr) {
        // An unknown read-ahead default is handed on as it is.
        *out = cvMFCDefPtr_->readAhead;
    }
    return status;
}

int AdapterDataTdx::getDefaultCachePolicy(U8* out) {
    const int status = getMFCdata();
    if (status != 0) {
        return status;
    }
    if (out == nullptr) {
        return -1;
    }
    *out = cvMFCDefPtr_->cachedIo == 1 ? 0 : 1;
    return 0;
}

int AdapterDataTdx::getDefaultWriteCacheBadBBU(U8* out) {
    return defaultFrom(getMFCdata(), out, [this] { return cvMFCDefPtr_->cacheWhenBBUBad; }, {{0, 0}, {1, 1}});
}

int AdapterDataTdx::getDefaultDiskCachePolicy(U8* out) {
    int oem = 0;
    int status = getOem(&oem);
    if (status != 0) {
        return status;
    }
    if (out == nullptr) {
        return -1;
    }
    *out = (oem == kOemDiskCacheOffA || oem == kOemDiskCacheOffB) ? 2 : 0;
    return 0;
}
