/*
 * Holds the settings of a logical drive that is still being planned and the size checks shared by
 * both kinds of request. Policies start from the adapter's defaults, read by readDefaults before
 * the object is built, and the setters then change them. The subclasses supply getAvailableVdSize
 * and getValidVdSizeForGvnSize; getValidVdSizeForUsrGvnSize and checkPlannedSize call them, so
 * level, strip size and planned size must be set before a check. Adapter access goes through
 * managerAndAdapterOf.
 */
#include "UnConfiguredVd.h"
#include "Adapter.h"
#include "RaidGeometry.h"
#include "RaidManager.h"

#include <cstring>

UnConfiguredVd::UnConfiguredVd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy, U8 badBBU)
    : controllerPtr_(controller),
      vdSizeToConfigure_(0),
      raidLevel_(RAID_LEVEL_UNSET),
      strpSz_(strpSz),
      vdPIPolicy_(0),
      cachePolicy_(cachePolicy),
      rdPolicy_(rdPolicy),
      wrPolicy_(wrPolicy),
      badBBU_(badBBU),
      dcPolicy_(0),
      vdIdPtr_(nullptr),
      encryptionType_(0),
      powerSavingPolicy_(0),
      isSSCD_(0) {
    // Zeroing the buffer makes getName return an empty string until a name is set.
    std::memset(vdName_, 0, sizeof vdName_);
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    // Without a reachable adapter the object is still built, and the disk cache policy stays 0.
    if (getManagerAndAdapter(&rm, &adapter) == 0) {
        U8 policy = 0;
        if (adapter->getDefaultDiskCachePolicy(&policy) == 0) dcPolicy_ = policy;
    }
}

UnConfiguredVd::~UnConfiguredVd() {}

// One failed read rejects the whole set. Fields read before the failure may already be filled in,
// so out is meaningful only after a return of true.
bool UnConfiguredVd::readDefaults(Controller* controller, Defaults* out) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (managerAndAdapterOf(controller, &rm, &adapter) != 0) return false;
    bool slicing = false;
    bool srl03 = false;
    if (adapter->getDefaultStrpSz(&out->strpSz) != 0 || adapter->getDefaultCachePolicy(&out->cachePolicy) != 0 ||
        adapter->getDefaultRdPolicy(&out->rdPolicy) != 0 || adapter->getDefaultWrPolicy(&out->wrPolicy) != 0 ||
        adapter->getDefaultWriteCacheBadBBU(&out->badBBU) != 0 ||
        adapter->isSlicingSupportedWithSpanning(&slicing) != 0 || adapter->isSRL03Supported(&srl03) != 0)
        return false;
    // An adapter that reports both slicing with spanning and SRL03 is refused, which makes the
    // create functions return null.
    return !(slicing && srl03);
}

int UnConfiguredVd::getManagerAndAdapter(RaidManager** rm, Adapter** adapter) {
    return managerAndAdapterOf(controllerPtr_, rm, adapter);
}

// Takes the controller as an argument because readDefaults needs it before an object exists. Both
// outputs are written only on success.
int UnConfiguredVd::managerAndAdapterOf(Controller* controller, RaidManager** rm, Adapter** adapter) {
    RaidManager* manager = RaidManager::getInstance(controller);
    if (manager == nullptr) return -1;
    Adapter* adp = nullptr;
    int rc = manager->getAdapter(&adp);
    if (rc != 0) return rc;
    if (adp == nullptr) return -1;
    *rm = manager;
    *adapter = adp;
    return 0;
}

// Hands out the internal buffer, not a copy, so the pointer is good only while the request exists.
int UnConfiguredVd::getName(char** name) {
    if (name != nullptr) *name = vdName_;
    return 0;
}

// The generated getters accept a null out and still return 0.
#define RAID_UCV_GETTER(fn, field, type)  \
    int UnConfiguredVd::fn(type* out) {   \
        if (out != nullptr) *out = field; \
        return 0;                         \
    }

RAID_UCV_GETTER(getRaidLevel, raidLevel_, U8)
RAID_UCV_GETTER(getStrpSz, strpSz_, U8)
RAID_UCV_GETTER(getEncryptionType, encryptionType_, U8)
RAID_UCV_GETTER(getCachePolicy, cachePolicy_, U8)
RAID_UCV_GETTER(getRdPolicy, rdPolicy_, U8)
RAID_UCV_GETTER(getWrPolicy, wrPolicy_, U8)
RAID_UCV_GETTER(getWriteCacheBadBBU, badBBU_, U8)
RAID_UCV_GETTER(getDcPolicy, dcPolicy_, U8)
RAID_UCV_GETTER(getSSCD, isSSCD_, U8)
RAID_UCV_GETTER(getPowerSavingPolicy, powerSavingPolicy_, U8)
RAID_UCV_GETTER(getPIInFreshVd, vdPIPolicy_, U8)
RAID_UCV_GETTER(getSize, vdSizeToConfigure_, U64)
RAID_UCV_GETTER(getVdId, vdIdPtr_, VdId*)

#undef RAID_UCV_GETTER

#define RAID_UCV_SETTER(fn, field, type) \
    int UnConfiguredVd::fn(type value) { \
        field = value;                   \
        return 0;                        \
    }

RAID_UCV_SETTER(setStrpSz, strpSz_, U8)
RAID_UCV_SETTER(setEncryptionType, encryptionType_, U8)
RAID_UCV_SETTER(setCachePolicy, cachePolicy_, U8)
RAID_UCV_SETTER(setRdPolicy, rdPolicy_, U8)
RAID_UCV_SETTER(setWrPolicy, wrPolicy_, U8)
RAID_UCV_SETTER(setDcPolicy, dcPolicy_, U8)
RAID_UCV_SETTER(setWriteCacheBadBBU, badBBU_, U8)
RAID_UCV_SETTER(setSSCD, isSSCD_, U8)
RAID_UCV_SETTER(setPowerSavingPolicy, powerSavingPolicy_, U8)
RAID_UCV_SETTER(setPIInFreshVd, vdPIPolicy_, U8)
RAID_UCV_SETTER(setSize, vdSizeToConfigure_, U64)

#undef RAID_UCV_SETTER

int UnConfiguredVd::setRaidLevel(U8 level) {
    raidLevel_ = level;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    // The level stays stored even when the adapter cannot be reached. The policy change below
    // overwrites an earlier setWrPolicy, while a later one replaces it again.
    if (getManagerAndAdapter(&rm, &adapter) == 0) {
        int oem = 0;
        // The Harbel edition creates logical drives write-through.
        if (adapter->getOem(&oem) == 0 && oem == 2) wrPolicy_ = 0;
    }
    return 0;
}

// The limit leaves one byte for the terminator, which keeps the strcpy within the buffer. A
// refused name leaves the current one unchanged.
int UnConfiguredVd::setName(const char* name) {
    if (name == nullptr || std::strlen(name) > sizeof vdName_ - 1) return -1;
    std::strcpy(vdName_, name);
    return 0;
}

// Only the pointer is stored and the destructor does not free it, so the caller keeps the VdId
// alive.
int UnConfiguredVd::setVdId(VdId* id) {
    if (id == nullptr) return -1;
    vdIdPtr_ = id;
    return 0;
}

// The strip code is the number of low bits to clear: code 7 keeps multiples of 128 blocks, turning
// 1000 into 896. The limit is checked first because shifting a 64-bit value by 64 or more is
// undefined.
int UnConfiguredVd::getPdBlkSzMask(U64* mask) {
    if (strpSz_ > MAX_STRIP_CODE) return -1;
    if (mask != nullptr) *mask = ~0ULL << strpSz_;
    return 0;
}

int UnConfiguredVd::getValidStrpSzLst(StrpSzList** out) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0) return -1;
    return adapter->getValidStrpSzLst(out);
}

int UnConfiguredVd::getValidWrPolicyLst(WrPolicyList** out) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0) return -1;
    return adapter->getValidWrPolicyLst(out);
}

int UnConfiguredVd::getValidRdPolicyLst(RdPolicyList** out) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0) return -1;
    return adapter->getValidRdPolicyLst(out);
}

int UnConfiguredVd::getValidCachePolicy(CachePolicyList** out) {
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    if (getManagerAndAdapter(&rm, &adapter) != 0) return -1;
    return adapter->getValidCachePolicy(out);
}

// Spanned levels map to the level used inside each span, so 33 gives 5. Level 35 has no entry
// here: UnCfgdVdOnFreshPd handles it before calling when it computes the available size, and
// alignedShare refuses it.
int UnConfiguredVd::primaryLevel(U8 level, U8* prl) {
    switch (level) {
        case 0:
            *prl = 0;
            return 0;
        case 1:
        case 32:
            *prl = 1;
            return 0;
        case 5:
        case 33:
            *prl = 5;
            return 0;
        case 6:
        case 34:
            *prl = 6;
            return 0;
        default:
            return -1;
    }
}

// Converts data blocks to blocks per drive, rounds those down to whole strips and converts back.
// For RAID 5 on 4 drives with strip code 7, 3000 blocks are 1000 per drive, aligned to 896, which
// gives 2688.
int UnConfiguredVd::alignedShare(U64 drives, U64 blocks, U64 mask, U64* share) {
    U8 prl = 0;
    U64 perDrive = 0;
    if (primaryLevel(raidLevel_, &prl) != 0 || RaidGeometry::perDriveBlocks(prl, drives, blocks, &perDrive) != 0)
        return -1;
    return RaidGeometry::dataBlocks(prl, drives, perDrive & mask, share);
}

int UnConfiguredVd::getValidVdSizeForUsrGvnSize(U64* size) {
    if (vdSizeToConfigure_ == 0 || raidLevel_ == RAID_LEVEL_UNSET) return -1;
    U64 available = 0;
    int rc = getAvailableVdSize(&available);
    if (rc != 0) return rc;
    // The full available size is accepted as it is. It may be a sum of unequal spans, which the
    // even split in getValidVdSizeForGvnSize might not reproduce.
    if (vdSizeToConfigure_ == available) {
        if (size != nullptr) *size = available;
        return 0;
    }
    return getValidVdSizeForGvnSize(size, vdSizeToConfigure_);
}

// Accepts a planned size only if it is above 0, fits the available space and is left unchanged by
// rounding. Callers must set available to 0 beforehand, since getAvailableVdSize can succeed
// without writing it.
int UnConfiguredVd::checkPlannedSize(U64* available, bool* slicing) {
    int rc = getAvailableVdSize(available);
    if (rc != 0) return rc;
    if (vdSizeToConfigure_ > *available || vdSizeToConfigure_ == 0) return -1;
    U64 aligned = 0;
    rc = getValidVdSizeForUsrGvnSize(&aligned);
    if (rc != 0) return rc;
    if (vdSizeToConfigure_ != aligned) return -1;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0) return rc;
    *slicing = false;
    // The status is not checked: slicing counts as unsupported unless this call sets the flag.
    adapter->isSlicingSupportedWithSpanning(slicing);
    return 0;
}
