/*
 * Sets each listed drive to unconfigured good through forEachListedDrive, which is given a
 * callback for the work on one drive. The callback reads the drive's present state before it sets
 * the new one, because a JBOD drive needs the force option. It returns 0 for a converted drive and
 * a nonzero status otherwise, after printing the message that fits.
 */
#include "PdMakeGoodCp.h"

#include "CpOpening.h"
#include "CpRegistration.h"
#include "CpUtil.h"
#include "PdOffLineParsedObject.h"
#include "PhysicalDevice.h"
#include "TdxStat.h"
#include "VxUtil.h"
#include "_CV_PD_STATE.h"

static CpRegistration<PdMakeGoodCp> gPdMakeGoodCpReg;

int PdMakeGoodCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    PdOffLineParsedObject* po = opening.parsedObject<PdOffLineParsedObject>("PdOffLineParsedObject *");
    if (po == nullptr) return -1;
    return forEachListedDrive(cpController, displayId, po->getEnclSlotIdList(),
                              [&](PhysicalDevice* pd, unsigned short enclId, int slot) {
                                  // A state that cannot be read does not count as "not JBOD": the
                                  // drive is left alone rather than converted without -Force.
                                  unsigned short fwState = 0;
                                  int status = pd->getFwState(&fwState);
                                  if (status != 0) {
                                      PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), slot);
                                      return status;
                                  }
                                  // The refusal comes before setState, so the drive is not
                                  // touched. Drives in any other state go on without needing the
                                  // force option.
                                  if (fwState == kPdJbod && !po->getForceGood()) {
                                      PRINT_MESSAGE(0x3360a);
                                      return -1;
                                  }
                                  status = pd->setState(kPdUnconfiguredGood);
                                  // Tested ahead of the general failure below, which would
                                  // otherwise catch this status too and print the less exact
                                  // message.
                                  if (status == static_cast<int>(TDX_STAT_PD_MAX_UNCONFIGURED)) {
                                      PRINT_MESSAGE(0x37204);
                                      return status;
                                  }
                                  if (status != 0) {
                                      PRINT_MESSAGE(0x33402, displayId, getEnclIdStr(enclId), slot);
                                      return status;
                                  }
                                  PRINT_MESSAGE(0x33404, displayId, getEnclIdStr(enclId), slot);
                                  return 0;
                              });
}
