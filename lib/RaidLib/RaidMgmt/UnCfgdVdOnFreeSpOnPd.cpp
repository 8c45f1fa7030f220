#include "UnCfgdVdOnFreeSpOnPd.h"
#include "Adapter.h"
#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "RaidManager.h"
#include "VirtualDisk.h"

namespace {

unsigned char idx(unsigned int i)
{
    return static_cast<unsigned char>(i);
}

} // namespace

UnCfgdVdOnFreeSpOnPd* UnCfgdVdOnFreeSpOnPd::create(Controller* controller, DiskGroup* dg)
{
    if (controller == nullptr || dg == nullptr)
        return nullptr;
    RaidManager* rm = RaidManager::getInstance(controller);
    if (rm == nullptr)
        return nullptr;
    Adapter* adapter = nullptr;
    if (rm->getAdapter(&adapter) != 0 || adapter == nullptr)
        return nullptr;
    U8 strpSz = 0;
    U8 cachePolicy = 0;
    U8 rdPolicy = 0;
    U8 wrPolicy = 0;
    U8 badBBU = 0;
    bool slicing = false;
    bool srl03 = false;
    if (adapter->getDefaultStrpSz(&strpSz) != 0 || adapter->getDefaultCachePolicy(&cachePolicy) != 0 ||
        adapter->getDefaultRdPolicy(&rdPolicy) != 0 || adapter->getDefaultWrPolicy(&wrPolicy) != 0 ||
        adapter->getDefaultWriteCacheBadBBU(&badBBU) != 0 || adapter->isSlicingSupportedWithSpanning(&slicing) != 0 ||
        adapter->isSRL03Supported(&srl03) != 0)
        return nullptr;
    if (slicing && srl03)
        return nullptr;
    return new UnCfgdVdOnFreeSpOnPd(controller, strpSz, cachePolicy, wrPolicy, rdPolicy, badBBU, dg);
}

UnCfgdVdOnFreeSpOnPd::UnCfgdVdOnFreeSpOnPd(Controller* controller, U8 strpSz, U8 cachePolicy, U8 wrPolicy,
                                           U8 rdPolicy, U8 badBBU, DiskGroup* dg)
    : UnConfiguredVd(controller, strpSz, cachePolicy, wrPolicy, rdPolicy, badBBU), dskGrpPtr_(dg),
      arrSpaceInfoPtr_(nullptr)
{
    U8 type = 0;
    if (getDGEncryptionType(&type) == 0)
        setEncryptionType(type);
}

UnCfgdVdOnFreeSpOnPd::~UnCfgdVdOnFreeSpOnPd() {}

int UnCfgdVdOnFreeSpOnPd::getFirstArrayAndVd(Array** arrayOut, VirtualDisk** vdOut)
{
    if (dskGrpPtr_ == nullptr)
        return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0)
        return rc;
    Array* array = arrays->get(0);
    if (array == nullptr || !array->ishomogeneous())
        return -1;
    VdList* vds = nullptr;
    rc = array->getVdList(&vds);
    if (rc != 0)
        return rc;
    VirtualDisk* vd = vds->get(0);
    if (vd == nullptr)
        return -1;
    *arrayOut = array;
    *vdOut = vd;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getDGEncryptionType(U8* type)
{
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    int rc = getFirstArrayAndVd(&array, &vd);
    if (rc != 0)
        return rc;
    return vd->getEncryptionType(type);
}

int UnCfgdVdOnFreeSpOnPd::getDGFirstVD(VirtualDisk*)
{
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    return getFirstArrayAndVd(&array, &vd);
}

int UnCfgdVdOnFreeSpOnPd::getConfigurableRaidLevelList(RaidLevelList** out)
{
    Array* array = nullptr;
    VirtualDisk* vd = nullptr;
    int rc = getFirstArrayAndVd(&array, &vd);
    if (rc != 0)
        return rc;
    U8 prl = 0;
    U8 depth = 0;
    if ((rc = vd->getPrl(&prl)) != 0)
        return rc;
    if ((rc = vd->getSpanDepth(&depth)) != 0)
        return rc;
    U8 level = 0;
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
    if (list == nullptr)
        return -1;
    raidLevel_ = level;
    list->add(level);
    if (out != nullptr)
        *out = list;
    else
        delete list;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getConfigurableFreeSpaceList(ArraySpaceInfoList** out)
{
    if (out == nullptr || dskGrpPtr_ == nullptr)
        return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0)
        return rc;
    ArrayHmg* array = dynamic_cast<ArrayHmg*>(arrays->get(0));
    if (array == nullptr)
        return -1;
    ArraySpaceInfoList* list = nullptr;
    rc = array->getFreeSpaceInfo(&list);
    if (rc != 0)
        return rc;
    unsigned int i = 0;
    while (i < list->getCount()) {
        ArraySpaceInfo* segment = list->get(idx(i));
        if (segment == nullptr) {
            for (unsigned int j = 0; j < list->getCount(); ++j)
                delete list->get(idx(j));
            delete list;
            return -1;
        }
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

int UnCfgdVdOnFreeSpOnPd::getAvailableVdSize(U64* size)
{
    if (arrSpaceInfoPtr_ == nullptr || dskGrpPtr_ == nullptr || raidLevel_ == RAID_LEVEL_UNSET)
        return -1;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0)
        return rc;
    U64 a = arrays->getCount();
    Array* first = arrays->get(0);
    if (first == nullptr)
        return -1;
    PdList* pds = nullptr;
    rc = first->getPdList(&pds);
    if (rc != 0)
        return rc;
    U64 m = pds->getCount();
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0)
        return -1;
    U64 b = arrSpaceInfoPtr_->getNumberOfBlocks() & mask;
    U64 dataDrives = 0;
    bool halve = false;
    switch (raidLevel_) {
    case 0:
        dataDrives = m;
        break;
    case 1:
    case 32:
        dataDrives = m;
        halve = true;
        break;
    case 5:
    case 33:
        if (m < 1)
            return -1;
        dataDrives = m - 1;
        break;
    case 6:
    case 34:
        if (m < 2)
            return -1;
        dataDrives = m - 2;
        break;
    default:
        return -1;
    }
    U64 perArray = 0;
    U64 total = 0;
    if (__builtin_mul_overflow(dataDrives, b, &perArray))
        return -1;
    if (halve)
        perArray /= 2;
    if (__builtin_mul_overflow(a, perArray, &total))
        return -1;
    if (size != nullptr)
        *size = total;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getValidVdSizeForGvnSize(U64* size, U64 given)
{
    if (raidLevel_ == RAID_LEVEL_UNSET)
        return -1;
    if (RaidManager::getInstance(controllerPtr_) == nullptr || dskGrpPtr_ == nullptr)
        return -1;
    if (given < MIN_VD_SIZE)
        given = MIN_VD_SIZE;
    ReArrayList* arrays = nullptr;
    int rc = dskGrpPtr_->getArrayList(&arrays);
    if (rc != 0)
        return rc;
    U64 a = arrays->getCount();
    if (a == 0)
        return -1;
    U64 mask = 0;
    if (getPdBlkSzMask(&mask) != 0)
        return -1;
    U64 perArray = given / a;
    U64 total = 0;
    for (unsigned int i = 0; i < arrays->getCount(); ++i) {
        Array* array = arrays->get(idx(i));
        if (array == nullptr)
            return -1;
        PdList* pds = nullptr;
        rc = array->getPdList(&pds);
        if (rc != 0)
            return rc;
        U64 m = pds->getCount();
        if (raidLevel_ > 34)
            return -1;
        U64 d = 0;
        U64 share = 0;
        switch (raidLevel_) {
        case 0:
            if (m == 0)
                return -1;
            d = (perArray / m) & mask;
            share = m * d;
            break;
        case 1:
        case 32:
            if (m == 0 || perArray > ~0ULL / 2)
                return -1;
            d = (perArray * 2 / m) & mask;
            share = (m * d) / 2;
            break;
        case 5:
        case 33:
            if (m < 2)
                return -1;
            d = (perArray / (m - 1)) & mask;
            share = (m - 1) * d;
            break;
        case 6:
        case 34:
            if (m < 3)
                return -1;
            d = (perArray / (m - 2)) & mask;
            share = (m - 2) * d;
            break;
        default:
            return -1;
        }
        if (__builtin_add_overflow(total, share, &total))
            return -1;
    }
    if (size != nullptr)
        *size = total;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getValidVdSizeForUsrGvnSize(U64* size)
{
    if (vdSizeToConfigure_ == 0 || raidLevel_ == RAID_LEVEL_UNSET)
        return -1;
    U64 available = 0;
    int rc = getAvailableVdSize(&available);
    if (rc != 0)
        return rc;
    if (vdSizeToConfigure_ == available) {
        if (size != nullptr)
            *size = available;
        return 0;
    }
    return getValidVdSizeForGvnSize(size, vdSizeToConfigure_);
}

int UnCfgdVdOnFreeSpOnPd::configValidtoCommit(bool* valid)
{
    if (valid != nullptr)
        *valid = false;
    U64 available = 0;
    int rc = getAvailableVdSize(&available);
    if (rc != 0)
        return rc;
    if (vdSizeToConfigure_ > available || vdSizeToConfigure_ == 0)
        return -1;
    U64 aligned = 0;
    rc = getValidVdSizeForUsrGvnSize(&aligned);
    if (rc != 0)
        return rc;
    if (vdSizeToConfigure_ != aligned)
        return -1;
    RaidManager* rm = nullptr;
    Adapter* adapter = nullptr;
    rc = getManagerAndAdapter(&rm, &adapter);
    if (rc != 0)
        return rc;
    bool slicing = false;
    adapter->isSlicingSupportedWithSpanning(&slicing);
    if (!isSpannedLevel(raidLevel_) || slicing) {
        if (valid != nullptr)
            *valid = true;
        return 0;
    }
    return -1;
}

int UnCfgdVdOnFreeSpOnPd::getArrSpaceInfo(ArraySpaceInfo** out)
{
    if (out == nullptr)
        return -1;
    *out = arrSpaceInfoPtr_;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::setArrSpaceInfo(ArraySpaceInfo* segment)
{
    if (segment == nullptr)
        return -1;
    arrSpaceInfoPtr_ = segment;
    return 0;
}

int UnCfgdVdOnFreeSpOnPd::getDgPtr(DiskGroup** out)
{
    if (out != nullptr)
        *out = dskGrpPtr_;
    return 0;
}
