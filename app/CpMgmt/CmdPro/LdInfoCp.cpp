/*
 * Shows the selected logical drives with their dedicated hot spares. process only fetches the
 * parsed options and starts the inherited walk, which calls back beginAdapter for the header and
 * processLd for a drive. The first drive that cannot be described, or whose spares cannot be read,
 * stops the walk with that status.
 */
#include "LdInfoCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "LdDescription.h"
#include "LdInfoParsedObject.h"
#include "PhysicalDevice.h"
#include "Spare.h"
#include "VirtualDisk.h"
#include "VxUtil.h"

static CpRegistration<LdInfoCp> gLdInfoCpReg;

LdInfoCp::LdInfoCp() : LdSelectionCp(kListLookup) {}

int LdInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdInfoParsedObject* po = opening.parsedObject<LdInfoParsedObject>("LdInfoParsedObject *...");
    if (po == nullptr) return -1;
    return walkLdSelection(cpController, displayId, *po);
}

void LdInfoCp::beginAdapter(int displayId) { PRINT_MESSAGE(0x32101, displayId); }

int LdInfoCp::processLd(int, VirtualDisk* vd, bool* stop) {
    if (!printLdDescription(vd)) {
        // A logical drive that cannot be described is a failure, not an
        // empty block.
        PRINT_MESSAGE(0x35017, "VD information");
        *stop = true;
        return -1;
    }
    PRINT_MESSAGE(0x2);
    PRINT_MESSAGE(0x2);
    const int status = showDedicatedSpares(vd);
    if (status != 0) *stop = true;
    return status;
}

int LdInfoCp::showDedicatedSpares(VirtualDisk* vd) {
    SpareList* spares = nullptr;
    int status = vd->getDedHspList(&spares);
    if (status != 0) {
        PRINT_MESSAGE(0x35017, "Hot Spare");
        return status;
    }
    // No list and an empty list both mean no spares: no count line is printed and the drive still
    // succeeds.
    if (spares == nullptr || spares->getCount() == 0) return 0;
    PRINT_MESSAGE(0x32106, static_cast<int>(spares->getCount()));
    for (unsigned int j = 0; j < spares->getCount(); ++j) {
        Spare* spare = spares->get(static_cast<unsigned char>(j));
        PhysicalDevice* pd = nullptr;
        status = spare != nullptr ? spare->getPd(&pd) : -1;
        // A null device reported with status 0 becomes a failure, since the device is dereferenced
        // below.
        if (status == 0 && pd == nullptr) status = -1;
        if (status != 0) {
            PRINT_MESSAGE(0x35017, "PD object");
            return status;
        }
        U16 enclId = 0;
        U8 slot = 0;
        status = pd->getEnclDeviceId(&enclId);
        // The slot is read only after the enclosure id succeeded, so one check covers both and
        // keeps the first error.
        if (status == 0) status = pd->getSlotNumber(&slot);
        if (status != 0) {
            PRINT_MESSAGE(0x35017, "PD ID");
            return status;
        }
        // One output line is built from four messages; the last supplies the line end, and spares
        // are numbered from 0.
        PRINT_MESSAGE(0x1, "    ");
        PRINT_MESSAGE(0x3, static_cast<int>(j));
        PRINT_MESSAGE(0x1, ": ");
        PRINT_MESSAGE(0x33007, getEnclIdStr(enclId), static_cast<int>(slot));
    }
    return 0;
}
