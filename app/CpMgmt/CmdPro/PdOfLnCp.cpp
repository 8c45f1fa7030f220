/*
 * Hands the whole command to setListedState, with kPdOffline as the target state.
 */
#include "PdOfLnCp.h"

#include "CpRegistration.h"
#include "_CV_PD_STATE.h"

static CpRegistration<PdOfLnCp> gPdOfLnCpReg;

int PdOfLnCp::process(CpController* cpController, ParsedObject* parsedObject) {
    return setListedState(cpController, parsedObject, kPdOffline, 0x33401);
}
