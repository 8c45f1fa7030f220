#include "LdDelCp.h"

#include <cstdint>
#include <cstdio>

#include "Adapter.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FirstFailure.h"
#include "HostPlatform.h"
#include "LdDelParsedObject.h"
#include "ListedLd.h"
#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_LD_TARGETID_LIST.h"

static CpRegistration<LdDelCp> gLdDelCpReg;

namespace {

const char kNoQuicktier[] = "Quicktier is not supported \n";
const char kNotQuicktier[] = "VD is not Quicktier\n";
const char kIsQuicktier[] = " Virtual Disk is an Quicktier. Please Use Quicktier Command for Deleting the VD \n";
const char kAssociated[] = " Virtual Disk is associate with Quicktier. Please Use force option to delete \n";

// Whether the SSD-cache association list read for the drive names its own
// target id: 0 with the answer, or the read's status.
int associatedWithCache(VirtualDisk* vd, unsigned targetId, bool* associated) {
    _CV_LD_TARGETID_LIST* list = nullptr;
    const int status = vd->getSscdTargetIdsList(&list);
    *associated = false;
    if (status == 0 && list != nullptr) {
        for (std::uint32_t i = 0; i < list->count; ++i)
            if (list->targetId[i] == targetId) *associated = true;
    }
    delete[] reinterpret_cast<std::uint8_t*>(list);
    return status;
}

}  // namespace

int LdDelCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    LdDelParsedObject* po = opening.parsedObject<LdDelParsedObject>("LdDelParsedObject *");
    if (po == nullptr) return -1;
    const unsigned short tokenId = po->getTokenId();
    const int ctrlDisplayId = opening.displayId();
    const int displayId = po->getDisplayControllerId();
    // The manager is refreshed and its adapter fetched without messages of
    // their own; only a missing manager is reported.
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    rm->initialize();
    Adapter* adapter = nullptr;
    if (rm->getAdapter(&adapter) != 0 || adapter == nullptr) return -1;
    unsigned char vdCount = 0;
    if (rm->getVdCount(&vdCount) != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return -1;
    }
    VdList* vds = nullptr;
    rm->getVdList(&vds);
    const bool all = po->ldAll_ != 0;
    if (all && vdCount == 0) {
        // Nothing to delete is said, once the configuration agrees.
        const int read = ListedLd::confirmNone(rm, ctrlDisplayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return 0;
    }
    // -LALL takes the drives from the list: without it, drives the firmware
    // counts would be passed over in silence.
    if (all && vds == nullptr) {
        const int listed = ListedLd::list(rm, ctrlDisplayId, &vds);
        if (listed != 0) return listed;
    }
    if (vds != nullptr) rm->sortVdList(vds);
    const bool force = po->forceLdCfg_;
    // With -LALL the firmware's count and the snapshot's list were read at
    // different moments: only drives the list holds are taken.
    unsigned int passes = 0;
    if (!all && po->ldList_ != nullptr)
        passes = po->ldList_->getCount();
    else if (all && vds != nullptr)
        passes = vds->getCount() < vdCount ? vds->getCount() : vdCount;

    // Every listed drive is tried; the run ends with the first failure's
    // status, a refusal's -1 included.
    FirstFailure failures;
    // With -LALL, whether a drive of the command's kind was met: none is
    // said, not passed over in silence.
    bool met = false;
    for (unsigned int i = 0; i < passes; ++i) {
        unsigned int number = 0;
        if (!all) {
            number = po->ldList_->get(static_cast<unsigned char>(i));
            bool present = false;
            const int read = ListedLd::find(rm, ctrlDisplayId, static_cast<unsigned char>(number), &present);
            if (read != 0) return failures.stopAt(read);
            if (!present) continue;
        } else {
            VirtualDisk* listed = vds->get(static_cast<unsigned char>(i));
            VdId* listedId = listed != nullptr ? dynamic_cast<VdId*>(listed->getId()) : nullptr;
            if (listedId == nullptr) continue;
            number = listedId->getDisplayId();
        }
        VdIdTdx id(static_cast<U8>(number), static_cast<U16>(number), 0xFFFF);
        VirtualDisk* vd = nullptr;
        if (rm->getVd(&id, &vd) != 0 || vd == nullptr) {
            PRINT_MESSAGE(0x35017, "VD object");
            failures.note(-1);
            continue;
        }
        const unsigned int targetId = id.getTargetId();
        if (vd->isSnapshotEnabled() != 0) {
            std::printf("Snapshot is enabled on the Virtual Disk %u. Cannot delete Virtual Disk %u\n", number, number);
            failures.note(-1);
            continue;
        }
        const bool isCache = vd->isVdSSCD();
        unsigned char cacheSupported = 0;
        adapter->isSSCSupported(&cacheSupported);
        if (tokenId == TOKEN_CFGQUICKTIERDEL) {
            if (cacheSupported == 0) {
                PRINT_MESSAGE(0x1, kNoQuicktier);
                return failures.stopAt(-1);
            }
            if (!isCache) {
                if (all) continue;
                PRINT_MESSAGE(0x1, kNotQuicktier);
                return failures.stopAt(-1);
            }
            met = true;
        } else if (cacheSupported != 0) {
            if (isCache) {
                if (all) continue;
                PRINT_MESSAGE(0x1, kIsQuicktier);
                return failures.stopAt(-1);
            }
            bool associated = false;
            const int status = associatedWithCache(vd, targetId, &associated);
            failures.note(status);
            if (status != 0 && !force) {
                // Without the list the drive cannot be shown to be free of
                // the cache: it is not deleted.
                PRINT_MESSAGE(0x35017, "Quicktier association list");
                return failures.stopAt(status);
            }
            if (associated && !force) {
                PRINT_MESSAGE(0x1, kAssociated);
                return failures.stopAt(-1);
            }
        }
        if (hostPlatform().guardsOsDrives && !force && vd->isOSVD()) {
            char text[128];
            std::snprintf(text, sizeof text,
                          "Virtual Disk %u is an OS drive - cannot be deleted without force option.\n", number);
            PRINT_MESSAGE(0x1, text);
            return failures.stopAt(-1);
        }
        const int status = force ? rm->deleteVd(&id, 1, isCache ? 1 : 0) : rm->deleteVd(&id, isCache ? 1 : 0, 0);
        if (status == 0 || status == -2) {
            PRINT_MESSAGE(0x32201, displayId, static_cast<int>(number), static_cast<int>(targetId));
            if (status == -2) PRINT_MESSAGE(0x36067);
            continue;
        }
        PRINT_MESSAGE(0x32202, displayId, static_cast<int>(number));
        return failures.stopAt(status);
    }
    if (all && tokenId == TOKEN_CFGQUICKTIERDEL && !met) PRINT_MESSAGE(0x32203, displayId);
    return failures.result();
}
