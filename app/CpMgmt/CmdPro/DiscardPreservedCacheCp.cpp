#include "DiscardPreservedCacheCp.h"

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "LdInfoParsedObject.h"
#include "PreservedCacheListCp.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<DiscardPreservedCacheCp> gDiscardPreservedCacheCpReg;

namespace {

const char kRemoveBlocked[] = "Remove Blocked access ";
const char kOfflineText[] =
    "\n One or more virtual drives are Offline. In order to discard preserved cache use -force option. This will "
    "discard the preserved cache & delete the offline virtual drives.\n";
const char kDeleteFailed[] = "Deletion of offline virtual drive failed. \n";

bool hasCache(U64 map, unsigned int targetId) { return targetId < 64 && (map & (1ull << targetId)) != 0; }

}  // namespace

int DiscardPreservedCacheCp::readState(VirtualDisk* vd, LdState* out) {
    int status = vd->getState(&out->state);
    if (status == 0) status = vd->getCurrentAccessPolicy(&out->accessPolicy);
    if (status == 0) status = vd->getAccessPolicyStatus(&out->policyStatus);
    // A drive whose state is not known is neither discarded nor deleted.
    if (status != 0) PRINT_MESSAGE(0x35017, "VD object");
    return status;
}

int DiscardPreservedCacheCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    LdInfoParsedObject* po = opening.parsedObject<LdInfoParsedObject>("DiscardPreservedCacheParsedObject *...");
    if (po == nullptr) return -1;
    unsigned int count = po->getLdCount();
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    const int displayId = opening.displayId();
    RaidManager* rm = opening.getRaidManager();
    Adapter* adapter = opening.getAdapter();
    U64 map = 0;
    const int read = PreservedCacheListCp::readMap(adapter, displayId, &map);
    if (read != 0 || map == 0) return read;
    const bool all = po->isAllLds();
    const bool force = po->getForceOption();
    if (all) count = PreservedCacheListCp::targetIdBound(adapter);
    auto targetOf = [&](unsigned int i) { return all ? i : static_cast<unsigned int>(po->getLdNumber(i)); };

    PRINT_MESSAGE(0x12, displayId);
    VdList* vds = nullptr;
    rm->getVdList(&vds);

    // First the blocked accesses; an offline drive without -force stops the
    // command before anything is discarded.
    bool lifted = false;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int targetId = targetOf(i);
        VirtualDisk* vd =
            hasCache(map, targetId) ? PreservedCacheListCp::findByTargetId(vds, targetId, nullptr) : nullptr;
        if (vd == nullptr) continue;
        LdState s;
        int status = readState(vd, &s);
        if (status != 0) return status;
        if (s.accessPolicy == kBlocked && s.policyStatus == kBlockedByCache) {
            status = vd->setRemoveBlockedAccess(all ? 1 : 0);
            if (status != 0) {
                PRINT_MESSAGE(0x32406, kRemoveBlocked, displayId, static_cast<int>(targetId));
                return status;
            }
            if (all)
                PRINT_MESSAGE(0x18, displayId, "Remove Blocked access is Success");
            else
                PRINT_MESSAGE(0x32405, kRemoveBlocked, displayId, static_cast<int>(targetId),
                              static_cast<int>(targetId));
            lifted = true;
        }
        if (s.state == kOffline && !force) {
            if (!s.blocked()) PRINT_MESSAGE(0x1, kOfflineText);
            return -1;
        }
    }

    // The model keeps each drive's records as first read: after a lift the
    // second pass reads them again from the controller.
    if (lifted) {
        vds = nullptr;
        if (rm->initialize() != 0 || rm->getAdapter(&adapter) != 0 || adapter == nullptr) {
            PRINT_MESSAGE(0x30023, displayId);
            return -1;
        }
        rm->getVdList(&vds);
    }

    // A selected cache that stays is reported, and the command then ends
    // with -1 once the others were handled.
    bool kept = false;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned int targetId = targetOf(i);
        if (!hasCache(map, targetId)) {
            if (!all) PRINT_MESSAGE(0x32008, static_cast<int>(targetId));
            continue;
        }
        // The cache of a logical drive the configuration no longer holds
        // can only be written to a drive that is gone: -force discards it,
        // as it does an offline drive's (there is no drive to delete).
        VirtualDisk* vd = PreservedCacheListCp::findByTargetId(vds, targetId, nullptr);
        LdState s;
        int status = 0;
        if (vd != nullptr) {
            status = readState(vd, &s);
            if (status != 0) return status;
        }
        // Kept: the cache of a drive whose access is blocked, and without
        // -force that of a drive that is gone.
        const bool keep = vd != nullptr ? s.blocked() : !force;
        if (keep) {
            PRINT_MESSAGE(0x3200A, static_cast<int>(targetId));
            kept = true;
            continue;
        }
        status = adapter->clearPreservedCacheData(static_cast<U8>(targetId));
        if (status != 0) {
            PRINT_MESSAGE(0x3200A, static_cast<int>(targetId));
            return status;
        }
        PRINT_MESSAGE(0x32009, static_cast<int>(targetId));
        if (vd == nullptr || s.state != kOffline) continue;
        VdId* id = dynamic_cast<VdId*>(vd->getId());
        status = id != nullptr ? rm->deleteVd(id, vd->isVdSSCD() ? 1 : 0, 0) : -1;
        if (status != 0) {
            PRINT_MESSAGE(0x1, kDeleteFailed);
            return status;
        }
    }
    return kept ? -1 : 0;
}
