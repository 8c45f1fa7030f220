/*
 * Clears an adapter's configuration through the RAID manager, with or without force, and turns the
 * resulting status into messages and a return code.
 */
#include "AdpCfgClrCp.h"

#include "AdpCfgClrParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "HostPlatform.h"
#include "RaidManager.h"
#include "TdxStat.h"
#include "VxUtil.h"

static CpRegistration<AdpCfgClrCp> gAdpCfgClrCpReg;

// The manager is neither refreshed nor asked for its adapter: the clear is
// one request to the firmware.
int AdpCfgClrCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpCfgClrParsedObject* po = opening.parsedObject<AdpCfgClrParsedObject>("AdpCfgClrParsedObject *");
    if (po == nullptr) return -1;
    const int displayId = po->getDisplayControllerId();
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    int status = 0;
    if (po->forceClrCfg_) {
        // The forced path skips the operating-system check below.
        status = rm->clearConfiguration(true);
    } else {
        // The drives are asked about an operating system only on hosts that guard such drives;
        // elsewhere the clear goes straight to the firmware.
        if (hostPlatform().guardsOsDrives && rm->isAnyVDhasOS()) {
            PRINT_MESSAGE(0x1,
                          "\n There are one or more Virtual Disks which are OS drives - cannot clear configuration "
                          "without force option. \n");
            return -1;
        }
        status = rm->clearConfiguration(false);
        // This explains the refusal but does not end the command: the status still runs through
        // the checks below and is returned.
        if (status == TDX_STAT_LD_SSCD_CACHE_PRESENT) PRINT_MESSAGE(0x3610D);
        PRINT_MESSAGE(0x2);
    }
    if (status == 0) {
        PRINT_MESSAGE(0x35001, displayId);
        return 0;
    }
    // -2 has its own message, which replaces the general failure text.
    if (status == -2) {
        PRINT_MESSAGE(0x36067);
        return -2;
    }
    PRINT_MESSAGE(0x35002, displayId);
    return status;
}
