/*
 * Creates an SSD-cache logical drive from listed solid-state drives and edits the list of logical
 * drives associated with such a cache. Both commands pass the same adapter checks in process;
 * TOKEN_QUICKTIER then goes straight to the association, while creation first resolves the drives
 * into a span, checks them and commits the new logical drive. The steps share state through
 * members: the span must be stored before configSSSCD runs, and the id that configSSSCD keeps
 * tells the association which cache to change. After a creation the association runs only when the
 * command asks to assign.
 */
#include "SSCDAddCp.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Adapter.h"
#include "CfgSSCDAddParsedObject.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "ListedLd.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "UnCfgdVdOnFreshPd.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_LD_TARGETID_LIST.h"

static CpRegistration<SSCDAddCp> gSSCDAddCpReg;

namespace {

const char kPoKind[] = "CfgSSCAddParsedObject *";
const U8 kSolidState = 1;
const unsigned kMaxRowSize = 32;
// Stands for all logical drives, but only as the sole entry of the command's list.
const U8 kAllLds = 64;

// Cuts the target id to its low byte, the width of the ids in the association list; 0xFF is
// returned when the drive is null or its id is not a VdId.
U8 targetOf(VirtualDisk* vd) {
    VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
    return id != nullptr ? static_cast<U8>(id->getTargetId() & 0xFFu) : 0xFF;
}

// The first SSD-cache logical drive of the sorted list with target id `t`
// (any target id when `any`), or null.
VirtualDisk* cacheLdOf(VdList* vds, U8 t, bool any) {
    for (unsigned i = 0; vds != nullptr && i < vds->getCount(); ++i) {
        VirtualDisk* vd = vds->get(static_cast<unsigned char>(i));
        if (vd != nullptr && vd->isVdSSCD() && (any || targetOf(vd) == t)) return vd;
    }
    return nullptr;
}

void reportCacheLd(U8 t) {
    PRINT_MESSAGE(0x1, " VD : ");
    PRINT_MESSAGE(0x3, static_cast<int>(t));
    PRINT_MESSAGE(0x1, " is SSCD VD, Can't associate to Quicktier Pool\n");
}

}  // namespace

SSCDAddCp::SSCDAddCp() : cfgPdListPtr_(nullptr), newVdIdPtr(nullptr) {}

// The object owns the id of the logical drive it created, so that the id outlives the request it
// came from.
SSCDAddCp::~SSCDAddCp() {
    delete cfgPdListPtr_;
    delete newVdIdPtr;
}

int SSCDAddCp::process(CpController* ctrl, ParsedObject* parsedObject) {
    CpOpening opening(ctrl, parsedObject);
    CfgSSCDAddParsedObject* po = opening.parsedObject<CfgSSCDAddParsedObject>(kPoKind);
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitIgnored) != 0) return -1;
    const int displayId = opening.displayId();
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();

    // An adapter without an SSD cache, or with all of it configured,
    // refuses both commands before any drive is looked at.
    U16 maximum = 0, current = 0;
    // Both values start at 0, so a maximum that is not filled in is treated as an adapter without
    // a cache.
    adapter->getMaxConfigurableSSCSize(&maximum);
    adapter->getCurrentSSCSize(&current);
    // With a maximum of 512, a current size of 600 is refused here, 512 is refused below as fully
    // configured, and 511 goes on.
    if (maximum == 0 || current > maximum) {
        PRINT_MESSAGE(0x1, "SSC is not supported \n");
        return -1;
    }
    if (current == maximum) {
        PRINT_MESSAGE(0x1, "Maximum SSC is already configured to ");
        PRINT_MESSAGE(0x3, static_cast<int>(maximum));
        PRINT_MESSAGE(0x2);
        return -1;
    }
    int status = checkPiSupport(adapter, po->getEnblPI());
    if (status != 0) return status;
    // The association command needs no drives, so it leaves before the drive list is required.
    if (po->getTokenId() == TOKEN_QUICKTIER) return associateVDsToCachePool(ctrl, po, rm);

    if (po->getEnclSlotIdList() == nullptr) return -1;
    bool writeBack = false;
    adapter->isSSCWriteBackEnabled(&writeBack);
    if (po->getWritePolicy() == CfgSSCDAddParsedObject::kWriteBack && !writeBack) {
        PRINT_MESSAGE(0x1, "SSC is not supported WriteBack Mode \n");
        return -1;
    }
    status = spanOfSolidStateDrives(ctrl, po, rm);
    if (status != 0) return status;

    DiskGroup* dg = nullptr;
    // A non-zero code means the lookup itself was refused and is reported by its code; a drive
    // group found with code 0 is refused separately below.
    const int code = rm->getDgFromPds(userPdListListPtr_, &dg);
    if (code != 0) {
        reportDgCode(code, displayId);
        return -1;
    }
    if (dg != nullptr) {
        // Drives of a drive group cannot make a new cache logical drive:
        // the command ends here rather than build on what the model would
        // accept of them.
        PRINT_MESSAGE(0x1, "\n error in configuration \n");
        return -1;
    }
    status = checkConfigAllowed(rm, displayId);
    if (status != 0) return status;
    status = configSSSCD(ctrl, po, rm);
    // configSSSCD's own refusals are -1 and 3, so -2 can only come from the commit; it gets its
    // own message instead of the general one.
    if (status == -2) {
        PRINT_MESSAGE(0x36067);
        return -2;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x35073, displayId);
        return status;
    }
    // The creation has just stored the new id, so the association works on this cache and not on
    // an older one.
    if (po->AssignRemove_ == CfgSSCDAddParsedObject::kAssign) return associateVDsToCachePool(ctrl, po, rm);
    return 0;
}

// Replaces any earlier drive list with a single span holding the listed drives in the command's
// order. The first drive that cannot be resolved or is not solid state ends the command with a
// non-zero status.
int SSCDAddCp::spanOfSolidStateDrives(CpController* ctrl, CfgSSCDAddParsedObject* po, RaidManager* rm) {
    const int displayId = CpOpening(ctrl, po).displayId();
    freeUserPdList();
    userPdListListPtr_ = new (std::nothrow) PdListList(4);
    std::unique_ptr<PdList> span(new (std::nothrow) PdList(4));
    if (userPdListListPtr_ == nullptr || span == nullptr) {
        PRINT_MESSAGE(0x14, "Pd List");
        return -1;
    }
    EnclSlotIdList* drives = po->getEnclSlotIdList();
    for (unsigned i = 0; i < drives->getCount(); ++i) {
        const EnclSlotId* entry = drives->get(static_cast<unsigned char>(i));
        const U8 slot = entry->getSlotNumber();
        U16 encl = 0;
        PhysicalDevice* pd = nullptr;
        const int resolved = ListedDrive::find(*this, ctrl, rm, displayId, *entry, &encl, &pd);
        if (resolved != 0) return resolved;
        U8 type = 0;
        pd->getPhyDeviceType(&type);
        if (type != kSolidState) {
            PRINT_MESSAGE(0x33307, displayId, getEnclIdStr(encl), static_cast<int>(slot));
            return -1;
        }
        span->add(pd);
    }
    // The span is handed over only after every drive has passed; until then the unique_ptr frees
    // it on an early return, and the outer list stays empty.
    userPdListListPtr_->add(span.release());
    return 0;
}

// Turns the stored span into a creation request and commits it. Returns -1 when a precondition or
// a check fails, 3 when a drive was not accepted or no id came back, and otherwise the commit's
// status.
int SSCDAddCp::configSSSCD(CpController* ctrl, ParsedObject* parsedObject, RaidManager* rm) {
    CfgSSCDAddParsedObject* po = dynamic_cast<CfgSSCDAddParsedObject*>(parsedObject);
    if (po == nullptr || po->getEnclSlotIdList() == nullptr || rm == nullptr || userPdListListPtr_ == nullptr ||
        userPdListListPtr_->getCount() == 0)
        return -1;
    // This opening serves only to give the display id; it is never opened.
    const int displayId = CpOpening(ctrl, nullptr).displayId();
    Adapter* adapter = nullptr;
    if (rm->getAdapter(&adapter) != 0 || adapter == nullptr) return -1;
    bool writeBack = false, raid5 = false;
    adapter->isSSCWriteBackEnabled(&writeBack);
    adapter->isSSCSupportRaid5(&raid5);
    // spanOfSolidStateDrives stores exactly one span, so the first entry holds all the drives.
    PdList* user = userPdListListPtr_->get(0);
    const unsigned perSpan = user->getCount();

    std::unique_ptr<UnCfgdVdOnFreshPd> request(UnCfgdVdOnFreshPd::create(ctrl->getController()));
    if (request == nullptr) return -1;
    request->getConfigurablePdList(nullptr);
    // Without write back the cache only reads, over RAID 0; with it, RAID 1
    // and (where the adapter offers it) RAID 5 keep what it holds.
    const U8 level = po->getRaidLevel();
    const bool levelOffered = level == 0 || (writeBack && (level == 1 || (level == 5 && raid5)));
    if (!levelOffered) {
        PRINT_MESSAGE(0x1, "Unsupported RAID level \n");
        return -1;
    }
    request->setRaidLevel(level);
    if (po->getWritePolicy() == CfgSSCDAddParsedObject::kForcedWriteBack) {
        // Forced write back is write back that the battery's state does not
        // turn off.
        request->setWrPolicy(CfgSSCDAddParsedObject::kWriteBack);
        request->setWriteCacheBadBBU(1);
    } else {
        request->setWrPolicy(po->getWritePolicy());
    }
    // The clamp keeps the cast from wrapping, as 256 would become 0; spans above kMaxRowSize are
    // refused a few lines further on.
    request->setPdPerSpan(static_cast<U8>(std::min<unsigned>(perSpan, 0xFF)));
    PdListList spans(1);
    *request->getPdListList() = &spans;
    // The request is given only the address of the local list, so this guard deletes the spans on
    // every way out. It is declared after the list and is therefore destroyed before it, while the
    // entries can still be reached.
    struct Release {
        PdListList& lists;
        ~Release() {
            for (unsigned i = 0; i < lists.getCount(); ++i) delete lists.get(static_cast<unsigned char>(i));
        }
    } release{spans};

    if (perSpan > kMaxRowSize) {
        PRINT_MESSAGE(0x1, "Can't Configure more than Max Row Size =");
        PRINT_MESSAGE(0x3, static_cast<int>(kMaxRowSize));
        PRINT_MESSAGE(0x2);
        return -1;
    }
    std::unique_ptr<PdList> span(new (std::nothrow) PdList(static_cast<unsigned char>(perSpan > 0 ? perSpan : 1)));
    if (span == nullptr) return -1;
    for (unsigned d = 0; d < perSpan; ++d) {
        PhysicalDevice* pd = user->get(static_cast<unsigned char>(d));
        U16 secured = 0;
        pd->getPDSecuredState(&secured);
        // The drives of the span are compared with each other by the
        // controller's rules for mixing drive kinds (SAS and SATA SSDs), as
        // the creation commands compare theirs: such a span is refused
        // before anything is sent.
        if (!rm->isPDCompatibleWithPDlist(pd, span.get())) return -1;
        // A drive refused here ends the loop without an error of its own. If the third of four is
        // refused, the span holds two, is not added to the request, and the count test below
        // reports it and returns 3.
        if (!request->isPdValid(pd) || !request->isPdValidToAddToTheList(pd)) break;
        span->add(pd);
    }
    if (span->getCount() == perSpan) {
        if (po->getEnblPI()) {
            // Protection information is asked for the logical drive as a whole, so one drive that
            // is not eligible, or cannot be asked, refuses the span.
            for (unsigned d = 0; d < span->getCount(); ++d) {
                U16 eligible = 0;
                if (span->get(static_cast<unsigned char>(d))->isPDPIEligibile(&eligible) != 0) return -1;
                if (eligible == 0) {
                    PRINT_MESSAGE(0x1, "PD Doesn't support PI\n");
                    return -1;
                }
            }
        }
        // From here on the guard above, not the unique_ptr, frees the span.
        spans.add(span.release());
    }
    if (spans.getCount() < userPdListListPtr_->getCount()) {
        PRINT_MESSAGE(0x36017, displayId, "configuration");
        return 3;
    }
    const char* name = po->getLdName();
    if (name != nullptr && name[0] != '\0') request->setName(name);
    U16 blockSize = 0;
    // The first drive's block size is used for the whole span.
    user->get(0)->getBlockSize(&blockSize);
    applySize(request.get(), 0, blockSize);
    request->setPIInFreshVd(po->getEnblPI() ? 8 : 0);
    request->setSSCD(1);
    const int status = rm->commitConfig(*request);
    VdId* id = nullptr;
    request->getVdId(&id);
    // The id is fetched after the commit whatever its status, and replaces the one held before,
    // which is deleted first so that it does not leak.
    delete newVdIdPtr;
    newVdIdPtr = id;
    // Without an id the association could not name the new cache, so even a commit that returned 0
    // counts as failed.
    if (id == nullptr) return status != 0 ? status : 3;
    if (status == 0) PRINT_MESSAGE(0x3507a, displayId, static_cast<int>(id->getDisplayId()));
    return status;
}

// Reads the cache's whole association list, adds or removes ids in the copy W, and writes the
// edited list back in one call. Every refusal returns before that write, so a command that is
// turned down halfway changes nothing on the controller.
int SSCDAddCp::associateVDsToCachePool(CpController* ctrl, ParsedObject* parsedObject, RaidManager* rm) {
    const int displayId = CpOpening(ctrl, parsedObject).displayId();
    Adapter* adapter = nullptr;
    if (rm == nullptr || rm->getAdapter(&adapter) != 0 || adapter == nullptr) return -1;
    bool manual = false;
    adapter->isManualSSCAssociation(&manual);
    if (!manual) {
        PRINT_MESSAGE(0x1, "Manual SSC Association is not allowed\n");
        return -1;
    }
    CfgSSCDAddParsedObject* po = dynamic_cast<CfgSSCDAddParsedObject*>(parsedObject);
    if (po == nullptr) {
        PRINT_MESSAGE(0x11, displayId, kPoKind);
        return -1;
    }
    const ArrayList<unsigned char>* L = po->getLdList();
    const bool remove = po->AssignRemove_ == CfgSSCDAddParsedObject::kRemove;

    // The cache size and the logical-drive limit as the controller gives
    // them now; without them nothing is decided.
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    int status = fw::read<FwCmd::kCtrlGetInfo>(fwController(ctrl), info);
    if (status != 0) {
        PRINT_MESSAGE(0x30023, displayId);
        return status;
    }
    // The cache: the logical drive just created, else the first SSD-cache
    // logical drive of the configuration.
    U8 cacheTarget = 0;
    if (newVdIdPtr != nullptr) {
        cacheTarget = static_cast<U8>(newVdIdPtr->getTargetId() & 0xFFu);
    } else {
        VdList* vds = nullptr;
        VirtualDisk* cache = nullptr;
        if (rm->getVdList(&vds) == 0 && vds != nullptr) {
            // Sorting first makes the choice of the first cache depend on the list's sort order
            // and not on the order in which it was read.
            rm->sortVdList(vds);
            cache = cacheLdOf(vds, 0, true);
        }
        if (cache == nullptr) {
            PRINT_MESSAGE(0x1, "Failed to associate the VD as there is no Quicktier\n");
            return -1;
        }
        cacheTarget = targetOf(cache);
    }
    if (info.currentSSCsize == 0) {
        PRINT_MESSAGE(0x1, remove ? "NO VD is associated with Quicktier\n"
                                  : "Failed to associate the VD as there is no Quicktier\n");
        return -1;
    }
    _CV_LD_TARGETID_LIST* read = nullptr;
    if (adapter->getSscdTargetIds(&read, cacheTarget) != 0 || read == nullptr) {
        PRINT_MESSAGE(0x36017, displayId, "Quicktier association read");
        return 1;
    }
    const std::uint32_t readCount = read->count;
    std::vector<U8> W;
    // A list longer than the logical drives the controller can hold is no
    // list to change and write back.
    const bool fits = readCount <= info.maxLDs;
    // The count comes from the record itself, so no entry is read until the count has been held
    // against the controller's limit.
    for (std::uint32_t i = 0; fits && i < readCount; ++i) W.push_back(read->targetId[i]);
    // The record is released as the byte array it is treated as, and before the test below, so
    // that both outcomes free it.
    delete[] reinterpret_cast<std::uint8_t*>(read);
    if (!fits) {
        PRINT_MESSAGE(0x36017, displayId, "Quicktier association read");
        return 1;
    }
    // The number of associations before the change; comparing W with it later shows whether the
    // command altered anything.
    const size_t E = W.size();
    // An empty list in the command is not an error: it ends with 0 and nothing is written.
    if (L->getCount() == 0) return 0;

    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "LD");
        return -1;
    }
    // The value 64 next to other entries is looked up like an ordinary id.
    const bool allMode = L->getCount() == 1 && L->get(0) == kAllLds;
    const bool removeAll = allMode && remove;
    if (ldCount == 0) {
        // A count of 0 is confirmed before it is believed. After the message W is still unchanged,
        // so the size test below ends the command with -1, except when all associations are to be
        // removed.
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
    } else if (!removeAll) {
        VdList* vds = nullptr;
        const int listed = ListedLd::list(rm, displayId, &vds);
        if (listed != 0) return listed;
        rm->sortVdList(vds);
        // The count and the list come from separate calls, so the smaller bounds the walk: a count
        // of 5 with a list of 4 gives 4.
        const unsigned candidates = allMode ? std::min<unsigned>(ldCount, vds->getCount()) : L->getCount();
        for (unsigned k = 0; k < candidates; ++k) {
            U8 t = 0;
            bool isCache = false;
            if (allMode) {
                VirtualDisk* vd = vds->get(static_cast<unsigned char>(k));
                VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
                if (id == nullptr) continue;
                t = id->getDisplayId();
                isCache = vd->isVdSSCD();
            } else {
                t = L->get(static_cast<unsigned char>(k));
                bool present = false;
                const int read = ListedLd::find(rm, displayId, t, &present);
                if (read != 0) return read;
                // One id that does not exist ends the whole command, even if earlier ids were
                // already put into W.
                if (!present) return -1;
                isCache = cacheLdOf(vds, t, false) != nullptr;
            }
            // A cache cannot be associated with a cache. It is reported and passed over, and the
            // remaining candidates are still handled.
            if (isCache) {
                reportCacheLd(t);
                continue;
            }
            if (E == 0) {
                // Nothing is associated, so nothing can be taken out; W stays empty and the size
                // test below turns this into a failure.
                if (remove) break;
                W.push_back(t);
                continue;
            }
            const auto at = std::find(W.begin(), W.end(), t);
            if (remove) {
                // Removal is strict where adding is lenient: an id that is already associated is
                // left alone when added, but one that is not there refuses the removal. Removing
                // 3,3 therefore fails at the second 3, with nothing written.
                if (at == W.end()) {
                    PRINT_MESSAGE(0x1, "VD is not associated with Quicktier\n");
                    return -1;
                }
                W.erase(at);
            } else if (at == W.end()) {
                W.push_back(t);
            }
        }
    }
    // A command only adds or only removes, so an equal size means an unchanged list. With 1 and 2
    // associated, adding 2 leaves two entries and fails here, while adding 3 makes three and goes
    // on.
    if (W.size() == E && !removeAll) {
        PRINT_MESSAGE(0x1, remove ? "failed to remove VD from Cache\n" : "failed to add VD to Cache \n");
        return -1;
    }
    // Removing everything skips both the walk and the size test, so an empty list is written even
    // when nothing was associated.
    if (removeAll) W.clear();
    // At least one record is allocated, so the size and count fields have storage when W is empty.
    const size_t entries = std::max<size_t>(W.size(), 1);
    std::vector<std::uint8_t> buffer(entries * sizeof(_CV_LD_TARGETID_LIST), 0);
    _CV_LD_TARGETID_LIST* record = reinterpret_cast<_CV_LD_TARGETID_LIST*>(buffer.data());
    record->size = static_cast<std::uint32_t>(buffer.size());
    record->count = static_cast<std::uint32_t>(W.size());
    // An empty vector may give a null pointer, which memcpy must not receive even for 0 bytes.
    if (!W.empty()) std::memcpy(buffer.data() + offsetof(_CV_LD_TARGETID_LIST, targetId), W.data(), W.size());
    status = adapter->setSscdTargetIds(record);
    if (status == 0) {
        PRINT_MESSAGE(0x1, remove ? "Successfully removed VD from Cache  \n" : "Successfully assigned VD to Cache  \n");
    } else {
        PRINT_MESSAGE(0x1, remove ? "Dis-association failed ! \n" : "Association failed ! \n");
    }
    // Only the low byte of the write's status is returned, so a status of -1 reaches the caller as
    // 255.
    return status & 0xFF;
}
