#include "LdMakeSecureCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "LdMakeSecureParsedObject.h"
#include "ListedLd.h"
#include "RaidManager.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<LdMakeSecureCp> gLdMakeSecureCpReg;

namespace {

// The first logical drive of the sorted list shown under `number`.
VirtualDisk* shownAs(ArrayList<VirtualDisk*>* list, unsigned char number) {
    for (unsigned i = 0; i < list->getCount(); ++i) {
        VirtualDisk* vd = list->get(static_cast<unsigned char>(i));
        VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
        if (id != nullptr && id->getDisplayId() == number) return vd;
    }
    return nullptr;
}

unsigned targetIdOf(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    return id != nullptr ? id->getTargetId() : 0;
}

}  // namespace

int LdMakeSecureCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    LdMakeSecureParsedObject* po = opening.parsedObject<LdMakeSecureParsedObject>("LdMakeSecureParsedObject *");
    if (po == nullptr) return -1;
    unsigned count = po->getLdCount();
    // The dispatcher's snapshot is the one used: no initialisation here.
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    const int displayId = opening.displayId();

    U8 ldCount = 0;
    if (rm->getVdCount(&ldCount) != 0) {
        PRINT_MESSAGE(0x32001, displayId);
        return -1;
    }
    const bool all = po->isAllLds();
    if (all) count = ldCount;
    // Nothing to secure is not a success.
    if (ldCount == 0) {
        const int read = ListedLd::confirmNone(rm, displayId);
        if (read != 0) return read;
        PRINT_MESSAGE(0x32004, displayId);
        return -1;
    }
    ArrayList<VirtualDisk*>* list = nullptr;
    // Without the configuration there is no list of logical drives.
    const int listed = ListedLd::list(rm, displayId, &list);
    if (listed != 0) return listed;
    rm->sortVdList(list);

    // 0 once a logical drive was secured; -1 while none was. A drive that
    // may not be secured is reported and does not change it; a number that
    // names no logical drive is reported and makes the run end with -1.
    int rc = -1;
    bool missing = false;
    for (unsigned i = 0; i < count; ++i) {
        VirtualDisk* vd = nullptr;
        unsigned char number = 0;
        if (all) {
            if (i >= list->getCount()) break;
            vd = list->get(static_cast<unsigned char>(i));
            VdId* id = vd != nullptr ? dynamic_cast<VdId*>(vd->getId()) : nullptr;
            if (id == nullptr) continue;
            number = id->getDisplayId();
        } else {
            number = po->getLdNumber(static_cast<unsigned char>(i));
            bool present = false;
            const int read = ListedLd::find(rm, displayId, number, &present);
            if (read != 0) return read;
            if (!present) {
                missing = true;
                continue;
            }
            vd = shownAs(list, number);
            // The list and the check come from one snapshot; should they
            // disagree, no logical drive is used for the number.
            if (vd == nullptr) {
                PRINT_MESSAGE(0x32005, displayId, static_cast<int>(number));
                missing = true;
                continue;
            }
        }
        PRINT_MESSAGE(0x3501A, "", static_cast<int>(number), static_cast<int>(targetIdOf(vd)));
        // A drive that is secured already is said so, not "not allowed".
        U8 encryption = 0;
        if (vd->getEncryptionType(&encryption) == 0 && encryption != 0) {
            PRINT_MESSAGE(0x36123);
            continue;
        }
        // A word that cannot be read is a failure, never "not allowed".
        bool allowed = false;
        const int read = vd->isVdValidToMakeSecure(&allowed);
        if (read != 0) {
            PRINT_MESSAGE(0x378C1, displayId, static_cast<int>(number));
            return read;
        }
        if (!allowed) {
            PRINT_MESSAGE(0x3610B);
            continue;
        }
        rc = vd->LdMakeSecure();
        if (rc != 0) {
            PRINT_MESSAGE(0x36109);
            return rc;
        }
        PRINT_MESSAGE(0x3610A);
    }
    return missing ? -1 : rc;
}
