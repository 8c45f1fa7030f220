#include "ObjNumberCp.h"

#include "CpDisplayId.h"
#include "CpPreamble.h"
#include "CpRegistration.h"
#include "ParsedObject.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<ObjNumberCp> gObjNumberCpReg;

int ObjNumberCp::process(CpController* cpController, ParsedObject* parsedObject) {
    const int displayId = cpDisplayId(cpController);
    if (parsedObject == nullptr) {
        PRINT_MESSAGE(0x11, displayId, "ObjNumberParsedObject *");
        return -1;
    }
    const unsigned short tokenId = parsedObject->getTokenId();
    CpPreamble preamble(cpController, displayId);
    if (preamble.openManager() != 0) return -1;
    RaidManager* rm = preamble.getRaidManager();
    if (tokenId == TOKEN_LDGETNUM) {
        U8 count = 0;
        if (rm->getVdCount(&count) != 0) {
            PRINT_MESSAGE(0x32001, displayId);
            return -1;
        }
        PRINT_MESSAGE(0x32003, displayId, static_cast<int>(count));
        return count;
    }
    if (tokenId == TOKEN_PDGETNUM) {
        U16 count = 0;
        if (rm->getPdCount(&count) != 0) {
            PRINT_MESSAGE(0x33001, displayId);
            return -1;
        }
        PRINT_MESSAGE(0x33003, displayId, static_cast<int>(count));
        return count;
    }
    PRINT_MESSAGE(0x1, "ObjNumberCp called incorrectly...");
    return 0;
}
