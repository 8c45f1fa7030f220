#include "ObjNumberCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "OstError.h"
#include "ParsedObject.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<ObjNumberCp> gObjNumberCpReg;

namespace {

// The count line and the count, or the failure message and -1 when the
// count could not be read.
int reportCount(int status, unsigned int count, unsigned int failureMessage, unsigned int countMessage, int displayId) {
    if (status != 0) {
        PRINT_MESSAGE(failureMessage, displayId);
        return -1;
    }
    PRINT_MESSAGE(countMessage, displayId, static_cast<int>(count));
    return static_cast<int>(count);
}

}  // namespace

int ObjNumberCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    if (parsedObject == nullptr) {
        PRINT_MESSAGE(0x11, displayId, "ObjNumberParsedObject *");
        return -1;
    }
    const unsigned short tokenId = parsedObject->getTokenId();
    // The counts run on every selected adapter and the last one's count is
    // the exit code: a firmware failure recorded on an earlier adapter must
    // not replace it.
    SET_OSTERROR(0);
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    if (tokenId == TOKEN_LDGETNUM) {
        U8 count = 0;
        const int status = rm->getVdCount(&count);
        return reportCount(status, count, 0x32001, 0x32003, displayId);
    }
    if (tokenId == TOKEN_PDGETNUM) {
        U16 count = 0;
        const int status = rm->getPdCount(&count);
        return reportCount(status, count, 0x33001, 0x33003, displayId);
    }
    PRINT_MESSAGE(0x1, "ObjNumberCp called incorrectly...");
    return 0;
}
