/*
 * Serves both clock commands with one process(): the token of the parsed line decides whether a
 * time stamp is read from the firmware and printed, or filled from the command line and written.
 * The status of the firmware command picks the message and is also the return value.
 */
#include "AdpSetGetTimeCp.h"

#include <cstring>

#include "AdpTimeParsedObject.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "VxUtil.h"
#include "_CV_TIME_STAMP.h"

static CpRegistration<AdpSetGetTimeCp> gAdpSetGetTimeCpReg;

// Every token except the get one counts as a change, so a form added later is treated as changing
// until it is excluded here.
bool AdpSetGetTimeCp::changesController(const ParsedObject& po) { return po.getTokenId() != TOKEN_ADPGETTIME; }

int AdpSetGetTimeCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpTimeParsedObject* po = opening.parsedObject<AdpTimeParsedObject>("AdpTimeParsedObject *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();

    _CV_TIME_STAMP stamp;
    std::memset(&stamp, 0, sizeof stamp);
    if (po->getTokenId() == TOKEN_ADPGETTIME) {
        int status = fw::read<FwCmd::kCtrlGetTime>(fwController(cpController), stamp);
        if (status != 0) {
            PRINT_MESSAGE(0x30007, displayId);
        } else {
            PRINT_MESSAGE(0x31F01, displayId, stamp.month, stamp.day, stamp.year, stamp.hour, stamp.minute,
                          stamp.second);
        }
        return status;
    }

    // A set command always carries its date and time (the parser refuses a
    // line without them); an object without them sends nothing.
    if (po->getDateTime(&stamp) != 0) return -1;
    // The status is kept because it is needed twice, for the message and for the caller.
    int status = fw::write<FwCmd::kCtrlSetTime>(fwController(cpController), stamp);
    PRINT_MESSAGE(status != 0 ? 0x30008 : 0x31F02, displayId);
    return status;
}
