#include "PdListCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "FirstFailure.h"
#include "ListedDrive.h"
#include "ParsedObject.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<PdListCp> gPdListCpReg;

int PdListCp::sortFunc(PhysicalDevice** p1, PhysicalDevice** p2) {
    U16 e1 = 0;
    U16 e2 = 0;
    U8 s1 = 0;
    U8 s2 = 0;
    if (p1 == nullptr || p2 == nullptr || !ListedDrive::place(*p1, &e1, &s1) || !ListedDrive::place(*p2, &e2, &s2)) {
        return 0;
    }
    if (e1 != e2) {
        return e1 < e2 ? -1 : 1;
    }
    return static_cast<int>(s1) - static_cast<int>(s2);
}

int PdListCp::listDrives(RaidManager* rm, PdList** drives) {
    int status = rm->getPdList(drives);
    if (status != 0) {
        return status;
    }
    // The manager's list holds the members of the arrays only when it could
    // read the configuration; without it the configured drives would be
    // left out of the listing without a word.
    DgList* groups = nullptr;
    return rm->getDgList(&groups) == 0 ? 0 : -1;
}

int PdListCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    // The dispatcher has just refreshed the manager for this command; a
    // second refresh would drop every drive object and read each drive's
    // record again.
    if (opening.open(CpOpening::kInitSkipped) != 0) {
        return -1;
    }
    PdList* drives = nullptr;
    int status = listDrives(opening.getRaidManager(), &drives);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "get PD list");
        return status;
    }
    PRINT_MESSAGE(0x12, displayId);
    if (drives == nullptr) {
        return 0;
    }
    drives->sort(&PdListCp::sortFunc);
    // A drive whose information cannot be read is reported in its place;
    // the others are listed all the same.
    FirstFailure failures;
    for (unsigned i = 0; i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        if (pd != nullptr) {
            failures.note(ListedDrive::show(displayId, pd));
        }
    }
    return failures.result();
}
