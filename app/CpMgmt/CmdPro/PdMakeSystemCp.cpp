/*
 * Hands the whole command to setListedState, with kPdJbod as the target state.
 */
#include "PdMakeSystemCp.h"

#include "CpRegistration.h"
#include "_CV_PD_STATE.h"

static CpRegistration<PdMakeSystemCp> gPdMakeSystemCpReg;

int PdMakeSystemCp::process(CpController* cpController, ParsedObject* parsedObject) {
    return setListedState(cpController, parsedObject, kPdJbod, 0x33606);
}
