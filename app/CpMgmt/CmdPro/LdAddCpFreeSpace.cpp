// LdAddCp: a logical drive in a free segment of an existing drive group,
// the first free one or the one right after a given logical drive.
#include <memory>

#include "Adapter.h"
#include "Array.h"
#include "ArraySpaceInfo.h"
#include "CfgAddParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "DiskGroup.h"
#include "LdAddCp.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "UnCfgdVdOnFreeSpOnPd.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_MFC_DEFAULTS.h"

namespace {

const U8 kNotGiven = 0xFF;

U8 displayIdOfLd(VirtualDisk* vd) {
    VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
    return id != nullptr ? id->getDisplayId() : kNotGiven;
}

// Frees a segment list when it goes out of scope.
struct Segments {
    ~Segments() { ConfigurationCp::deleteArrSpInfoList(list); }
    ArraySpaceInfoList* list = nullptr;
};

}  // namespace

int LdAddCp::chooseSegment(ArraySpaceInfoList* segments, U8 afterLd, ArraySpaceInfo** chosen) {
    *chosen = nullptr;
    const unsigned count = segments->getCount();
    for (unsigned i = 0; i < count && *chosen == nullptr; ++i) {
        ArraySpaceInfo* segment = segments->get(static_cast<unsigned char>(i));
        if (segment == nullptr) continue;
        if (afterLd == kNotGiven) {
            if (segment->getVd() == nullptr) *chosen = segment;
            continue;
        }
        if (segment->getVd() == nullptr || displayIdOfLd(segment->getVd()) != afterLd) continue;
        // The segment right after that logical drive, which must be free.
        if (i + 1 >= count) break;
        ArraySpaceInfo* next = segments->get(static_cast<unsigned char>(i + 1));
        if (next == nullptr || next->getVd() != nullptr) return 3;
        *chosen = next;
    }
    return *chosen != nullptr ? 0 : 3;
}

int LdAddCp::cfgOnFreeSpace(CpController* ctrl, ParsedObject* parsedObject, DiskGroup* dg, VdId** ldId, U8 index,
                            U8 afterLd) {
    *ldId = nullptr;
    CfgAddParsedObject* po = dynamic_cast<CfgAddParsedObject*>(parsedObject);
    if (po == nullptr || dg == nullptr || rmPtr_ == nullptr) return -1;
    const int displayId = CpOpening(ctrl, nullptr).displayId();
    ReArrayList* arrays = nullptr;
    int status = dg->getArrayList(&arrays);
    if (status != 0) return status;
    if (arrays == nullptr || arrays->getCount() == 0) return 3;
    Array* first = arrays->get(0);
    if (first == nullptr) return -1;
    const U8 code = raidLevelCode(po->raidLevel_);

    Segments used;
    status = first->getSpaceUsageInfo(&used.list);
    if (status != 0) return status;
    if (used.list == nullptr) return 3;
    ArraySpaceInfo* chosen = nullptr;
    if (chooseSegment(used.list, afterLd, &chosen) != 0) return 3;

    std::unique_ptr<UnCfgdVdOnFreeSpOnPd> request(UnCfgdVdOnFreeSpOnPd::create(ctrl->getController(), dg));
    if (request == nullptr) return 3;
    Segments usable;
    if (request->getConfigurableFreeSpaceList(&usable.list) != 0 || usable.list == nullptr) return 3;
    // A free segment too small for a logical drive is not among them.
    bool listed = false;
    for (unsigned i = 0; i < usable.list->getCount() && !listed; ++i) {
        const ArraySpaceInfo* segment = usable.list->get(static_cast<unsigned char>(i));
        listed = segment != nullptr && *segment == *chosen;
    }
    if (!listed) return 3;
    RaidLevelList* levelsRaw = nullptr;
    request->getConfigurableRaidLevelList(&levelsRaw);
    std::unique_ptr<RaidLevelList> levels(levelsRaw);
    bool levelFits = false;
    for (unsigned i = 0; levels != nullptr && i < levels->getCount(); ++i)
        levelFits = levelFits || levels->get(static_cast<unsigned char>(i)) == code;
    if (!levelFits) return 30;
    request->setArrSpaceInfo(chosen);
    if (!request->isValidFreeSpace()) return 3;

    // The drive group keeps its encryption: the new logical drive must ask
    // for the one its other logical drives have.
    U8 groupEncryption = 0;
    request->getEncryptionType(&groupEncryption);
    const U8 encryption = po->encryptTypeLDCfg_ == 3 ? 1 : po->encryptTypeLDCfg_;
    if (encryption != groupEncryption) {
        PRINT_MESSAGE(0x35088);
        return -1;
    }
    _CV_MFC_DEFAULTS defaults;
    if (readMfcDefaults(ctrl, &defaults) != 0) return -1;
    U8 asked = 0, powerSaving = 0;
    getPowerSavingPolicy(po, &asked);
    status = resolvePowerSaving(ctrl, asked, defaults, &powerSaving);
    if (status != 0) return status;
    request->setPowerSavingPolicy(powerSaving);
    request->setRaidLevel(code);
    request->setPIInFreshVd(po->getEnblPI() ? 8 : 0);

    U16 blockSize = 0;
    PdList* members = nullptr;
    if (first->getPdList(&members) == 0 && members != nullptr && members->getCount() > 0 && members->get(0) != nullptr)
        members->get(0)->getBlockSize(&blockSize);
    U8 strip = kNotGiven;
    status = getStripeSize(po, &strip, &blockSize);
    if (status != 0) return status;
    applyStripe(request.get(), strip, blockSize);
    CfgSizeList* sizes = po->getLdSizeList();
    const U64 sizeAsked = sizes != nullptr && index < sizes->getCount() ? *sizes->get(index) : 0;
    if (applySize(request.get(), sizeAsked, blockSize) != 0) return 13;
    applyPolicies(po, request.get());
    Adapter* adapter = nullptr;
    if (rmPtr_->getAdapter(&adapter) != 0 || adapter == nullptr) {
        PRINT_MESSAGE(0x30023, displayId);
        return -1;
    }
    status = applyDiskCachePolicy(adapter, request.get());
    if (status != 0) return status;

    int result = rmPtr_->commitConfig(*request);
    VdId* id = nullptr;
    request->getVdId(&id);
    if (result != 0) {
        // After a failed commit the command holds no id: even a logical
        // drive written without the operating system being told is not
        // named further (no spares, no association).
        delete id;
        return result;
    }
    *ldId = id;
    if (id != nullptr) {
        PRINT_MESSAGE(0x3507a, displayId, static_cast<int>(id->getDisplayId()));
        if (po->cache_ && associateVDsToCachePool(ctrl, id->getDisplayId(), po, rmPtr_) != 0) result = -3;
    }
    return result;
}
