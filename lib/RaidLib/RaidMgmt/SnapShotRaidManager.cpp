/*
 * Serves the RAID model from a snapshot: initialize() loads the adapter, the drive lists and the
 * configuration from the data provider, and the getters answer from them. Where no snapshot is
 * held, some getters ask the provider and others return -1. Lists, logical drives and
 * configurations made beside the snapshot by pdListOf, getVd and the mirror calls are kept too, so
 * that their pointers hold until the next refresh deletes them. On top of this data the class
 * decides the rules for new logical drives, hot spares, copyback and span lists.
 */
#include "SnapShotRaidManager.h"
#include "Adapter.h"
#include "Array.h"
#include "ArrayHmg.h"
#include "ArraySpaceInfo.h"
#include "DiskGroup.h"
#include "EnclSlotId.h"
#include "OstError.h"
#include "PhysicalDevice.h"
#include "RmCfg.h"
#include "RmData.h"
#include "Spare.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "_CV_PD_STATE.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Drive interfaces.
const U8 PD_INTF_SATA = 3;
// Logical-drive state "optimal".
const U8 VD_STATE_OPTIMAL = 3;

// Firmware status numbers the rules answer with.
const int TDX_STAT_INVALID_PARAMETER = 3;
const int TDX_STAT_CONFIG_RESOURCE_CONFLICT = 11;
const int TDX_STAT_DEVICE_NOT_FOUND = 12;
const int TDX_STAT_LD_MAX_CONFIGURED = 26;
const int TDX_STAT_LD_RBLD_IN_PROGRESS = 28;

// Keeps an element the manager owns until the next refresh.
template <class T>
void keep(ArrayList<T>*& list, T item) {
    raidListAppend(list, item);
}

unsigned char idx(unsigned int i) { return static_cast<unsigned char>(i); }

// One of the configuration's lists; -1 without a configuration.
template <class L>
int cfgList(RmCfg* cfg, L* (RmCfg::*list)(), L** out) {
    // A result of 0 means only that a configuration is held; the list stored in *out may still be
    // null.
    if (cfg == nullptr) return -1;
    if (out != nullptr) *out = (cfg->*list)();
    return 0;
}

// True when one of the spares of a list (which may be null) is on the drive.
bool hasSpareOn(SpareList* spares, PhysicalDevice* pd) {
    // Compares addresses and not device ids, which works because the drives of the model are the
    // provider's own objects.
    for (unsigned int i = 0; spares != nullptr && i < spares->getCount(); ++i) {
        Spare* spare = spares->get(idx(i));
        PhysicalDevice* sparePd = nullptr;
        if (spare != nullptr && spare->getPd(&sparePd) == 0 && sparePd == pd) return true;
    }
    return false;
}

}  // namespace

// Loads nothing. The members are filled by initialize() or, for the adapter and the configuration,
// by the first getter that needs them.
SnapShotRaidManager::SnapShotRaidManager(RmData* rmData, Controller* controller)
    : RaidManager(rmData, controller),
      adpPtr_(nullptr),
      pdListPtr_(nullptr),
      rmCfgPtr_(nullptr),
      pdUncfgListPtr_(nullptr),
      pdSystemListPtr_(nullptr),
      foreignCfgCount_(-1),
      looseLists_(nullptr),
      looseVds_(nullptr),
      retiredCfgs_(nullptr),
      indexedCfg_(nullptr),
      indexedVdCount_(0) {}

// Has to happen here and not in the base class, whose destructor deletes the provider and with it
// the drives that the snapshot's elements refer to.
SnapShotRaidManager::~SnapShotRaidManager() { dropSnapshot(); }

// Deletes what the manager has kept, so callers must not hold such pointers across a refresh. The
// drive lists are deleted as plain lists, because the provider owns the drives in them. The
// adapter goes after the configurations, which can hold a pointer to it.
void SnapShotRaidManager::dropSnapshot() {
    delete pdListPtr_;
    delete pdUncfgListPtr_;
    delete pdSystemListPtr_;
    pdListPtr_ = nullptr;
    pdUncfgListPtr_ = nullptr;
    pdSystemListPtr_ = nullptr;
    delete rmCfgPtr_;
    rmCfgPtr_ = nullptr;
    raidListDeleteAll(retiredCfgs_);
    raidListDeleteAll(looseVds_);
    raidListDeleteAll(looseLists_);
    delete adpPtr_;
    adpPtr_ = nullptr;
    // The index holds plain pointers to logical drives that have just been deleted, so it must be
    // emptied as well.
    vdByTargetId_.clear();
    indexedCfg_ = nullptr;
    indexedVdCount_ = 0;
}

// Refreshes the snapshot. The old one is dropped before the provider's initialize(), because that
// call ends the life of the drives the old one refers to. Only the adapter is required: without a
// drive list or a configuration the result is still 0 and those members stay null.
int SnapShotRaidManager::initialize() {
    dropSnapshot();
    rmDataPtr_->initialize();

    Adapter* adapter = nullptr;
    int rc = rmDataPtr_->createAdapter(&adapter);
    if (rc != 0) return rc;
    if (adapter == nullptr) return -1;
    adpPtr_ = adapter;

    PdList* uncfg = nullptr;
    if (rmDataPtr_->getUncfgPdList(&uncfg) == 0 && uncfg != nullptr) {
        pdUncfgListPtr_ = uncfg;
        // The full drive list is joined from three sources: the unconfigured drives, the system
        // drives and then the members of each array. With 2 unconfigured drives, 1 system drive
        // and two arrays of 3 it gets 9 entries. Entries are not checked for null here, so readers
        // of the list check them.
        pdListPtr_ = new PdList(4);
        if (pdListPtr_ != nullptr) {
            for (unsigned int i = 0; i < uncfg->getCount(); ++i) pdListPtr_->add(uncfg->get(idx(i)));
            PdList* system = nullptr;
            if (rmDataPtr_->getSystemPdList(&system) == 0 && system != nullptr) {
                pdSystemListPtr_ = system;
                for (unsigned int i = 0; i < system->getCount(); ++i) pdListPtr_->add(system->get(idx(i)));
            }
            RmCfg* cfg = nullptr;
            // The configuration is loaded only after the unconfigured list has arrived, so a
            // configuration held from here on comes with a drive list. pdListOf relies on that.
            if (rmDataPtr_->getRmCfg(&cfg) == 0 && cfg != nullptr) {
                rmCfgPtr_ = cfg;
                ReArrayList* arrays = cfg->getArrayList();
                for (unsigned int i = 0; arrays != nullptr && i < arrays->getCount(); ++i) {
                    Array* array = arrays->get(idx(i));
                    PdList* pds = nullptr;
                    if (array == nullptr || array->getPdList(&pds) != 0 || pds == nullptr) continue;
                    for (unsigned int j = 0; j < pds->getCount(); ++j) pdListPtr_->add(pds->get(idx(j)));
                }
            }
        }
    }

    // The mixing table: each controller keeps its own, built from its own
    // adapter's permissions; the process-wide table takes the first one.
    diskGroupLogic = &ownLogic_;
    // The flags start as false, so a query that leaves its flag untouched forbids the mix.
    bool mixHddSsd = false;
    bool mixHdd = false;
    bool mixSsd = false;
    adpPtr_->isAllowHDDSSDMix(&mixHddSsd);
    adpPtr_->isAllowMixInLd(&mixHdd);
    adpPtr_->isAllowSSDMixInLd(&mixSsd);
    // Init takes the permissions in the order mixed media, solid-state, rotating, which is not the
    // order in which they are read above. It builds a table only once, so a later refresh keeps
    // the first permissions in both tables.
    ownLogic_.Init(mixHddSsd, mixSsd, mixHdd);
    DisksetLogic::Getinstance()->Init(mixHddSsd, mixSsd, mixHdd);
    return 0;
}

// ---- drives --------------------------------------------------------------

PhysicalDevice* SnapShotRaidManager::searchPd(EnclSlotId* address) {
    if (pdListPtr_ == nullptr || address == nullptr) return nullptr;
    for (unsigned int i = 0; i < pdListPtr_->getCount(); ++i) {
        PhysicalDevice* pd = pdListPtr_->get(idx(i));
        if (pd == nullptr) continue;
        U8 devType = 255;
        // Drives whose type is neither 0 nor 1, or cannot be read, are passed over. By contrast, a
        // drive of these types whose position cannot be read ends the scan with null, and getPd
        // then asks the provider.
        if (pd->getDeviceType(&devType) != 0 || (devType != 0 && devType != 1)) continue;
        U16 enclId = 0;
        U8 slot = 0;
        if (pd->getEnclDeviceId(&enclId) != 0 || pd->getSlotNumber(&slot) != 0) return nullptr;
        if (enclId == address->getEnclId() && slot == address->getSlotNumber()) return pd;
    }
    return nullptr;
}

// The provider is asked when there is no snapshot or the snapshot lacks the address, so a drive
// outside the lists can still be found.
PhysicalDevice* SnapShotRaidManager::getPd(EnclSlotId* address) {
    PhysicalDevice* pd = searchPd(address);
    return pd != nullptr ? pd : rmDataPtr_->getPd(address);
}

// Every drive of the snapshot is the provider's own object for its device
// id, so the provider's index answers for the snapshot too, without a scan
// that would read the record of each drive it passes.
PhysicalDevice* SnapShotRaidManager::getPd(U16 deviceId) { return rmDataPtr_->getPd(deviceId); }

// Gives the enclosure id when there is exactly one enclosure. The result is 0 with the id, 0 with
// 0xFFFF when there is no enclosure, 1 when there are several, 2 when a drive reports 0xFFFF as
// its enclosure, and -1 on failure.
int SnapShotRaidManager::getLoneEnclId(U16* enclId) {
    int count = 0;
    if (getEnclCount(&count) != 0) return -1;
    if (count == 0) {
        if (enclId != nullptr) *enclId = 0xFFFF;
        return 0;
    }
    if (count != 1) return 1;
    // This can delete lists and logical drives handed out earlier, as initialize() drops what the
    // manager has kept.
    if (rmCfgPtr_ == nullptr) initialize();
    if (pdListPtr_ != nullptr && pdListPtr_->getCount() != 0) {
        // Drives that cannot be read are skipped and the last id read wins: 32, unreadable, 32
        // gives 32. If no drive can be read the caller gets 0xFFFF.
        U16 last = 0xFFFF;
        for (unsigned int i = 0; i < pdListPtr_->getCount(); ++i) {
            PhysicalDevice* pd = pdListPtr_->get(idx(i));
            U16 id = 0xFFFF;
            if (pd == nullptr || pd->getEnclDeviceId(&id) != 0) continue;
            if (id == 0xFFFF) return 2;
            last = id;
        }
        if (enclId != nullptr) *enclId = last;
        return 0;
    }
    // Without any drive to ask, the provider's id for the first enclosure is the answer.
    return getEnclDevId(0, enclId) == 0 ? 0 : -1;
}

// Shared by the three plain drive-list getters. A held configuration stands for a complete
// snapshot: the held list is then the only answer, and its absence gives -1. Without a
// configuration the list is fetched anew on each call and kept in looseLists_. In both cases the
// manager owns the list, and the caller must not delete it.
int SnapShotRaidManager::pdListOf(PdList* held, int (*fetch)(RmData*, PdList**), PdList** out) {
    if (rmCfgPtr_ != nullptr) {
        if (held == nullptr) return -1;
        if (out != nullptr) *out = held;
        return 0;
    }
    PdList* list = nullptr;
    int rc = fetch(rmDataPtr_, &list);
    if (rc != 0) return rc;
    keep(looseLists_, list);
    if (out != nullptr) *out = list;
    return 0;
}

// The lambda captures nothing, so it converts to the plain function pointer that pdListOf takes.
int SnapShotRaidManager::getPdList(PdList** out) {
    return pdListOf(
        pdListPtr_, [](RmData* d, PdList** l) { return d->getPdOnlyList(l); }, out);
}

int SnapShotRaidManager::getUncfgPdList(PdList** out) {
    return pdListOf(
        pdUncfgListPtr_, [](RmData* d, PdList** l) { return d->getUncfgPdList(l); }, out);
}

int SnapShotRaidManager::getSystemPdList(PdList** out) {
    return pdListOf(
        pdSystemListPtr_, [](RmData* d, PdList** l) { return d->getSystemPdList(l); }, out);
}

// Lists the configurable drives by ascending size, on request only the SATA ones. Unlike the other
// list getters it builds a new list on each call and does not keep it, so the caller deletes it.
int SnapShotRaidManager::getSortedConfigurablePdList(PdList** out, bool sataOnly) {
    PdList* uncfg = nullptr;
    int rc = getUncfgPdList(&uncfg);
    if (rc != 0) return rc;
    if (uncfg == nullptr) return -1;
    // (coerced size, drive); a size that cannot be read sorts last.
    std::vector<std::pair<U64, PhysicalDevice*>> chosen;
    for (unsigned int i = 0; i < uncfg->getCount(); ++i) {
        PhysicalDevice* pd = uncfg->get(idx(i));
        if (pd == nullptr) return -1;
        // A drive that cannot be read is not known to be taken: the list
        // of free drives is not known then, and is not given.
        bool configurable = false;
        rc = pd->isConfigurable(&configurable);
        if (rc != 0) return rc;
        if (!configurable) continue;
        if (sataOnly) {
            U8 intf = 0;
            rc = pd->getDeviceInterface(&intf);
            if (rc != 0) return rc;
            if (intf != PD_INTF_SATA) continue;
        }
        U64 size = 0;
        if (pd->getCoercedSize(&size) != 0) size = ~0ULL;
        chosen.push_back(std::make_pair(size, pd));
    }
    // No match is reported as status 12 and not as an empty list, so a result of 0 means at least
    // one drive.
    if (chosen.empty()) return TDX_STAT_DEVICE_NOT_FOUND;
    // The sort is stable, so drives of equal size keep their order from the unconfigured list:
    // drives of 200, 100 and 100 come out as the two of 100 in their old order, then the one of
    // 200.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const std::pair<U64, PhysicalDevice*>& a, const std::pair<U64, PhysicalDevice*>& b) {
                         return a.first < b.first;
                     });
    PdList* result = new PdList(4);
    if (result == nullptr) return -1;
    for (size_t i = 0; i < chosen.size(); ++i) result->add(chosen[i].second);
    if (out != nullptr)
        *out = result;
    else
        delete result;
    return 0;
}

int SnapShotRaidManager::getPdCount(U16* count) { return rmDataPtr_->getPdCount(count); }

// ---- configuration and logical drives -----------------------------------

int SnapShotRaidManager::getRmCfg(RmCfg** out) {
    // Loads the configuration alone when none is held. From then on pdListOf answers from the held
    // drive lists, which initialize() fills, so call that first where those lists are needed too.
    if (rmCfgPtr_ == nullptr) {
        RmCfg* cfg = nullptr;
        int rc = rmDataPtr_->getRmCfg(&cfg);
        if (rc != 0) return rc;
        rmCfgPtr_ = cfg;
    }
    if (out != nullptr) *out = rmCfgPtr_;
    return 0;
}

// The adapter is made on first need and stays the manager's: later calls return the same object
// until a refresh.
int SnapShotRaidManager::getAdapter(Adapter** out) {
    if (adpPtr_ == nullptr) {
        Adapter* adapter = nullptr;
        int rc = rmDataPtr_->createAdapter(&adapter);
        if (rc != 0) return rc;
        if (adapter == nullptr) return -1;
        adpPtr_ = adapter;
    }
    if (out != nullptr) *out = adpPtr_;
    return 0;
}

// This getter and the next three read the held configuration and do not load one: before
// initialize(), getRmCfg or setMirrorCfg has supplied it they return -1.
int SnapShotRaidManager::getDgList(DgList** out) { return cfgList(rmCfgPtr_, &RmCfg::getDgList, out); }

int SnapShotRaidManager::getVdList(VdList** out) { return cfgList(rmCfgPtr_, &RmCfg::getVdList, out); }

int SnapShotRaidManager::getArrayList(ReArrayList** out) { return cfgList(rmCfgPtr_, &RmCfg::getArrayList, out); }

int SnapShotRaidManager::getGhsList(SpareList** out) { return cfgList(rmCfgPtr_, &RmCfg::getGhsList, out); }

VirtualDisk* SnapShotRaidManager::searchVd(VdId* id) {
    if (rmCfgPtr_ == nullptr || id == nullptr) return nullptr;
    VdList* list = rmCfgPtr_->getVdList();
    if (list == nullptr) return nullptr;
    // The index is built on the first lookup and again when the configuration object or the number
    // of its logical drives has changed.
    if (indexedCfg_ != rmCfgPtr_ || indexedVdCount_ != list->getCount()) {
        vdByTargetId_.clear();
        // An element without an id ends the list for lookups.
        for (unsigned int i = 0; i < list->getCount(); ++i) {
            VirtualDisk* vd = list->get(idx(i));
            VdId* vdId = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
            // With the ids 0, 1, none, 3 only 0 and 1 are indexed. A lookup of 3 then fails here,
            // and getVd turns to the provider.
            if (vdId == nullptr) break;
            vdByTargetId_.emplace(vdId->getTargetId(), vd);
        }
        indexedCfg_ = rmCfgPtr_;
        indexedVdCount_ = list->getCount();
    }
    auto found = vdByTargetId_.find(id->getTargetId());
    return found != vdByTargetId_.end() ? found->second : nullptr;
}

// A logical drive of the snapshot is brought up to date by the provider, and *out is written even
// when that fails, so check the result. One that is not in the snapshot is made by the provider
// and kept in looseVds_; there a failure of any kind becomes -1. The manager owns the element
// either way.
int SnapShotRaidManager::getVd(VdId* id, VirtualDisk** out) {
    VirtualDisk* vd = searchVd(id);
    if (vd != nullptr) {
        int rc = rmDataPtr_->getVd(id, &vd, true);
        if (out != nullptr) *out = vd;
        return rc;
    }
    VirtualDisk* made = nullptr;
    if (rmDataPtr_->getVd(id, &made) != 0 || made == nullptr) return -1;
    keep(looseVds_, made);
    if (out != nullptr) *out = made;
    return 0;
}

// The provider does the deletion. The configuration's own deleteVd leaves its list as it is, so
// the snapshot shows the logical drive until the next refresh.
int SnapShotRaidManager::deleteVd(VdId* id, U8 isSSCDld, U8 clearFlag) {
    int rc = rmDataPtr_->deleteVd(id, isSSCDld, clearFlag);
    if (rc == 0 && rmCfgPtr_ != nullptr) rmCfgPtr_->deleteVd(id, isSSCDld, clearFlag);
    return rc;
}

int SnapShotRaidManager::getVdCount(U8* count) { return rmDataPtr_->getVdCount(count); }

// Makes a configuration built from the mirror data the live one. A failure, or a success that
// yields no object, leaves the current one in place.
int SnapShotRaidManager::setMirrorCfg(_CV_CONFIG_DATA* data) {
    RmCfg* fresh = nullptr;
    int rc = rmDataPtr_->setMirrorCfg(data, &fresh);
    if (rc != 0 || fresh == nullptr) return rc;
    // Callers may still hold elements of the configuration being replaced:
    // it is kept until the next refresh.
    if (rmCfgPtr_ != nullptr) keep(retiredCfgs_, rmCfgPtr_);
    // searchVd notices the new address and rebuilds its index. As the replaced configuration still
    // exists, the new one cannot share its address, so the change shows even when both hold the
    // same number of logical drives.
    rmCfgPtr_ = fresh;
    return rc;
}

int SnapShotRaidManager::buildMirrorCfg(_CV_CONFIG_DATA* data, RmCfg** out) {
    // Refused before anything is built, as the result could not be handed over.
    if (out == nullptr) return -1;
    RmCfg* fresh = nullptr;
    int rc = rmDataPtr_->setMirrorCfg(data, &fresh);
    if (rc != 0) return rc;
    if (fresh == nullptr) return -1;
    // Its elements may have been linked to the snapshot's drives: it stays
    // until the next refresh, like a replaced configuration.
    keep(retiredCfgs_, fresh);
    *out = fresh;
    return 0;
}

// ---- foreign configurations ---------------------------------------------

int SnapShotRaidManager::getFrnCfgCount() {
    // The value -1 marks a count not yet asked for. An answer of -1 from the provider is therefore
    // not remembered, and the next call asks again.
    if (foreignCfgCount_ == -1) foreignCfgCount_ = rmDataPtr_->getFrnCfgCount();
    return foreignCfgCount_;
}

// Index 255 is accepted only when the adapter supports the newer foreign-configuration calls.
// Other values pass here without a range check.
int SnapShotRaidManager::checkFrnCfgIndex(U8 index) {
    Adapter* adapter = nullptr;
    int rc = getAdapter(&adapter);
    if (rc != 0) return rc;
    bool supported = false;
    rc = adapter->isNewFrnCfgAPISupported(&supported);
    if (rc != 0) return rc;
    if (!supported && index == 255) return -1;
    return 0;
}

int SnapShotRaidManager::getFrnRmCfg(RmCfg** out, U8 index, U8 mode) {
    // Only mode 1 has its index checked; in other modes the provider gets it as it stands.
    if (mode == 1) {
        int rc = checkFrnCfgIndex(index);
        if (rc != 0) return rc;
    }
    return rmDataPtr_->getFrnRmCfg(out, index, mode);
}

int SnapShotRaidManager::importFrnCfg(U8 index) {
    int rc = checkFrnCfgIndex(index);
    if (rc != 0) return rc;
    return rmDataPtr_->importFrnCfg(index);
}

// ---- creation permissions -----------------------------------------------

int SnapShotRaidManager::vdLimitReached(bool* reached) {
    // Equality counts as reached: with a maximum of 64, a count of 63 leaves room for one more and
    // a count of 64 does not. *reached is written only on success, so callers look at the result
    // first.
    U8 vdCount = 0;
    int rc = getVdCount(&vdCount);
    if (rc != 0) return rc;
    Adapter* adapter = nullptr;
    rc = getAdapter(&adapter);
    if (rc != 0) return rc;
    U8 maxVds = 0;
    rc = adapter->getMaxAllowedVd(&maxVds);
    if (rc != 0) return rc;
    *reached = vdCount >= maxVds;
    return 0;
}

// Asks three questions in turn: is there room for another logical drive (else 26), is there a
// configurable drive (else 11), and does the provider agree. These two refusals set *allowed to
// false, while a failed query of the first two steps returns its status and leaves *allowed alone.
int SnapShotRaidManager::configAllowed(bool* allowed, bool* nonPiDriveSeen) {
    if (nonPiDriveSeen != nullptr) *nonPiDriveSeen = false;
    bool limitReached = false;
    int rc = vdLimitReached(&limitReached);
    if (rc != 0) return rc;
    if (limitReached) {
        if (allowed != nullptr) *allowed = false;
        return TDX_STAT_LD_MAX_CONFIGURED;
    }
    PdList* uncfg = nullptr;
    rc = getUncfgPdList(&uncfg);
    if (rc != 0) return rc;
    bool found = false;
    // The loop stops at the first configurable drive, so *nonPiDriveSeen speaks of the drives up
    // to that one and not of the whole list.
    for (unsigned int i = 0; uncfg != nullptr && i < uncfg->getCount() && !found; ++i) {
        PhysicalDevice* pd = uncfg->get(idx(i));
        if (pd == nullptr) continue;
        bool configurable = false;
        rc = pd->isConfigurable(&configurable);
        if (rc != 0) return rc;
        // Starts at 1, so a drive counts as non-PI only when the query stores 0.
        U16 piEligible = 1;
        pd->isPDPIEligibile(&piEligible);
        if (piEligible == 0 && nonPiDriveSeen != nullptr) *nonPiDriveSeen = true;
        if (configurable) found = true;
    }
    if (!found) {
        if (allowed != nullptr) *allowed = false;
        return TDX_STAT_CONFIG_RESOURCE_CONFLICT;
    }
    return rmDataPtr_->configAllowed(allowed);
}

// Each array of the group must pass: no member rebuilding, fewer logical drives than its maximum,
// and free space left. The first array that fails decides the result, and the provider is asked
// only when all have passed.
int SnapShotRaidManager::configAllowedOnDg(DiskGroup* dg, bool* allowed) {
    bool limitReached = false;
    int rc = vdLimitReached(&limitReached);
    if (rc != 0) return rc;
    if (!limitReached) {
        if (dg == nullptr) return -1;
        ReArrayList* arrays = nullptr;
        rc = dg->getArrayList(&arrays);
        if (rc != 0) return rc;
        for (unsigned int i = 0; i < arrays->getCount() && !limitReached; ++i) {
            Array* array = arrays->get(idx(i));
            if (array == nullptr) return -1;
            PdList* pds = nullptr;
            if (array->getPdList(&pds) == 0 && pds != nullptr) {
                for (unsigned int j = 0; j < pds->getCount(); ++j) {
                    PhysicalDevice* pd = pds->get(idx(j));
                    U16 state = 0;
                    if (pd != nullptr) pd->getFwState(&state);
                    if (state == kPdRebuild) return TDX_STAT_LD_RBLD_IN_PROGRESS;
                }
            }
            VdList* vds = nullptr;
            if (array->getVdList(&vds) != 0 || vds == nullptr) {
                if (allowed != nullptr) *allowed = false;
                return TDX_STAT_INVALID_PARAMETER;
            }
            // If the query leaves this at 0 the limit counts as reached, since no count is below
            // 0.
            U8 maxOnArray = 0;
            array->getMaxVdAllowedOnArray(&maxOnArray);
            if (vds->getCount() >= maxOnArray) {
                limitReached = true;
                break;
            }
            ArraySpaceInfoList* freeList = nullptr;
            rc = array->getFreeSpaceInfo(&freeList);
            // The free-space query tells an array without a free segment by
            // 26, the firmware's number for the logical-drive limit: that is
            // no limit reached but a drive group with nothing left to place a
            // logical drive in.
            if (rc == TDX_STAT_LD_MAX_CONFIGURED) {
                if (allowed != nullptr) *allowed = false;
                return TDX_STAT_INVALID_PARAMETER;
            }
            if (rc != 0) return rc;
            // Only the status of the query matters; the list belongs to the caller and is freed
            // unread.
            raidListDeleteAll(freeList);
        }
    }
    if (limitReached) {
        if (allowed != nullptr) *allowed = false;
        // The low byte, 0x1A, is 26, the same number as the status returned below.
        SET_OSTERROR(0x0201001Au);
        return TDX_STAT_LD_MAX_CONFIGURED;
    }
    return rmDataPtr_->configAllowedOnDg(dg, allowed);
}

// ---- hot spares ----------------------------------------------------------

int SnapShotRaidManager::isPdConfigurableAsGlobalHS(PhysicalDevice* pd, bool* ok) {
    // A global spare is tied to no array, so there is no size or drive kind to compare: being
    // configurable is enough.
    if (pd == nullptr) return -1;
    return pd->isConfigurable(ok);
}

// Makes four tests, each only when those before it held: the array can be rebuilt, the drive is
// configurable, its kind may join the members, and it is no smaller than the smallest member. A
// failed query returns its status and leaves *ok unwritten; a plain no is 0 with false.
int SnapShotRaidManager::isPdConfigurableAsDedHSforArray(PhysicalDevice* pd, Array* array, bool* ok) {
    if (pd == nullptr || array == nullptr) return -1;
    bool answer = false;
    int rc = array->isArrayRebuildAble(&answer);
    if (rc != 0) return rc;
    if (answer) {
        answer = false;
        rc = pd->isConfigurable(&answer);
        if (rc != 0) return rc;
    }
    if (answer) {
        PdList* pds = nullptr;
        rc = array->getPdList(&pds);
        if (rc != 0) return rc;
        answer = isPDCompatibleWithPDlist(pd, pds);
    }
    if (answer) {
        U64 pdSize = 0;
        U64 minSize = 0;
        rc = pd->getCoercedSize(&pdSize);
        if (rc != 0) return rc;
        rc = array->getMinPdSzInArr(&minSize);
        if (rc != 0) return rc;
        // Equality is enough: with a smallest member of 1000 blocks, a drive of 1000 passes and
        // one of 999 does not.
        answer = pdSize >= minSize;
    }
    if (ok != nullptr) *ok = answer;
    return 0;
}

// Differs from the dedicated test in two points: the drive is a spare already, so it is not asked
// whether it is configurable, and its size is held against the array's getSize instead of the
// smallest member.
int SnapShotRaidManager::isGlobalHSPusableForArray(Spare* spare, Array* array, bool* ok) {
    if (spare == nullptr || array == nullptr) return -1;
    bool answer = false;
    int rc = array->isArrayRebuildAble(&answer);
    if (rc != 0) return rc;
    PhysicalDevice* pd = nullptr;
    if (answer) {
        rc = spare->getPd(&pd);
        if (rc != 0) return rc;
        PdList* pds = nullptr;
        rc = array->getPdList(&pds);
        if (rc != 0) return rc;
        answer = isPDCompatibleWithPDlist(pd, pds);
    }
    if (answer) {
        U64 pdSize = 0;
        U64 arraySize = 0;
        rc = pd->getCoercedSize(&pdSize);
        if (rc != 0) return rc;
        rc = array->getSize(&arraySize);
        if (rc != 0) return rc;
        answer = pdSize >= arraySize;
    }
    if (ok != nullptr) *ok = answer;
    return 0;
}

// ---- drive kinds ---------------------------------------------------------

int SnapShotRaidManager::GetTTableIndex(PhysicalDevice* pd) {
    // 255 means neither SAS nor rotating to driveKind, so a null drive, or one whose queries leave
    // these values, counts as kind 3, SATA solid-state.
    U8 intf = 255;
    U8 media = 255;
    if (pd != nullptr) {
        pd->getDeviceInterface(&intf);
        pd->getPhyDeviceType(&media);
    }
    return DisksetLogic::driveKind(intf, media);
}

// For a SAS and a SATA rotating drive the answer is table entry [0][1], the HDD mixing permission.
bool SnapShotRaidManager::IsValidPDPair(PhysicalDevice* pd1, PhysicalDevice* pd2) {
    return getDisksetLogic()->isValidDiskCombination(GetTTableIndex(pd1), GetTTableIndex(pd2));
}

// The drive must pair with each member that is present; the members are not compared with each
// other. A null list, an empty one, or one with only missing drives accepts any drive.
bool SnapShotRaidManager::isPDCompatibleWithPDlist(PhysicalDevice* pd, PdList* list) {
    if (list == nullptr) return true;
    for (unsigned int i = 0; i < list->getCount(); ++i) {
        PhysicalDevice* other = list->get(idx(i));
        if (other == nullptr) continue;
        // Starts as true, so a member whose query leaves it untouched is skipped like a missing
        // one.
        bool missing = true;
        other->isPdMissing(&missing);
        if (missing) continue;
        if (!IsValidPDPair(pd, other)) return false;
    }
    return true;
}

// ---- copyback ------------------------------------------------------------

int SnapShotRaidManager::isValidCpyBackPair(PhysicalDevice* pd1, PhysicalDevice* pd2, bool* valid) {
    // Written first, so the early returns of 0 below mean a plain no and not an error.
    if (valid != nullptr) *valid = false;
    if (pd1 == nullptr || pd2 == nullptr) return 0;
    Array* array = nullptr;
    pd1->getArray(&array);
    PdList* members = nullptr;
    if (array == nullptr || array->getPdList(&members) != 0 || members == nullptr) return 0;
    if (!isPDCompatibleWithPDlist(pd2, members)) return 0;

    U16 state1 = 0;
    U16 state2 = 0;
    U64 size1 = 0;
    U64 size2 = 0;
    pd1->getFwState(&state1);
    pd2->getFwState(&state2);
    pd1->getCoercedSize(&size1);
    pd2->getCoercedSize(&size2);

    bool answer = false;
    if (state1 == kPdOnline) {
        // With pd1 online, pd2 is the target and must be at least as large: 1000 onto 1000 passes,
        // 1000 onto 900 does not.
        if (size2 >= size1) {
            if (state2 == kPdUnconfiguredGood) {
                answer = true;
            } else if (state2 == kPdHotSpare) {
                SpareList* global = nullptr;
                // A hot spare counts only if it is global or dedicated to pd1's own array; one
                // dedicated just to another array is refused.
                answer = getGhsList(&global) == 0 && hasSpareOn(global, pd2);
                if (!answer) {
                    Array* again = nullptr;
                    int rc = pd1->getArray(&again);
                    if (rc != 0) return rc;
                    if (again == nullptr) return -1;
                    SpareList* dedicated = nullptr;
                    again->getSpareList(&dedicated);
                    answer = hasSpareOn(dedicated, pd2);
                }
            }
        }
    } else if (state1 == kPdUnconfiguredGood || state1 == kPdHotSpare) {
        bool allowedToStart = false;
        // The roles are turned round: pd2 is the online drive, so pd1 must be at least as large,
        // and pd2 is asked whether copyback may start.
        if (size1 >= size2 && state2 == kPdOnline) {
            pd2->isCopyBackAllowedToStart(&allowedToStart);
            answer = allowedToStart;
        }
    }
    if (valid != nullptr) *valid = answer;
    return 0;
}

// ---- disk group of span lists -------------------------------------------

int SnapShotRaidManager::getDgFromPds(PdListList* spans, DiskGroup** out) {
    // Finds the disk group that the span lists describe, checking first their shape, then the
    // members of each array, then the whole group. Results: 1 for a mix of configurable and other
    // drives, 2 for a drive or array that cannot be had, 3 for spans of unequal length, 5 for
    // drives that do not match the array's members, 6 for a missing list, 7 for an empty one, 8
    // for no disk group. 9 to 12 come from verfyDgAndPdsForCfgCreation.
    if (spans == nullptr) return 6;
    if (spans->getCount() == 0) return 7;

    bool modeSet = false;
    bool fresh = false;
    unsigned int firstCount = 0;
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        PdList* span = spans->get(idx(i));
        if (span == nullptr) return 6;
        if (span->getCount() == 0) return 7;
        if (i == 0)
            firstCount = span->getCount();
        else if (span->getCount() != firstCount)
            return 3;
        for (unsigned int j = 0; j < span->getCount(); ++j) {
            PhysicalDevice* pd = span->get(idx(j));
            if (pd == nullptr) return 2;
            bool configurable = false;
            pd->isConfigurable(&configurable);
            // The first drive settles whether the request is for fresh drives or an existing
            // group; each later drive must agree with it.
            if (!modeSet) {
                modeSet = true;
                fresh = configurable;
                if (!fresh) {
                    U16 state = 0;
                    if (pd->getFwState(&state) != 0) return 2;
                }
            } else if (configurable != fresh) {
                return 1;
            }
        }
    }
    // Fresh drives have no group yet. That is a success with a null group, so callers must check
    // the pointer as well as the result.
    if (fresh) {
        if (out != nullptr) *out = nullptr;
        return 0;
    }

    bool degraded = false;
    Array* lastArray = nullptr;
    for (unsigned int i = 0; i < spans->getCount(); ++i) {
        PdList* span = spans->get(idx(i));
        Array* array = nullptr;
        // The first drive stands for its span, and the others are checked against the members of
        // its array. The pass above has ruled out empty spans and null drives.
        span->get(0)->getArray(&array);
        if (array == nullptr) return 2;
        lastArray = array;
        PdList* members = nullptr;
        if (array->getPdList(&members) != 0 || members == nullptr) return 5;
        for (unsigned int j = 0; j < members->getCount() && !degraded; ++j) {
            PhysicalDevice* member = members->get(idx(j));
            U16 devId = 0xFFFF;
            if (member != nullptr) member->getDeviceId(&devId);
            // A member without an id counts as missing. The array is then taken as degraded unless
            // its first logical drive is optimal; without a logical drive the state stays 0, which
            // also means degraded.
            if (devId != 0xFFFF) continue;
            VdList* vds = nullptr;
            U8 vdState = 0;
            if (array->getVdList(&vds) == 0 && vds != nullptr && vds->getCount() != 0 && vds->get(0) != nullptr)
                vds->get(0)->getState(&vdState);
            if (vdState != VD_STATE_OPTIMAL) degraded = true;
        }
        // A missing member has no counterpart in the span, so the comparison below is left out
        // once an array is degraded.
        if (degraded) continue;
        if (members->getCount() != span->getCount()) return 5;
        // Members are matched by enclosure and slot in any order: members in slots 0 and 1 match a
        // span given as slots 1 and 0, while slots 0 and 2 give 5.
        for (unsigned int j = 0; j < members->getCount(); ++j) {
            PhysicalDevice* member = members->get(idx(j));
            U16 enclId = 0;
            U8 slot = 0;
            if (member == nullptr || member->getEnclDeviceId(&enclId) != 0 || member->getSlotNumber(&slot) != 0)
                return 5;
            bool matched = false;
            for (unsigned int k = 0; k < span->getCount() && !matched; ++k) {
                PhysicalDevice* pd = span->get(idx(k));
                U16 pdEncl = 0;
                U8 pdSlot = 0;
                if (pd->getEnclDeviceId(&pdEncl) == 0 && pd->getSlotNumber(&pdSlot) == 0 && pdEncl == enclId &&
                    pdSlot == slot)
                    matched = true;
            }
            if (!matched) return 5;
        }
    }

    DiskGroup* dg = nullptr;
    if (lastArray->getDiskGroup(&dg) != 0 || dg == nullptr) return 8;
    // The group was taken from the last span alone; this call checks that the other spans belong
    // to it too.
    int rc = verfyDgAndPdsForCfgCreation(spans, dg);
    if (rc != 0) return rc;
    if (out != nullptr) *out = dg;
    return 0;
}

int SnapShotRaidManager::verfyDgAndPdsForCfgCreation(PdListList* spans, DiskGroup* dg) {
    ReArrayList* arrays = nullptr;
    if (dg == nullptr || dg->getArrayList(&arrays) != 0 || arrays == nullptr) return 9;
    if (spans == nullptr || arrays->getCount() != spans->getCount()) return 10;
    // Every array of the group must be the array of one of the span lists;
    // span lists taken from another group, or two span lists on the same
    // array, do not describe this group.
    for (unsigned int i = 0; i < arrays->getCount(); ++i) {
        Array* groupArray = arrays->get(idx(i));
        if (groupArray == nullptr) return 9;
        bool found = false;
        // For a group of two arrays and two spans that both lie on the first, the counts agree,
        // but the second array finds no span and the result is 10.
        for (unsigned int j = 0; j < spans->getCount() && !found; ++j) {
            PdList* span = spans->get(idx(j));
            PhysicalDevice* first = span != nullptr ? span->get(0) : nullptr;
            Array* array = nullptr;
            if (first == nullptr || first->getArray(&array) != 0 || array == nullptr) return 9;
            DiskGroup* spanDg = nullptr;
            if (array->getDiskGroup(&spanDg) != 0 || spanDg == nullptr) return 8;
            if (spanDg == dg && array == groupArray) found = true;
        }
        if (!found) return 10;
    }
    Array* first = arrays->get(0);
    // Each further array is compared with the first. A group of one array passes without a look at
    // its free space.
    for (unsigned int i = 1; i < arrays->getCount(); ++i) {
        int rc = compArraysForMatchingFreeSlots(first, arrays->get(idx(i)));
        if (rc != 0) return rc;
    }
    return 0;
}

// Returns 0 when both arrays have the same free segments, 11 when an array is null or has no free
// segment to offer, and 12 when the segments differ.
int SnapShotRaidManager::compArraysForMatchingFreeSlots(Array* array1, Array* array2) {
    ArraySpaceInfoList* free1 = nullptr;
    ArraySpaceInfoList* free2 = nullptr;
    if (array1 == nullptr || array2 == nullptr) return 11;
    if (array1->getFreeSpaceInfo(&free1) != 0 || free1 == nullptr || free1->getCount() == 0) {
        raidListDeleteAll(free1);
        return 11;
    }
    if (array2->getFreeSpaceInfo(&free2) != 0 || free2 == nullptr || free2->getCount() == 0) {
        raidListDeleteAll(free1);
        raidListDeleteAll(free2);
        return 11;
    }
    int rc = 0;
    if (free1->getCount() != free2->getCount()) {
        rc = 12;
    } else {
        // The order of the segments does not matter: each one of the first array needs an equal
        // one somewhere in the second.
        for (unsigned int i = 0; i < free1->getCount() && rc == 0; ++i) {
            bool matched = false;
            for (unsigned int j = 0; j < free2->getCount() && !matched; ++j)
                matched = *free1->get(idx(i)) == *free2->get(idx(j));
            if (!matched) rc = 12;
        }
    }
    // The lists from getFreeSpaceInfo belong to the caller, so a return added after the queries
    // has to free both as well.
    raidListDeleteAll(free1);
    raidListDeleteAll(free2);
    return rc;
}

U8 SnapShotRaidManager::getFWerror() {
    // Gives the firmware status held in the last recorded error word, or 0 when that word is
    // empty, of another category or without a code. Only the low byte is returned: a firmware word
    // ending in 0x1A gives 26.
    unsigned int word = GET_OSTERROR();
    if (word != 0 && OstError::category(word) == OstError::kCategoryFirmware && OstError::code(word) != 0)
        return static_cast<U8>(word & 0xFF);
    return 0;
}

// ---- pass-through operations ---------------------------------------------

int SnapShotRaidManager::getLockedForeignPDCount(U16* count) { return rmDataPtr_->getLockedForeignPDCount(count); }
// These calls go straight to the provider and neither read nor update the snapshot. After one that
// changes the controller, such as clearConfiguration or addVd, the held lists show the earlier
// state until initialize() runs again.
int SnapShotRaidManager::getEKMLockedFrgPDCnt(U16* count) { return rmDataPtr_->getEKMLockedFrgPDCnt(count); }
int SnapShotRaidManager::getEnclCount(int* count) { return rmDataPtr_->getEnclCount(count); }
int SnapShotRaidManager::getEnclDevId(int index, U16* deviceId) { return rmDataPtr_->getEnclDevId(index, deviceId); }
int SnapShotRaidManager::getEnclConnId(U16 enclDeviceId, U8* connectorId) {
    return rmDataPtr_->getEnclConnId(enclDeviceId, connectorId);
}
int SnapShotRaidManager::SpinUpPds(PdListList* spans, U32* spunUp, U32* total) {
    return rmDataPtr_->SpinUpPds(spans, spunUp, total);
}
int SnapShotRaidManager::clearConfiguration(bool force) { return rmDataPtr_->clearConfiguration(force); }
int SnapShotRaidManager::saveConfiguration(char* fileName) { return rmDataPtr_->saveConfiguration(fileName); }
int SnapShotRaidManager::restoreConfiguration(char* fileName, int* propertiesStatus) {
    return rmDataPtr_->restoreConfiguration(fileName, propertiesStatus);
}
int SnapShotRaidManager::addVd(_VD_ADD* request) { return rmDataPtr_->addVd(request); }
int SnapShotRaidManager::CreateSvd(VirtualDisk* vd, PdListList* spans, _VD_ADD& request) {
    return rmDataPtr_->CreateSvd(vd, spans, request);
}
int SnapShotRaidManager::getEmptyVd(VirtualDisk** out, U8 prl, U8 strpSz, U8 currCachePolicy, U8 defCachePolicy,
                                    U8 encryptionType) {
    return rmDataPtr_->getEmptyVd(out, prl, strpSz, currCachePolicy, defCachePolicy, encryptionType);
}
int SnapShotRaidManager::clearFrnCfg(U8 index) { return rmDataPtr_->clearFrnCfg(index); }
int SnapShotRaidManager::getOrphanPdList(PdList* list) { return rmDataPtr_->getOrphanPdList(list); }
int SnapShotRaidManager::commitConfig(UnCfgdVdOnFreshPd& request) { return rmDataPtr_->commitConfig(request); }
int SnapShotRaidManager::commitConfig(UnCfgdVdOnFreeSpOnPd& request) { return rmDataPtr_->commitConfig(request); }
int SnapShotRaidManager::takeSnapshot(int mbox, _CV_LD_SNAPSHOT_PIT_VIEW_PARAMS* params, U32 length) {
    return rmDataPtr_->takeSnapshot(mbox, params, length);
}
int SnapShotRaidManager::getSnapshotInfo(U8 targetId, _CV_LD_SNAPSHOT_ALL_INFO** out) {
    return rmDataPtr_->getSnapshotInfo(targetId, out);
}
int SnapShotRaidManager::getViewInfo(U8 targetId, _CV_LD_VIEW_INFO* info) {
    return rmDataPtr_->getViewInfo(targetId, info);
}
int SnapShotRaidManager::getViewList(_CV_LD_VIEW_LIST** out) { return rmDataPtr_->getViewList(out); }
int SnapShotRaidManager::getPinnedTargetIdsList(_CV_LD_TARGETID_LIST** out) {
    return rmDataPtr_->getPinnedTargetIdsList(out);
}
bool SnapShotRaidManager::isTargetIdValid(U8 targetId, bool update) {
    return rmDataPtr_->isTargetIdValid(targetId, update);
}
int SnapShotRaidManager::sortVdList(VdList* list) { return rmDataPtr_->sortVdList(list); }
int SnapShotRaidManager::getPdListInLd(PdList* list, U8 targetId) { return rmDataPtr_->getPdListInLd(list, targetId); }
int SnapShotRaidManager::getQuicktierVdCount(U8* count) { return rmDataPtr_->getQuicktierVdCount(count); }
int SnapShotRaidManager::getQuicktierState(U8* state) { return rmDataPtr_->getQuicktierState(state); }
int SnapShotRaidManager::getSscdTargetIdsList(_CV_LD_TARGETID_LIST** out, U8 targetId) {
    return rmDataPtr_->getSscdTargetIdsList(out, targetId);
}
int SnapShotRaidManager::setSscdTargetIdsList(U8 targetId, bool enable) {
    return rmDataPtr_->setSscdTargetIdsList(targetId, enable);
}
int SnapShotRaidManager::getSSDCachingStatus(U8 targetId, bool* enabled) {
    return rmDataPtr_->getSSDCachingStatus(targetId, enabled);
}
bool SnapShotRaidManager::isAnyVDhasOS() { return rmDataPtr_->isAnyVDhasOS(); }
