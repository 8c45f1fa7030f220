#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "VirtualDisk.h"

RaidElement* ArrayHmg::create(RaidElementData* data, Controller* controller)
{
    if (data == nullptr)
        return nullptr;
    return new ArrayHmg(static_cast<ArrayData*>(data), controller);
}

ArrayHmg::~ArrayHmg() {}

int ArrayHmg::isArrayRebuildAble(bool* rebuildable)
{
    if (vdListPtr_ == nullptr || vdListPtr_->getCount() == 0)
        return -1;
    VirtualDisk* vd = vdListPtr_->get(0);
    if (vd == nullptr)
        return -1;
    U8 prl = 0;
    int rc = vd->getPrl(&prl);
    if (rc != 0)
        return rc;
    if (rebuildable != nullptr)
        *rebuildable = (prl == 1 || prl == 5 || prl == 6);
    return 0;
}

int ArrayHmg::getFullSpaceInElement(ArraySpaceInfo* segment, U64* blocks)
{
    bool missing = true;
    int rc = isArrMissing(&missing);
    if (rc != 0)
        return rc;
    if (missing || segment == nullptr || vdListPtr_ == nullptr || vdListPtr_->getCount() == 0)
        return -1;
    VirtualDisk* vd = vdListPtr_->get(0);
    if (vd == nullptr)
        return -1;
    U8 prl = 0;
    rc = vd->getPrl(&prl);
    if (rc != 0)
        return rc;
    U64 n = pdListPtr_ != nullptr ? pdListPtr_->getCount() : 0;
    U64 b = segment->getNumberOfBlocks();
    U64 dataDrives = 0;
    bool halve = false;
    switch (prl) {
    case 0:
        dataDrives = n;
        break;
    case 1:
        dataDrives = n;
        halve = true;
        break;
    case 5:
        if (n < 1)
            return -1;
        dataDrives = n - 1;
        break;
    case 6:
        if (n < 2)
            return -1;
        dataDrives = n - 2;
        break;
    default:
        return -1;
    }
    U64 product = 0;
    if (__builtin_mul_overflow(b, dataDrives, &product))
        return -1;
    if (blocks != nullptr)
        *blocks = halve ? product / 2 : product;
    return 0;
}
