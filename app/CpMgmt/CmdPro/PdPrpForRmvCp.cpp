/*
 * Goes through the drives named on the command line and prepares them for removal or undoes that,
 * choosing the direction from the parsed options and leaving the walk to forEachListedDrive.
 */
#include "PdPrpForRmvCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "PdPrpRmvParsedObject.h"
#include "PhysicalDevice.h"
#include "VxUtil.h"

static CpRegistration<PdPrpForRmvCp> gPdPrpForRmvCpReg;

int PdPrpForRmvCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdPrpRmvParsedObject* po = opening.parsedObject<PdPrpRmvParsedObject>("PdPrpRmvParsedObject *");
    if (po == nullptr) return -1;
    // The prefix is empty for a plain prepare, so the same two messages serve both directions.
    const char* prefix = po->getUnDo() ? "Undo " : "";
    return forEachListedDrive(
        cpController, displayId, po->getEnclSlotIdList(),
        [&](PhysicalDevice* pd, unsigned short, int) {
            const int status = po->getUnDo() ? pd->undoPrepareForRemoval() : pd->prepareForRemoval();
            // The drive's own status is handed back to the walk, not a general -1.
            if (status != 0) {
                PRINT_MESSAGE(0x33600, displayId, prefix);
                return status;
            }
            PRINT_MESSAGE(0x33601, prefix);
            return 0;
        },
        [&](unsigned short, int) { PRINT_MESSAGE(0x36017, displayId, "prepare for removal"); });
}
