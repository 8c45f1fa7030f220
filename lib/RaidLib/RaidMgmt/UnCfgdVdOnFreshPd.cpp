/*
 * Plans a logical drive on unconfigured physical drives. getConfigurablePdList comes first: it
 * builds the drive list from which the level, span width and drive filter methods work. The caller
 * then sets the level and the drives per span and fills the span lists reached through
 * getPdListList, asking isPdValidToAddToTheList about each drive. validatePdLst checks the
 * finished spans, and both size methods run it before they compute anything. configValidtoCommit
 * compares the planned size with what those methods return.
 */
#include "UnCfgdVdOnFreshPd.h"
#include "Adapter.h"
#include "DisksetLogic.h"
#include "PhysicalDevice.h"
#include "RaidGeometry.h"
#include "RaidManager.h"

#include <algorithm>

namespace {

// Drives that report an interface other than these two are left out of the SAS and SATA lists and
// of the level counts, and iPvCheckCountFilter refuses them as candidates.
const U8 PD_INTF_SAS = 2;
const U8 PD_INTF_SATA = 3;

unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

// RAID 1 and 10 mirror drive pairs: their spans hold even drive counts.
bool needsDrivePairs(U8 level) { return level == 1 || level == 32; }

// The smallest size over a list's elements; -1 for a null list or element,
// the size reader's failure status when it fails.
template <class T, class SizeOf>
int smallestOf(ArrayList<T>* list, SizeOf sizeOf, U64* minSize) {
    if (list == nullptr) return -1;
    // An empty list succeeds with a size of 0. The i == 0 test below takes the first element as
    // the starting minimum, so this 0 does not win over real sizes.
    U64 minimum = 0;
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        T item = list->get(idx(i));
        if (item == nullptr) return -1;
        U64 size = 0;
        int rc = sizeOf(item, &size);
        if (rc != 0) return rc;
        if (i == 0 || size < minimum) minimum = size;
    }
    if (minSize != nullptr) *minSize = minimum;
    return 0;
}

}  // namespace

UnCfgdVdOnFreshPd* UnCfgdVdOnFreshPd::create(Controller* controller) {
    Defaults d{};
    if (!readDefaults(controller, &d)) return nullptr;
    return new UnCfgdVdOnFreshPd(controller, d.strpSz, d.cachePolicy, d.wrPolicy, d.rdPolicy, d.badBBU);
}

UnCfgdVdOnFreshPd::UnCfgdVdOnFreshPd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy,
                                     U8 badBBU)
    : UnConfiguredVd(controller, strpSz, cachePolicy, wrPolicy, rdPolicy, badBBU),
      pdPerSpan_(0),
      pdListListPtr_(nullptr),
      configurablePdListPtr_(nullptr) {}

// The span lists belong to the caller and are left alone; only the list built by
// getConfigurablePdList is released.
UnCfgdVdOnFreshPd::~UnCfgdVdOnFreshPd() {
    delete configurablePdListPtr_;
    configurablePdListPtr_ = nullptr;
}

// Each call that gets the unconfigured drives replaces the stored list, so a pointer returned by
// an earlier call is no longer valid afterwards. If the manager cannot supply the drives, the old
// list stays as it was.
int UnCfgdVdOnFreshPd::getConfigurablePdList(PdList** out) {
    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    if (rm == nullptr) return -1;
    PdList* uncfg = nullptr;
    int rc = rm->getUncfgPdList(&uncfg);
    if (rc != 0) return rc;
    delete configurablePdListPtr_;
    configurablePdListPtr_ = new PdList(4);
    if (configurablePdListPtr_ == nullptr) return -1;
    for (unsigned int i = 0; uncfg != nullptr && i < uncfg->getCount(); ++i) {
        PhysicalDevice* pd = uncfg->get(idx(i));
        if (pd == nullptr) {
            delete configurablePdListPtr_;
            configurablePdListPtr_ = nullptr;
            return -1;
        }
        bool configurable = false;
        // A drive whose configurable state cannot be read is skipped, whereas a null entry above
        // abandons the whole list.
        if (pd->isConfigurable(&configurable) == 0 && configurable) configurablePdListPtr_->add(pd);
    }
    // An empty result is dropped and reported as -1, so a stored list holds at least one drive
    // once this method has succeeded.
    if (configurablePdListPtr_->getCount() == 0) {
        delete configurablePdListPtr_;
        configurablePdListPtr_ = nullptr;
        return -1;
    }
    if (out != nullptr) *out = configurablePdListPtr_;
    return 0;
}

// When no drive matches, the result is still 0 but out is not written. Callers should therefore
// start with a null pointer and test it. The same happens when getConfigurablePdList has not been
// run yet.
static int pdListOfInterface(PdList* configurable, U8 wanted, PdList** out) {
    PdList* list = new PdList(4);
    if (list == nullptr) return -1;
    for (unsigned int i = 0; configurable != nullptr && i < configurable->getCount(); ++i) {
        PhysicalDevice* pd = configurable->get(idx(i));
        U8 intf = 0;
        if (pd != nullptr && pd->getDeviceInterface(&intf) == 0 && intf == wanted) list->add(pd);
    }
    if (list->getCount() == 0) {
        delete list;
        return 0;
    }
    if (out != nullptr)
        *out = list;
    else
        delete list;
    return 0;
}

int UnCfgdVdOnFreshPd::getSasPdList(PdList** out) {
    return pdListOfInterface(configurablePdListPtr_, PD_INTF_SAS, out);
}

int UnCfgdVdOnFreshPd::getSataPdList(PdList** out) {
    return pdListOfInterface(configurablePdListPtr_, PD_INTF_SATA, out);
}

// Offers the levels for which enough drives could go into one logical drive. The drives are
// counted by interface and media, the count is cut down to what the mixing rules allow together,
// and each supported level is compared with it.
int UnCfgdVdOnFreshPd::getConfigurableRaidLevelList(RaidLevelList** out) {
    if (configurablePdListPtr_ == nullptr) return -1;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    int rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0) return rc;

    U16 sataHdd = 0, sataSsd = 0, sasHdd = 0, sasSsd = 0;
    for (unsigned int i = 0; i < configurablePdListPtr_->getCount(); ++i) {
        PhysicalDevice* pd = configurablePdListPtr_->get(idx(i));
        U8 intf = 0;
        U8 media = 0;
        if (pd == nullptr || pd->getDeviceInterface(&intf) != 0 || pd->getPhyDeviceType(&media) != 0) continue;
        if (intf == PD_INTF_SATA)
            (media == 0 ? sataHdd : sataSsd)++;
        else if (intf == PD_INTF_SAS)
            (media == 0 ? sasHdd : sasSsd)++;
    }
    U16 total = sataHdd + sataSsd + sasHdd + sasSsd;
    U16 ssd = sataSsd + sasSsd;
    U16 hdd = sataHdd + sasHdd;
    DisksetLogic* logic = rm->getDisksetLogic();
    auto less = [](U16 a, U16 b) { return a < b ? a : b; };
    auto sub = [](U16 a, U16 b) { return static_cast<U16>(a > b ? a - b : 0); };
    // Where two kinds may not be mixed, the smaller group is taken off the total. Take 4 SAS and 3
    // SATA hard disks with 2 SAS SSDs and no mixing allowed: 9 drops by 3 to 6 for the hard disks,
    // then by 2 to 4 for the media. The media step must come last, because it needs ssd and hdd
    // already reduced to one interface.
    if (!logic->isAllowSSDMixInLD()) {
        total = sub(total, less(sasSsd, sataSsd));
        ssd = std::max(sasSsd, sataSsd);
    }
    if (!logic->isAllowHDDMixInLD()) {
        total = sub(total, less(sasHdd, sataHdd));
        hdd = std::max(sasHdd, sataHdd);
    }
    if (!logic->isAllowMixSSDHDDInLD()) total = sub(total, less(ssd, hdd));

    RaidLevelList* supported = nullptr;
    if (adapter->getSupportedRaidLevels(&supported) != 0 || supported == nullptr) return -1;
    RaidLevelList* result = new RaidLevelList(4);
    if (result == nullptr) {
        delete supported;
        return -1;
    }
    for (unsigned int i = 0; i < supported->getCount(); ++i) {
        U8 level = supported->get(idx(i));
        U8 minSpans = 0;
        U8 minPds = 0;
        // A level whose limits cannot be read is left out, and the others are still offered.
        if (adapter->getMinSpanCount(&minSpans, level) != 0 || adapter->getMinPdPerSpan(&minPds, level) != 0) continue;
        // The smallest layout is the minimum spans times the minimum drives per span, so 2 spans
        // of 3 drives need 6 drives.
        U16 needed = static_cast<U16>(minSpans) * static_cast<U16>(minPds);
        if (total >= needed) result->add(level);
    }
    delete supported;
    if (result->getCount() == 0) {
        delete result;
        return -1;
    }
    if (out != nullptr)
        *out = result;
    else
        delete result;
    return 0;
}

// Divides the configurable drives evenly over the minimum number of spans for the chosen level. A
// count of 0 with a successful return means there are too few drives for that level.
int UnCfgdVdOnFreshPd::getMaxPossiblePdPerSpan(U8* count) {
    if (configurablePdListPtr_ == nullptr || raidLevel_ == RAID_LEVEL_UNSET) return -1;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    int rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0) return rc;
    U8 minSpans = 0, maxPds = 0, minPds = 0;
    if ((rc = adapter->getMinSpanCount(&minSpans, raidLevel_)) != 0) return rc;
    if ((rc = adapter->getMaxPdPerSpan(&maxPds, raidLevel_)) != 0) return rc;
    if ((rc = adapter->getMinPdPerSpan(&minPds, raidLevel_)) != 0) return rc;
    if (minSpans == 0) return -1;
    unsigned int n = configurablePdListPtr_->getCount() / minSpans;
    // With 15 drives and 2 spans the division gives 7, which becomes 6 for a mirrored level.
    // Rounding before the minimum test means an odd drive cannot help to reach the minimum.
    if (needsDrivePairs(raidLevel_)) n &= ~1u;
    if (n < minPds)
        n = 0;
    else if (n > maxPds)
        n = maxPds;
    // The value is 0 or at most maxPds, itself a U8, so the cast loses nothing.
    if (count != nullptr) *count = static_cast<U8>(n);
    return 0;
}

bool UnCfgdVdOnFreshPd::isPdValid(PhysicalDevice* pd) {
    if (configurablePdListPtr_ == nullptr || pd == nullptr) return false;
    return iPvCheckCountFilter(pd);
}

// Tells whether the configurable drives that can be combined with this one are enough for the
// smallest layout of the chosen level. The list is not searched for the drive itself; if it is
// there, it is counted like the rest.
bool UnCfgdVdOnFreshPd::iPvCheckCountFilter(PhysicalDevice* pd) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (pd == nullptr || configurablePdListPtr_ == nullptr || getManagerAndAdapter(&rm, &adapter) != 0) return false;
    U8 intf = 0;
    U8 media = 0;
    if (pd->getDeviceInterface(&intf) != 0 || pd->getPhyDeviceType(&media) != 0) return false;
    if (intf != PD_INTF_SAS && intf != PD_INTF_SATA) return false;
    int candidate = DisksetLogic::driveKind(intf, media);
    DisksetLogic* logic = rm->getDisksetLogic();

    U16 kinds[4] = {0, 0, 0, 0};
    U16 compatible = 0;
    for (unsigned int i = 0; i < configurablePdListPtr_->getCount(); ++i) {
        PhysicalDevice* other = configurablePdListPtr_->get(idx(i));
        U8 oIntf = 0;
        U8 oMedia = 0;
        if (other == nullptr || other->getDeviceInterface(&oIntf) != 0 || other->getPhyDeviceType(&oMedia) != 0)
            continue;
        int kind = DisksetLogic::driveKind(oIntf, oMedia);
        kinds[kind]++;
        if (logic->isValidDiskCombination(candidate, kind)) compatible++;
    }
    // The loop above tests each drive against the candidate alone, so it can count two kinds that
    // may not be mixed with each other. For a rotating candidate, kinds 2 and 3 may both have been
    // counted; with 3 of one and 2 of the other, the smaller 2 is taken off.
    if (logic->isAllowMixSSDHDDInLD()) {
        bool rotating = candidate < 2;
        U16 cut = 0;
        if (rotating && !logic->isAllowSSDMixInLD() && logic->isAllowHDDMixInLD())
            cut = std::min(kinds[2], kinds[3]);
        else if (!rotating && !logic->isAllowHDDMixInLD() && logic->isAllowSSDMixInLD())
            cut = std::min(kinds[0], kinds[1]);
        compatible = compatible > cut ? static_cast<U16>(compatible - cut) : 0;
    }
    U8 minSpans = 0;
    U8 minPds = 0;
    if (adapter->getMinSpanCount(&minSpans, raidLevel_) != 0 || adapter->getMinPdPerSpan(&minPds, raidLevel_) != 0)
        return false;
    return compatible >= static_cast<U16>(minSpans) * static_cast<U16>(minPds);
}

bool UnCfgdVdOnFreshPd::iPvTaTlCheckMixInFilter(PhysicalDevice* pd1, PhysicalDevice* pd2) {
    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    if (rm == nullptr) return false;
    return rm->IsValidPDPair(pd1, pd2);
}

// Any drive may open the first span. Later drives are checked against the last span list only,
// first for compatibility and then for room.
bool UnCfgdVdOnFreshPd::isPdValidToAddToTheList(PhysicalDevice* pd) {
    if (configurablePdListPtr_ == nullptr || pd == nullptr || raidLevel_ == RAID_LEVEL_UNSET) return false;
    if (pdListListPtr_ == nullptr || pdListListPtr_->getCount() == 0) return true;
    RaidManager* rm = RaidManager::getInstance(controllerPtr_);
    if (rm == nullptr) return false;
    PdList* last = pdListListPtr_->get(idx(pdListListPtr_->getCount() - 1u));
    if (!rm->isPDCompatibleWithPDlist(pd, last)) return false;
    return iPvTaTlCheckPdPerSpanMaxSpanCountFilter(pd);
}

// True means there is room either in the last span or for another span, without saying which. With
// 4 drives per span and at most 8 spans, a full last span still passes while fewer than 8 spans
// exist.
bool UnCfgdVdOnFreshPd::iPvTaTlCheckPdPerSpanMaxSpanCountFilter(PhysicalDevice*) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0 || pdListListPtr_ == nullptr || pdListListPtr_->getCount() == 0)
        return false;
    U8 maxPds = 0;
    // Spanned levels use the chosen width as the limit, not the adapter's maximum, since
    // validatePdLst refuses spans of any other size.
    if (isSpannedLevel(raidLevel_))
        maxPds = pdPerSpan_;
    else if (adapter->getMaxPdPerSpan(&maxPds, raidLevel_) != 0)
        return false;
    U8 maxSpans = 0;
    if (adapter->getMaxSpanCount(&maxSpans, raidLevel_) != 0) return false;
    PdList* last = pdListListPtr_->get(idx(pdListListPtr_->getCount() - 1u));
    unsigned int lastCount = last != nullptr ? last->getCount() : 0;
    return lastCount < maxPds || pdListListPtr_->getCount() < maxSpans;
}

// Zero stands for a width that has not been chosen and is reported as -1.
int UnCfgdVdOnFreshPd::getPdPerSpan(U8* count) {
    if (pdPerSpan_ == 0) return -1;
    if (count != nullptr) *count = pdPerSpan_;
    return 0;
}

// Call this after setRaidLevel, because the rounding looks at the level stored at that moment. For
// level 1 or 32 a count of 5 is stored as 4, and a count of 1 becomes 0, which reads as not
// chosen.
int UnCfgdVdOnFreshPd::setPdPerSpan(U8 count) {
    pdPerSpan_ = count;
    if (needsDrivePairs(raidLevel_)) pdPerSpan_ = static_cast<U8>(pdPerSpan_ & ~1u);
    return 0;
}

// There are three outcomes: 0 with valid true for a usable layout, 0 with valid false for a
// spanned level without a chosen width, and an error status otherwise. Callers have to look at
// both the status and the flag.
int UnCfgdVdOnFreshPd::validatePdLst(bool* valid) {
    if (valid != nullptr) *valid = false;
    if (pdListListPtr_ == nullptr || raidLevel_ == RAID_LEVEL_UNSET) return -1;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    int rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0) return rc;
    bool spanned = isSpannedLevel(raidLevel_);
    if (spanned && pdPerSpan_ == 0) return 0;
    U8 minPds = 0, maxPds = 0, maxSpans = 0, minSpans = 0;
    if ((rc = adapter->getMinPdPerSpan(&minPds, raidLevel_)) != 0) return rc;
    if ((rc = adapter->getMaxPdPerSpan(&maxPds, raidLevel_)) != 0) return rc;
    if ((rc = adapter->getMaxSpanCount(&maxSpans, raidLevel_)) != 0) return rc;
    if ((rc = adapter->getMinSpanCount(&minSpans, raidLevel_)) != 0) return rc;
    unsigned int spans = pdListListPtr_->getCount();
    // At least one span, whatever the adapter reports as its minimum.
    if (spans == 0 || spans < minSpans || spans > maxSpans) return -1;
    for (unsigned int i = 0; i < spans; ++i) {
        PdList* span = pdListListPtr_->get(idx(i));
        if (span == nullptr) return -1;
        unsigned int m = span->getCount();
        if (needsDrivePairs(raidLevel_) && (m % 2) != 0) return -1;
        if (spanned && m != pdPerSpan_) return -1;
        // A span needs at least one drive, whatever the adapter reports.
        if (m == 0 || m < minPds || m > maxPds) return -1;
    }
    if (valid != nullptr) *valid = true;
    return 0;
}

int UnCfgdVdOnFreshPd::getMinPdSzIntheLst(PdList* list, U64* minSize) {
    return smallestOf(
        list, [](PhysicalDevice* pd, U64* size) { return pd->getCoercedSize(size); }, minSize);
}

// An empty inner list counts as size 0 and pulls the whole minimum to 0. getAvailableVdSize avoids
// this by running validatePdLst first, which refuses empty spans.
int UnCfgdVdOnFreshPd::getMinPdSzInAllLsts(PdListList* lists, U64* minSize) {
    return smallestOf(
        lists, [this](PdList* list, U64* size) { return getMinPdSzIntheLst(list, size); }, minSize);
}

int UnCfgdVdOnFreshPd::getAvailableVdSize(U64* size) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    int rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0) return rc;
    bool valid = false;
    rc = validatePdLst(&valid);
    // An unfinished layout returns 0 here without writing size. checkPlannedSize copes because its
    // callers start from 0, and a planned size above 0 is then refused as too large.
    if (rc != 0 || !valid) return rc;
    U64 overall = 0;
    rc = getMinPdSzInAllLsts(pdListListPtr_, &overall);
    if (rc != 0) return rc;
    bool srl03 = true;
    rc = adapter->isSRL03Supported(&srl03);
    if (rc != 0) return rc;
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0) return -1;
    U64 total = 0;
    for (unsigned int i = 0; i < pdListListPtr_->getCount(); ++i) {
        PdList* span = pdListListPtr_->get(idx(i));
        if (span == nullptr) return -1;
        U64 perDrive = 0;
        rc = getMinPdSzIntheLst(span, &perDrive);
        if (rc != 0) return rc;
        // With SRL03 support each span is sized by its own smallest drive; without it the smallest
        // drive of all spans sets the size everywhere. If the smallest drives of two spans have
        // 1000 and 800 blocks, the spans use 1000 and 800 in the first case and 800 each in the
        // second, before strip alignment.
        if (!srl03) perDrive = overall;
        perDrive &= mask;
        // 1E mirrors every block once, as RAID 1 does.
        U8 prl = 1;
        if (raidLevel_ != 35 && primaryLevel(raidLevel_, &prl) != 0) return -1;
        U64 spanSize = 0;
        if (RaidGeometry::dataBlocks(prl, span->getCount(), perDrive, &spanSize) != 0) return -1;
        if (__builtin_add_overflow(total, spanSize, &total)) return -1;
    }
    if (size != nullptr) *size = total;
    return 0;
}

int UnCfgdVdOnFreshPd::getValidVdSizeForGvnSize(U64* size, U64 given) {
    if (raidLevel_ == RAID_LEVEL_UNSET) return -1;
    if (given < MIN_VD_SIZE) given = MIN_VD_SIZE;
    bool valid = false;
    int rc = validatePdLst(&valid);
    if (rc != 0 || !valid) return rc;
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0) return -1;
    // validatePdLst has already refused zero spans, and for spanned levels it has made sure that
    // every span has the same drive count, so the first span can stand for the others.
    U64 s = pdListListPtr_->getCount();
    PdList* first = pdListListPtr_->get(0);
    if (s == 0 || first == nullptr) return -1;
    U64 span = 0;
    // The request is split evenly and the remainder dropped: 500001 blocks over 2 spans ask for
    // 250000 each, which alignedShare then fits to whole strips.
    if (alignedShare(first->getCount(), given / s, mask, &span) != 0) return -1;
    U64 total = 0;
    if (__builtin_mul_overflow(s, span, &total)) return -1;
    if (size != nullptr) *size = total;
    return 0;
}

int UnCfgdVdOnFreshPd::configValidtoCommit(bool* valid) {
    if (valid != nullptr) *valid = false;
    U64 available = 0;
    bool slicing = false;
    int rc = checkPlannedSize(&available, &slicing);
    if (rc != 0) return rc;
    // Without slicing a spanned logical drive takes all the space.
    if (!isSpannedLevel(raidLevel_) || slicing || vdSizeToConfigure_ == available) {
        if (valid != nullptr) *valid = true;
        return 0;
    }
    return -1;
}
