// LdAddCp: the -Hsp drives as dedicated hot spares of a new logical drive's
// arrays, and a new logical drive joining the SSD cache's association list.
#include <memory>
#include <new>

#include "Array.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpUtil.h"
#include "EnclSlotId.h"
#include "LdAddCp.h"
#include "ListedDrive.h"
#include "PdIdListObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "Span.h"
#include "VdId.h"
#include "VirtualDisk.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

namespace {

bool isShielded(U16 state) {
    return state == kPdUnconfiguredShielded || state == kPdHotSpareShielded || state == kPdConfiguredShielded;
}

// The arrays under the logical drive's spans and the block size of its
// first drive: 0, 3 when the logical drive or an array is not found, or a
// model status.
int arraysOf(RaidManager* rm, VdId* ldId, ReArrayList* arrays, U16* blockSize) {
    int status = LdAddCp::arraysOfLd(rm, ldId, arrays);
    if (status != 0) return status;
    PdList drives(32);
    status = rm->getPdListInLd(&drives, static_cast<U8>(ldId->getTargetId() & 0xFFu));
    if (status != 0) return status;
    if (drives.getCount() == 0 || drives.get(0) == nullptr) return 3;
    return drives.get(0)->getBlockSize(blockSize);
}

}  // namespace

int LdAddCp::arraysOfLd(RaidManager* rm, VdId* ldId, ReArrayList* arrays) {
    VirtualDisk* vd = nullptr;
    int status = rm->getVd(ldId, &vd);
    if (status != 0) return status;
    if (vd == nullptr) return 3;
    SpanList* spans = nullptr;
    status = vd->getSpanList(&spans);
    if (status != 0) return status;
    if (spans == nullptr || spans->getCount() == 0) return 3;
    for (unsigned i = 0; i < spans->getCount(); ++i) {
        Span* span = spans->get(static_cast<unsigned char>(i));
        Array* array = nullptr;
        status = span != nullptr ? span->getArray(&array) : -1;
        if (status != 0) return status;
        if (array == nullptr) return 3;
        arrays->add(array);
    }
    return 0;
}

int LdAddCp::setHSP(CpController* ctrl, ArrayList<PdIdListObject*>* hspList, VdId* ldId) {
    if (hspList == nullptr || hspList->getCount() == 0) return 0;
    const int displayId = CpOpening(ctrl, nullptr).displayId();
    rmPtr_->initialize();
    if (ldId == nullptr) {
        // Without its logical drive the drives cannot be spares of its
        // arrays; nor are they made spares of every array instead.
        for (unsigned i = 0; i < hspList->getCount(); ++i) {
            const PdIdListObject* entry = hspList->get(static_cast<unsigned char>(i));
            PRINT_MESSAGE(0x33405, displayId, "Set", getEnclIdStr(entry->getenclId()),
                          static_cast<int>(entry->getslotId()), "Failed");
        }
        return 3;
    }
    ReArrayList arrays(4);
    U16 reference = 0;
    int status = arraysOf(rmPtr_, ldId, &arrays, &reference);
    if (status != 0) return status;
    int result = 0;
    for (unsigned i = 0; i < hspList->getCount(); ++i) {
        const PdIdListObject* entry = hspList->get(static_cast<unsigned char>(i));
        const U8 slot = entry->getslotId();
        U16 encl = 0;
        PhysicalDevice* pd = nullptr;
        status = ListedDrive::look(*this, ctrl, rmPtr_, entry->getenclId(), slot, &encl, &pd);
        if (status != 0) return status;
        if (pd == nullptr) {
            PRINT_MESSAGE(0x2);
            PRINT_MESSAGE(0x2);
            PRINT_MESSAGE(0x33005, displayId, getEnclIdStr(encl), static_cast<int>(slot));
            PRINT_MESSAGE(0x33405, displayId, "Set", getEnclIdStr(encl), static_cast<int>(slot), "Failed");
            // A drive asked for that is not there fails the step.
            return 3;
        }
        U16 state = 0;
        pd->getFwState(&state);
        if (isShielded(state)) {
            PRINT_MESSAGE(0x1, "Cannot set a disk in Shielded state as hotspare.\n");
            return -1;
        }
        U16 blockSize = 0;
        pd->getBlockSize(&blockSize);
        if (blockSize != reference) {
            PRINT_MESSAGE(0x1, "Block size mismatch: Cannot set a disk with different block size as hotspare.\n");
            return -1;
        }
        result = pd->makeSpare(&arrays, true, false);
        PRINT_MESSAGE(0x33405, displayId, "Set", getEnclIdStr(encl), static_cast<int>(slot),
                      result != 0 ? "Failed" : "Success");
        if (result != 0) return result;
    }
    return result;
}

int LdAddCp::associateVDsToCachePool(CpController* ctrl, U8 ldNumber, ParsedObject* po, RaidManager* rm) {
    return associateWithCachePool(ctrl, ldNumber, po, rm);
}
