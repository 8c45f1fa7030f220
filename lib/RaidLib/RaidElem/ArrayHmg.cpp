/*
 * Answers RAID level questions for an array whose drives all contribute alike. Both queries take
 * the level from the first logical drive, so they fail with -1 while the array has none.
 */
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "RaidGeometry.h"
#include "VirtualDisk.h"

RaidElement* ArrayHmg::create(RaidElementData* data, Controller* controller) {
    // The cast below is unchecked, so the caller must pass data that really is an ArrayData.
    if (data == nullptr) return nullptr;
    return new ArrayHmg(static_cast<ArrayData*>(data), controller);
}

ArrayHmg::~ArrayHmg() {}

int ArrayHmg::isArrayRebuildAble(bool* rebuildable) {
    if (vdListPtr_ == nullptr || vdListPtr_->getCount() == 0) return -1;
    VirtualDisk* vd = vdListPtr_->get(0);
    if (vd == nullptr) return -1;
    U8 prl = 0;
    int rc = vd->getPrl(&prl);
    if (rc != 0) return rc;
    // Levels 1, 5 and 6 count as rebuildable; level 0, for example, gives false.
    if (rebuildable != nullptr) *rebuildable = (prl == 1 || prl == 5 || prl == 6);
    return 0;
}

int ArrayHmg::getFullSpaceInElement(ArraySpaceInfo* segment, U64* blocks) {
    int rc = presentStatus();
    if (rc != 0) return rc;
    if (segment == nullptr || vdListPtr_ == nullptr || vdListPtr_->getCount() == 0) return -1;
    VirtualDisk* vd = vdListPtr_->get(0);
    if (vd == nullptr) return -1;
    U8 prl = 0;
    rc = vd->getPrl(&prl);
    if (rc != 0) return rc;
    // Counts every list entry, including missing drives, and is 0 without a list.
    U64 n = pdListPtr_ != nullptr ? pdListPtr_->getCount() : 0;
    U64 full = 0;
    if (RaidGeometry::dataBlocks(prl, n, segment->getNumberOfBlocks(), &full) != 0) return -1;
    if (blocks != nullptr) *blocks = full;
    return 0;
}
