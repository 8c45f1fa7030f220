/*
 * Links one array to its drives, logical drives, disk group and dedicated spares, and works out
 * how the array's blocks are used. The assign methods fill the links, and the getters then hand
 * out the array's own lists rather than copies. Most queries pass through presentStatus first, so
 * a missing array ends in a failure status before any data is read. Space queries build on each
 * other: getSpaceUsageInfo lays the logical drives out in block order with the gaps between them,
 * and getFreeSpaceInfo keeps only the gaps. Destruction unlinks the array from its spares and
 * drives before the lists go.
 */
#include "Array.h"
#include "Adapter.h"
#include "ArraySpaceInfo.h"
#include "PhysicalDevice.h"
#include "RaidGeometry.h"
#include "RaidManager.h"
#include "Spare.h"
#include "VirtualDisk.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Links start null and are filled later by the assign methods. Until then getPdList, getVdList and
// getDiskGroup answer -1, while getSpareList answers 0 with a null list, so its callers must test
// the pointer.
Array::Array(ArrayData* data, Controller* controller)
    : RaidElement(data, controller),
      arrayDataPtr_(data),
      pdListPtr_(nullptr),
      vdListPtr_(nullptr),
      dgPtr_(nullptr),
      hsListPtr_(nullptr) {}

Array::~Array() {
    // Take this array out of every spare that protects it and every drive
    // that names it, so that no link outlives it.
    if (hsListPtr_ != nullptr) {
        SpareList* spares = hsListPtr_;
        // Cleared before the loop so that an unlinkSpare call arriving meanwhile finds no list and
        // cannot remove entries from the one being walked.
        hsListPtr_ = nullptr;
        for (unsigned int i = 0; i < spares->getCount(); ++i) {
            Spare* spare = spares->get(static_cast<unsigned char>(i));
            if (spare != nullptr) spare->unlinkArray(this);
        }
        delete spares;
    }
    if (pdListPtr_ != nullptr) {
        for (unsigned int i = 0; i < pdListPtr_->getCount(); ++i)
            PhysicalDevice::unlinkArray(pdListPtr_->get(static_cast<unsigned char>(i)), this);
    }
    // Only the lists are freed here; the drives and logical drives belong to others. This has to
    // follow the unlinking above, which still reads the drive list.
    delete vdListPtr_;
    delete pdListPtr_;
    vdListPtr_ = nullptr;
    pdListPtr_ = nullptr;
}

int Array::assignDg(DiskGroup* dg) {
    dgPtr_ = dg;
    return 0;
}

int Array::assignVd(VirtualDisk* vd) { return raidListAppend(vdListPtr_, vd); }

int Array::assignPd(PhysicalDevice* pd) { return raidListAppend(pdListPtr_, pd); }

int Array::assignHs(Spare* spare) { return raidListAppend(hsListPtr_, spare); }

void Array::unlinkSpare(Spare* spare) {
    if (hsListPtr_ != nullptr) hsListPtr_->remove(spare);
}

int Array::presentStatus() {
    // Preset to true, so a query that returns 0 without setting the flag counts as missing. A
    // result of 0 also proves arrayDataPtr_ is not null, which is why callers use it unchecked.
    bool missing = true;
    int rc = isArrMissing(&missing);
    if (rc != 0) return rc;
    return missing ? -1 : 0;
}

int Array::getPdList(PdList** out) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    if (pdListPtr_ == nullptr) return -1;
    if (out != nullptr) *out = pdListPtr_;
    return 0;
}

// Unlike getPdList, this does not ask whether the array is present, so a missing array can still
// list its logical drives.
int Array::getVdList(VdList** out) {
    if (vdListPtr_ == nullptr) return -1;
    if (out != nullptr) *out = vdListPtr_;
    return 0;
}

int Array::getSpareList(SpareList** out) {
    if (out != nullptr) *out = hsListPtr_;
    return 0;
}

int Array::getDiskGroup(DiskGroup** out) {
    if (dgPtr_ == nullptr) return -1;
    if (out != nullptr) *out = dgPtr_;
    return 0;
}

int Array::isArrMissing(bool* missing) {
    if (arrayDataPtr_ == nullptr) return -1;
    return arrayDataPtr_->isArrMissing(missing);
}

int Array::getSize(U64* size) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    return arrayDataPtr_->getSize(size);
}

int Array::getArrRef(U16* arrayRef) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    return arrayDataPtr_->getArrRef(arrayRef);
}

int Array::getMaxVdAllowedOnArray(U8* maxVds) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    return arrayDataPtr_->getMaxVdAllowedOnArray(maxVds);
}

// Smallest coerced size among the drives that are present. Sizes 500 and 400 plus a missing drive
// give 400. With no present drive the result is 0 with status 0, which reSizeArray turns into a
// failure.
int Array::getMinPdSzInArr(U64* minSize) {
    PdList* pds = nullptr;
    int rc = getPdList(&pds);
    if (rc != 0) return rc;
    U64 minimum = 0;
    for (unsigned int i = 0; i < pds->getCount(); ++i) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(i));
        if (pd == nullptr) continue;
        // Starts as true so that a drive whose state is not reported is skipped instead of being
        // counted.
        bool missing = true;
        pd->isPdMissing(&missing);
        if (missing) continue;
        U64 size = 0;
        rc = pd->getCoercedSize(&size);
        if (rc != 0) return rc;
        // A minimum of 0 means no size has been taken yet, so the first one read replaces it.
        if (minimum == 0 || size < minimum) minimum = size;
    }
    if (minSize != nullptr) *minSize = minimum;
    return 0;
}

int Array::isArrForeign(bool* foreign) {
    PdList* pds = nullptr;
    int rc = getPdList(&pds);
    if (rc != 0) return rc;
    for (unsigned int i = 0; i < pds->getCount(); ++i) {
        PhysicalDevice* pd = pds->get(static_cast<unsigned char>(i));
        if (pd == nullptr) continue;
        bool missing = true;
        pd->isPdMissing(&missing);
        if (missing) continue;
        bool hasForeign = false;
        rc = pd->doesPdContainFrnCfg(&hasForeign);
        if (rc != 0) return rc;
        // One foreign drive settles the answer; the drives after it are not asked.
        if (hasForeign) {
            if (foreign != nullptr) *foreign = true;
            return 0;
        }
    }
    if (foreign != nullptr) *foreign = false;
    return 0;
}

int Array::isPresentArrForeign(bool* foreign) {
    bool missing = false;
    int rc = isArrMissing(&missing);
    if (rc != 0) return rc;
    // Answered before isArrForeign is called, because that one fails with -1 on a missing array
    // through getPdList.
    if (missing) {
        if (foreign != nullptr) *foreign = false;
        return 0;
    }
    return isArrForeign(foreign);
}

int Array::reSizeArray() {
    U64 size = 0;
    int rc = getMinPdSzInArr(&size);
    if (rc != 0) return rc;
    // No drive whose size could be read: 0 is no size to give the array.
    if (size == 0) return -1;
    return arrayDataPtr_->reSizeArray(&size);
}

// Per-drive footprint of a logical drive on one array. -1 for a RAID level
// without a rule and for layouts whose drive counts would divide by zero.
static int vdFootprint(VirtualDisk* vd, U64 vdSize, U8 prl, U8 spanDepth, bool wholeArray, U64 arraySize,
                       U64* footprint) {
    if (spanDepth == 0) return -1;
    // With the flag set, a spanned drive takes the full per-drive size of the array, whatever its
    // own size is.
    if (spanDepth > 1 && wholeArray) {
        *footprint = arraySize;
        return 0;
    }
    // Each span holds an equal share: 1200 blocks over 2 spans give 600, which the RAID level rule
    // then turns into blocks per drive.
    U64 perSpan = vdSize / spanDepth;
    U8 n = 0;
    if (vd->getNumDrivesPerSpan(&n) != 0) return -1;
    return RaidGeometry::perDriveBlocks(prl, n, perSpan, footprint);
}

// Walks the sorted logical drives with a cursor marking the first block not yet accounted for.
// With an array of 1000 blocks and one drive at 100 with a footprint of 300, the map is free 0 to
// 99, used 100 to 399 and free 400 to 999. Every failure after the map is created must delete the
// map and its segments.
int Array::getSpaceUsageInfo(ArraySpaceInfoList** out) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    if (vdListPtr_ == nullptr) return -1;

    // A lone logical drive of secondary level 3 covers its whole extent.
    if (vdListPtr_->getCount() == 1) {
        VirtualDisk* vd = vdListPtr_->get(0);
        U8 srl = 0;
        if (vd == nullptr || vd->getSrl(&srl) != 0) return -1;
        // The segment takes the drive's own start and size, and no free segments are added, so
        // getFreeSpaceInfo answers 26 for such an array.
        if (srl == 3) {
            U64 start = 0;
            U64 size = 0;
            if (vd->getStartBlock(&start) != 0 || vd->getSize(&size) != 0) return -1;
            ArraySpaceInfoList* map = new ArraySpaceInfoList(4);
            if (map == nullptr) return -1;
            map->add(new ArraySpaceInfo(start, size, vd));
            if (out != nullptr)
                *out = map;
            else
                raidListDeleteAll(map);
            return 0;
        }
    }

    // Logical drives in ascending start-block order. The start blocks are
    // read once, so the ordering is a strict one on plain numbers.
    std::vector<std::pair<U64, VirtualDisk*>> sorted;
    for (unsigned int i = 0; i < vdListPtr_->getCount(); ++i) {
        VirtualDisk* vd = vdListPtr_->get(static_cast<unsigned char>(i));
        U64 start = 0;
        if (vd == nullptr || vd->getStartBlock(&start) != 0) return -1;
        sorted.push_back(std::make_pair(start, vd));
    }
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const std::pair<U64, VirtualDisk*>& a, const std::pair<U64, VirtualDisk*>& b) { return a.first < b.first; });

    U64 arraySize = 0;
    rc = getSize(&arraySize);
    if (rc != 0) return rc;

    ArraySpaceInfoList* map = new ArraySpaceInfoList(4);
    if (map == nullptr) return -1;
    U64 cursor = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        U64 start = sorted[i].first;
        VirtualDisk* vd = sorted[i].second;
        // A gap before the drive becomes a free segment, marked by its null logical drive. A drive
        // that starts at or below the cursor gets no gap and is entered at the cursor.
        if (cursor < start) {
            if (map->add(new ArraySpaceInfo(cursor, start - cursor, nullptr)) != 0) {
                raidListDeleteAll(map);
                return -1;
            }
            cursor = start;
        }
        U64 vdSize = 0;
        U8 prl = 0;
        U8 spanDepth = 0;
        if (vd->getSize(&vdSize) != 0 || vd->getPrl(&prl) != 0 || vd->getSpanDepth(&spanDepth) != 0) {
            raidListDeleteAll(map);
            return -1;
        }
        RaidManager* rm = RaidManager::getInstance(controllerPtr_);
        Adapter* adapter = nullptr;
        if (rm == nullptr || rm->getAdapter(&adapter) != 0 || adapter == nullptr) {
            raidListDeleteAll(map);
            return -1;
        }
        bool srl03 = true;
        // The adapter's answer is what vdFootprint takes as its whole-array flag.
        rc = adapter->isSRL03Supported(&srl03);
        if (rc != 0) {
            raidListDeleteAll(map);
            return rc;
        }
        U64 footprint = 0;
        if (vdFootprint(vd, vdSize, prl, spanDepth, srl03, arraySize, &footprint) != 0) {
            raidListDeleteAll(map);
            return -1;
        }
        if (map->add(new ArraySpaceInfo(cursor, footprint, vd)) != 0) {
            raidListDeleteAll(map);
            return -1;
        }
        // Clamped at the largest U64 so the sum cannot wrap to a small value, which would make
        // used blocks look like a free tail.
        cursor = footprint > ~0ULL - cursor ? ~0ULL : cursor + footprint;
    }
    // Whatever lies behind the last logical drive is free; with an empty list this is the whole
    // array.
    if (cursor < arraySize && map->add(new ArraySpaceInfo(cursor, arraySize - cursor, nullptr)) != 0) {
        raidListDeleteAll(map);
        return -1;
    }
    if (out != nullptr)
        *out = map;
    else
        raidListDeleteAll(map);
    return 0;
}

int Array::getFreeSpaceInfo(ArraySpaceInfoList** out) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    ArraySpaceInfoList* map = nullptr;
    rc = getSpaceUsageInfo(&map);
    if (rc != 0) return rc;
    ArraySpaceInfoList* freeList = new ArraySpaceInfoList(4);
    if (freeList == nullptr) {
        raidListDeleteAll(map);
        return -1;
    }
    for (unsigned int i = 0; i < map->getCount(); ++i) {
        ArraySpaceInfo* segment = map->get(static_cast<unsigned char>(i));
        // Ownership is split here: free segments move to the new list and the used ones are
        // deleted, which leaves the logical drives themselves untouched.
        if (segment != nullptr && segment->getVd() == nullptr)
            freeList->add(segment);
        else
            delete segment;
    }
    // Only the list object goes, since freeList now holds the free segments; raidListDeleteAll
    // would destroy them too.
    delete map;
    if (freeList->getCount() == 0) {
        delete freeList;
        return 26;  // TDX_STAT_LD_MAX_CONFIGURED: no free segment
    }
    if (out != nullptr)
        *out = freeList;
    else
        raidListDeleteAll(freeList);
    return 0;
}

string Array::toString() {
    // The text is copied into a std::string within this statement, because the temporary that
    // c_str points into is gone once it ends.
    std::string text = arrayDataPtr_ != nullptr ? arrayDataPtr_->toString().c_str() : "";
    char buf[96];
    std::snprintf(buf, sizeof buf, "Number of PDs: %d\n", pdListPtr_ != nullptr ? pdListPtr_->getCount() : 0);
    text += buf;
    std::snprintf(buf, sizeof buf, "Number of VDs: %d\n", vdListPtr_ != nullptr ? vdListPtr_->getCount() : 0);
    text += buf;
    std::snprintf(buf, sizeof buf, "Number of dedicated Hotspares: %d\n",
                  hsListPtr_ != nullptr ? hsListPtr_->getCount() : 0);
    text += buf;
    return string(text.c_str());
}
