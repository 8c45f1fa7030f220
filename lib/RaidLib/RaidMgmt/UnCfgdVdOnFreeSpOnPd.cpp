/*
 * Plans a new logical drive in a free segment of an existing disk group. The RAID level and
 * encryption type come from the first logical drive on the group's first array, which
 * getFirstArrayAndVd looks up. A caller picks a segment from getConfigurableFreeSpaceList and
 * hands it to setArrSpaceInfo; getAvailableVdSize needs that segment and a RAID level before it
 * can answer. configValidtoCommit then checks the planned size through the base class, which calls
 * back into the two size methods here.
 */
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "Adapter.h"
#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "RaidGeometry.h"
#include "RaidManager.h"
#include "VirtualDisk.h"

namespace {

// The lists are indexed with 8 bits here; positions up to 255 pass through unchanged.
unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

}  // namespace

// Returns null for a null controller or group and when readDefaults fails; otherwise the caller
// owns the new request.
UnCfgdVdOnFreeSpOnPd* UnCfgdVdOnFreeSpOnPd::create(Controller* controller, DiskGroup* dg) {
    if (controller == nullptr || dg == nullptr) return nullptr;
    Defaults d{};
    if (!readDefaults(controller, &d)) return nullptr;
    return new UnCfgdVdOnFreeSpOnPd(controller, d.strpSz, d.cachePolicy, d.wrPolicy, d.rdPolicy, d.badBBU, dg);
}

UnCfgdVdOnFreeSpOnPd::UnCfgdVdOnFreeSpOnPd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy, U8 rdPolicy,
                                           U8 badBBU, DiskGroup* dg)
    : UnConfiguredVd(controller, strpSz, cachePolicy, wrPolicy, rdPolicy, badBBU),
      dskGrpPtr_(dg),
      arrSpaceInfoPtr_(nullptr) {
    // A failed lookup does not stop construction: the encryption type then keeps the 0 set by the
    // base class.
    U8 type = 0;
    if (getDGEncryptionType(&type) == 0) setEncryptionType(type);
}

UnCfgdVdOnFreeSpOnPd::~UnCfgdVdOnFreeSpOnPd() {}

// Both outputs are written together and only on success, so after an error the caller's pointers
// still hold their old values.
int UnCfgdVdOnFreeSpOnPd::getFirstArrayAndVd(Array** arrayOut, VirtualDisk** vdOut) {
    if (dskGrpPtr_ == nullptr) return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0) return rc;
    Array* array = arrays->get(0);
    if (array == nullptr || !array->ishomogeneous()) return -1;
    VdList* vds = nullptr;
    rc = array->getVdList(&vds);
    if (rc != 0) return rc;
    VirtualDisk* vd = vds->get(0);
    if (vd == nullptr) return -1;
    *arrayOut = array;
    *vdOut = vd;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getDGEncryptionType(U8* type) {
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    int rc = getFirstArrayAndVd(&array, &vd);
    if (rc != 0) return rc;
    return vd->getEncryptionType(type);
}

// The argument is ignored; the status alone tells whether the group has a usable first logical
// drive.
int UnCfgdVdOnFreeSpOnPd::getDGFirstVD(VirtualDisk*) {
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    return getFirstArrayAndVd(&array, &vd);
}

int UnCfgdVdOnFreeSpOnPd::getConfigurableRaidLevelList(RaidLevelList** out) {
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    int rc = getFirstArrayAndVd(&array, &vd);
    if (rc != 0) return rc;
    U8 prl = 0;
    U8 depth = 0;
    if ((rc = vd->getPrl(&prl)) != 0) return rc;
    if ((rc = vd->getSpanDepth(&depth)) != 0) return rc;
    U8 level = 0;
    // The primary level and span depth of the existing logical drive combine into one level code.
    // For example, primary level 5 gives 5 at depth 1 and 33 at depth 2.
    switch (prl) {
        case 0:
            level = 0;
            break;
        case 1:
            level = depth == 1 ? 1 : 32;
            break;
        case 5:
            level = depth == 1 ? 5 : 33;
            break;
        case 6:
            level = depth == 1 ? 6 : 34;
            break;
        default:
            return -1;
    }
    RaidLevelList* list = new RaidLevelList(4);
    if (list == nullptr) return -1;
    // The level is also stored in the request, even when out is null, so this call is enough to
    // satisfy the level check in the size methods.
    raidLevel_ = level;
    list->add(level);
    if (out != nullptr)
        *out = list;
    else
        delete list;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getConfigurableFreeSpaceList(ArraySpaceInfoList** out) {
    if (out == nullptr || dskGrpPtr_ == nullptr) return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0) return rc;
    // The free space query is made on ArrayHmg, so an empty group or a first array of another type
    // ends here with -1.
    ArrayHmg* array = dynamic_cast<ArrayHmg*>(arrays->get(0));
    if (array == nullptr) return -1;
    ArraySpaceInfoList* list = nullptr;
    rc = array->getFreeSpaceInfo(&list);
    if (rc != 0) return rc;
    unsigned int i = 0;
    // The index moves on only when a segment is kept. After a removal the same index is read
    // again, as the next segment is expected to have moved into it.
    while (i < list->getCount()) {
        ArraySpaceInfo* segment = list->get(idx(i));
        if (segment == nullptr) {
            raidListDeleteAll(list);
            return -1;
        }
        // Starting from 0 means a segment whose size is not filled in counts as too small and is
        // dropped.
        U64 full = 0;
        array->getFullSpaceInElement(segment, &full);
        if (full < MIN_VD_SIZE) {
            delete segment;
            list->remove(idx(i));
        } else {
            ++i;
        }
    }
    *out = list;
    return 0;
}

// Fails until setArrSpaceInfo and a RAID level have been supplied. The result is the space of one
// array multiplied by the number of arrays, with the first array's drive count standing for the
// others.
int UnCfgdVdOnFreeSpOnPd::getAvailableVdSize(U64* size) {
    if (arrSpaceInfoPtr_ == nullptr || dskGrpPtr_ == nullptr || raidLevel_ == RAID_LEVEL_UNSET) return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0) return rc;
    U64 a = arrays->getCount();
    Array* first = arrays->get(0);
    if (first == nullptr) return -1;
    PdList* pds = nullptr;
    rc = first->getPdList(&pds);
    if (rc != 0) return rc;
    U64 m = pds->getCount();
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0) return -1;
    // Rounds the segment down to whole strips; with a strip code of 7, 1000 blocks become 896.
    U64 b = arrSpaceInfoPtr_->getNumberOfBlocks() & mask;
    // The level is the disk group's own, never 1E.
    U8 prl = 0;
    U64 perArray = 0;
    U64 total = 0;
    if (primaryLevel(raidLevel_, &prl) != 0 || RaidGeometry::dataBlocks(prl, m, b, &perArray) != 0) return -1;
    if (__builtin_mul_overflow(a, perArray, &total)) return -1;
    if (size != nullptr) *size = total;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getValidVdSizeForGvnSize(U64* size, U64 given) {
    if (raidLevel_ == RAID_LEVEL_UNSET) return -1;
    if (RaidManager::getInstance(controllerPtr_) == nullptr || dskGrpPtr_ == nullptr) return -1;
    // Requests below the minimum, including 0, are raised to it instead of being refused.
    if (given < MIN_VD_SIZE) given = MIN_VD_SIZE;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0) return rc;
    U64 a = arrays->getCount();
    if (a == 0) return -1;
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0) return -1;
    // The division drops any remainder: 409601 blocks over two arrays ask for 204800 from each.
    // Every array then turns its part into an aligned share using its own drive count.
    U64 perArray = given / a;
    U64 total = 0;
    for (unsigned int i = 0; i < arrays->getCount(); ++i) {
        Array* array = arrays->get(idx(i));
        if (array == nullptr) return -1;
        PdList* pds = nullptr;
        rc = array->getPdList(&pds);
        if (rc != 0) return rc;
        U64 share = 0;
        if (alignedShare(pds->getCount(), perArray, mask, &share) != 0) return -1;
        if (__builtin_add_overflow(total, share, &total)) return -1;
    }
    if (size != nullptr) *size = total;
    return 0;
}

// The flag is cleared first, so it reads true only together with a return of 0.
int UnCfgdVdOnFreeSpOnPd::configValidtoCommit(bool* valid) {
    if (valid != nullptr) *valid = false;
    U64 available = 0;
    bool slicing = false;
    int rc = checkPlannedSize(&available, &slicing);
    if (rc != 0) return rc;
    // A spanned logical drive on free space needs an adapter that slices.
    if (!isSpannedLevel(raidLevel_) || slicing) {
        if (valid != nullptr) *valid = true;
        return 0;
    }
    return -1;
}

int UnCfgdVdOnFreeSpOnPd::getArrSpaceInfo(ArraySpaceInfo** out) {
    if (out == nullptr) return -1;
    *out = arrSpaceInfoPtr_;
    return 0;
}

// Only the pointer is kept, so the segment must stay alive for as long as getAvailableVdSize may
// be called. Null is refused and leaves the earlier choice in place.
int UnCfgdVdOnFreeSpOnPd::setArrSpaceInfo(ArraySpaceInfo* segment) {
    if (segment == nullptr) return -1;
    arrSpaceInfoPtr_ = segment;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getDgPtr(DiskGroup** out) {
    if (out != nullptr) *out = dskGrpPtr_;
    return 0;
}
