/*
 * Reads the PCI location of one controller and prints it as a short heading and three lines in
 * hexadecimal. process() clears the member record, lets the controller fill it, and prints the
 * page when that read succeeds; otherwise the status of the failed read is the result.
 */
#include "AdpGetPciInfoCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "ParsedObject.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {
void printLine(const std::string& text) {
    PRINT_MESSAGE(0x1, text.c_str());
    PRINT_MESSAGE(0x2);
}
}  // namespace

AdpGetPciInfoCp::AdpGetPciInfoCp() { std::memset(&pciInfo_, 0, sizeof pciInfo_); }

int AdpGetPciInfoCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    Controller* controller = opening.controller();
    // Cleared on every run, so that numbers left from an earlier run cannot show. A null
    // controller counts as a failed read, with -1.
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    int status = controller != nullptr ? controller->getPciInfo(&pciInfo_) : -1;
    if (status != 0) {
        PRINT_MESSAGE(0x1, "Unable to get PCI Information : ");
        return status;
    }
    const int displayId = opening.displayId();
    printLine(vxFormat("PCI information for Controller %d", displayId));
    printLine("--------------------------------");
    printLine(vxFormat("Bus Number      : %x", pciInfo_.busNumber));
    printLine(vxFormat("Device Number   : %x", pciInfo_.deviceNumber));
    printLine(vxFormat("Function Number : %x", pciInfo_.functionNumber));
    PRINT_MESSAGE(0x2);
    return status;
}
