// LdAddCp: the first logical drive of a command on a new drive group made
// of the user's unconfigured drives, one span per drive list, and the
// spin-up of the drives that are spun down.
#include <memory>
#include <new>

#include "Adapter.h"
#include "CfgAddParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "LdAddCp.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "UnCfgdVdOnFreshPd.h"
#include "VdId.h"
#include "VxUtil.h"
#include "_CV_MFC_DEFAULTS.h"

namespace {

bool listHolds(const ArrayList<U8>* list, U8 code) {
    for (unsigned i = 0; list != nullptr && i < list->getCount(); ++i)
        if (list->get(static_cast<unsigned char>(i)) == code) return true;
    return false;
}

// The span lists a request was given (it does not own them), freed after
// it.
struct SpanLists {
    ~SpanLists() {
        for (unsigned i = 0; i < lists.getCount(); ++i) delete lists.get(static_cast<unsigned char>(i));
    }
    PdListList lists{4};
};

}  // namespace

int LdAddCp::applySize(UnConfiguredVd* request, U64 asked, U16 blockSize) {
    // Sizes are typed in 512-byte blocks; the model counts the drives'.
    const unsigned perBlock = blockSize / 512u;
    if (asked != 0 && perBlock > 1) asked /= perBlock;
    U64 available = 0;
    // When the largest size cannot be worked out the commit refuses the
    // request with the model's status, so only a known size is compared.
    if (request->getAvailableVdSize(&available) == 0) {
        if (asked == 0) {
            asked = available;
        } else if (asked > available) {
            return 13;
        }
    }
    request->setSize(asked);
    U64 valid = 0;
    if (request->getValidVdSizeForUsrGvnSize(&valid) == 0) request->setSize(valid);
    return 0;
}

int LdAddCp::SpinUpDrives(CpController*, ParsedObject*, PdListList* spans) {
    return CpSpinUp::spinUp(rmPtr_, spans, pause_);
}

int LdAddCp::cfgOnNewArray(CpController* ctrl, ParsedObject* parsedObject, VdId** ldId) {
    CfgAddParsedObject* po = dynamic_cast<CfgAddParsedObject*>(parsedObject);
    if (po == nullptr || rmPtr_ == nullptr || userPdListListPtr_ == nullptr || userPdListListPtr_->getCount() == 0)
        return -1;
    const int displayId = CpOpening(ctrl, nullptr).displayId();
    Adapter* adapter = nullptr;
    if (rmPtr_->getAdapter(&adapter) != 0 || adapter == nullptr) return -1;

    ArrayList<U8>* supportedRaw = nullptr;
    int status = adapter->getSupportedRaidLevels(&supportedRaw);
    std::unique_ptr<ArrayList<U8>> supported(supportedRaw);
    if (status != 0) return status;
    status = checkPiSupport(adapter, po->getEnblPI());
    if (status != 0) return status;
    if (supported == nullptr) return 30;
    const U8 code = raidLevelCode(po->raidLevel_);
    if (!listHolds(supported.get(), code)) return 30;
    const unsigned perSpan = userPdListListPtr_->get(0)->getCount();

    std::unique_ptr<UnCfgdVdOnFreshPd> request(UnCfgdVdOnFreshPd::create(ctrl->getController()));
    if (request == nullptr) return -1;
    request->getConfigurablePdList(nullptr);
    RaidLevelList* levelsRaw = nullptr;
    status = request->getConfigurableRaidLevelList(&levelsRaw);
    std::unique_ptr<RaidLevelList> levels(levelsRaw);
    if (status != 0) return status;
    if (!listHolds(levels.get(), code)) return 30;

    request->setRaidLevel(code);
    U8 minimum = 0, maximum = 0;
    status = adapter->getMinPdPerSpan(&minimum, code);
    if (status == 0) status = adapter->getMaxPdPerSpan(&maximum, code);
    if (status != 0) return status;
    if (perSpan < minimum || perSpan > maximum) return 3;
    request->setPdPerSpan(static_cast<U8>(perSpan));
    SpanLists spans;
    *request->getPdListList() = &spans.lists;

    // A secured drive may join without a key of its own only with -Force.
    const U8 encryption = po->encryptTypeLDCfg_ == 3 ? 1 : po->encryptTypeLDCfg_;
    for (unsigned s = 0; s < userPdListListPtr_->getCount(); ++s) {
        PdList* user = userPdListListPtr_->get(static_cast<unsigned char>(s));
        std::unique_ptr<PdList> span(new (std::nothrow) PdList(4));
        if (span == nullptr || user == nullptr || user->getCount() == 0) return -1;
        U16 reference = 0;
        user->get(0)->getBlockSize(&reference);
        for (unsigned d = 0; d < user->getCount(); ++d) {
            PhysicalDevice* pd = user->get(static_cast<unsigned char>(d));
            U16 secured = 0, blockSize = 0;
            pd->getPDSecuredState(&secured);
            pd->getBlockSize(&blockSize);
            if (blockSize != reference) {
                PRINT_MESSAGE(0x1, "Cannot create configuration with disks of different block size.");
                return -1;
            }
            if (po->getEnblPI()) {
                U16 eligible = 0;
                if (pd->isPDPIEligibile(&eligible) != 0) return 1;
                if (eligible == 0) continue;
            }
            // The request compares a drive with the span built before this
            // one; the drives of the span being built are compared here, by
            // the controller's rules for mixing drive kinds (SAS and SATA,
            // HDD and SSD). Such a span is refused before anything is sent.
            if (!rmPtr_->isPDCompatibleWithPDlist(pd, span.get())) return -1;
            if (!request->isPdValid(pd) || !request->isPdValidToAddToTheList(pd)) break;
            if (secured == 1 && encryption != 1 && !po->forceLDCfg_) {
                PRINT_MESSAGE(0x35089);
                break;
            }
            span->add(pd);
        }
        spans.lists.add(span.release());
    }

    status = SpinUpDrives(ctrl, po, userPdListListPtr_);
    if (status != 0) return status;
    PdList* last = spans.lists.get(static_cast<unsigned char>(spans.lists.getCount() - 1u));
    U16 blockSize = 0;
    if (last != nullptr && last->getCount() > 0) last->get(0)->getBlockSize(&blockSize);
    const U16 typedBlockSize = blockSize;
    U8 strip = 0xFF;
    status = getStripeSize(po, &strip, &blockSize);
    if (status != 0) return status;
    applyStripe(request.get(), strip, blockSize);
    applyPolicies(po, request.get());
    status = applyDiskCachePolicy(adapter, request.get());
    if (status != 0) return status;
    request->setEncryptionType(encryption);

    CfgSizeList* sizes = po->getLdSizeList();
    const U64 asked = sizes != nullptr && sizes->getCount() > 0 ? *sizes->get(0) : 0;
    status = applySize(request.get(), asked, typedBlockSize);
    _CV_MFC_DEFAULTS defaults;
    if (status == 0) status = readMfcDefaults(ctrl, &defaults);
    U8 powerSaving = 0;
    if (status == 0) status = resolvePowerSaving(ctrl, po->getpowerSavingLevel(), defaults, &powerSaving);
    if (status != 0) return status;
    request->setPowerSavingPolicy(powerSaving);
    request->setPIInFreshVd(po->getEnblPI() ? 8 : 0);
    int result = rmPtr_->commitConfig(*request);
    VdId* id = nullptr;
    request->getVdId(&id);
    *ldId = id;
    if (result == 0 && id != nullptr) {
        PRINT_MESSAGE(0x3507a, displayId, static_cast<int>(id->getDisplayId()));
        if (po->cache_ && associateVDsToCachePool(ctrl, id->getDisplayId(), po, rmPtr_) != 0) result = -3;
    }
    return result;
}
