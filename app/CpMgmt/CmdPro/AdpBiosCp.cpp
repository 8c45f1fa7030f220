/*
 * Shows or changes the BIOS settings held in one data block on the controller. Each run reads the
 * controller information and then the block, and accepts the block only if its bytes sum to 0
 * modulo 256. Displaying prints from that copy, while every change passes through one helper that
 * sets a byte, renews the checksum and writes the whole block. The block is a member shared by
 * both steps, so the read must succeed before the helper is used.
 */
#include "AdpBiosCp.h"

#include <cstring>

#include "AdpBiosParsedObject.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "TokenIds.h"
#include "CpRegistration.h"
#include "DcmdTdxDpParams.h"
#include "FwCalls.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"

static CpRegistration<AdpBiosCp> gAdpBiosCpReg;

AdpBiosCp::AdpBiosCp() { std::memset(&cvBiosData_, 0, sizeof cvBiosData_); }

// The field must point into cvBiosData_, because that block is what gets summed and written. The
// already and done messages take the state text, and the failed message takes the verb. Returns 0
// if the value was already set, without a write.
int AdpBiosCp::change(CpController* cpController, int displayId, std::uint8_t* field, std::uint8_t wanted,
                      unsigned already, unsigned failed, unsigned done, const char* state, const char* verb) {
    if (*field == wanted) {
        PRINT_MESSAGE(already, state, displayId);
        return 0;
    }
    *field = wanted;
    // The checksum byte makes the 64 bytes sum to 0 modulo 256.
    cvBiosData_.checkSum = cvBiosData_.expectedCheckSum();
    if (fw::write<FwCmd::kCtrlSetBios>(fwController(cpController), cvBiosData_) != 0) {
        PRINT_MESSAGE(failed, verb, displayId);
        return -1;
    }
    PRINT_MESSAGE(done, state, displayId);
    return 0;
}

// An object of another type counts as changing the controller, so only a confirmed display request
// is treated as read-only.
bool AdpBiosCp::changesController(const ParsedObject& po) {
    const AdpBiosParsedObject* p = dynamic_cast<const AdpBiosParsedObject*>(&po);
    return p == nullptr || p->getActionId() != TOKEN_DSPLY;
}

int AdpBiosCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpBiosParsedObject* po = opening.parsedObject<AdpBiosParsedObject>("AdpBiosCp::process(): PoPtr...");
    if (po == nullptr) return -1;
    Controller* controller = opening.controller();
    const int displayId = opening.displayId();
    unsigned short action = po->getActionId();

    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    // Needed for the headless bit tested below; a failure ends the run before the BIOS block is
    // read.
    int status = fw::read<FwCmd::kCtrlGetInfo>(controller, info);
    if (status != 0) {
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    // The block is filled before the read, and the read starts from it, so
    // that a reply that carries no data (or only part of it) leaves bytes
    // whose sum is not 0: every block a controller sends sums to 0 modulo
    // 256, and only such a block is shown, changed and written back.
    std::memset(&cvBiosData_, 0xFF, sizeof cvBiosData_);
    DcmdTdxDpParams read(FwCmd::kCtrlGetBios, 0, 0, 0, reinterpret_cast<std::uint8_t*>(&cvBiosData_),
                         sizeof cvBiosData_);
    read.setReadsOverCallerBytes();
    // An untouched block of 64 bytes of 0xFF sums to 16320, which leaves 192 modulo 256, so a
    // reply without data is refused here.
    if (controller == nullptr || controller->execute(&read) != 0 ||
        _CV_BIOS_DATA::byteSum(reinterpret_cast<const std::uint8_t*>(&cvBiosData_), sizeof cvBiosData_) != 0) {
        PRINT_MESSAGE(0x30007, displayId);
        return -1;
    }
    // Bit 18 of the adapter operations decides whether the ignore-error and safe-mode settings are
    // accepted.
    const bool headless = ((info.adapterOperations2 >> 18) & 1u) != 0;

    // These point into the member block, as the helper requires.
    std::uint8_t* expose = &cvBiosData_.doNotExpose;
    std::uint8_t* onError = &cvBiosData_.continueOnError;
    std::uint8_t* autoSelect = &cvBiosData_.autoSelectBootLd;
    switch (action) {
        case TOKEN_DSPLY: {
            // The field is a negative: 0 means the BIOS is exposed and shows as "Enabled".
            PRINT_MESSAGE(0x31405, displayId, cvBiosData_.doNotExpose != 0 ? "Disabled" : "Enabled");
            static const char* const kOnError[] = {"Stop on", "Bypass", "Ignore", "Safe Mode"};
            // The value indexes the table, so 4 or more prints no line for this setting.
            if (cvBiosData_.continueOnError < 4) PRINT_MESSAGE(0x31406, kOnError[cvBiosData_.continueOnError]);
            PRINT_MESSAGE(0x37138, displayId, cvBiosData_.autoSelectBootLd != 0 ? "Enabled" : "Disabled");
            return 0;
        }
        case TOKEN_ENBL:
            // Enabling writes 0 here because the field says "do not expose".
            return change(cpController, displayId, expose, 0, 0x31403, 0x31404, 0x31402, "Enabled", "Enable");
        case TOKEN_DSBL:
            return change(cpController, displayId, expose, 1, 0x31403, 0x31404, 0x31402, "Disabled", "Disable");
        case TOKEN_SOE:
            return change(cpController, displayId, onError, 0, 0x31403, 0x31408, 0x31407, "Stop On Error",
                          "Stop On Error");
        case TOKEN_BE:
            return change(cpController, displayId, onError, 1, 0x31403, 0x31408, 0x31407, "Bypass Error",
                          "Bypass Error");
        case TOKEN_HCOE:
            // Refused with -1 and no message when the controller lacks the headless bit.
            if (!headless) return -1;
            return change(cpController, displayId, onError, 2, 0x31403, 0x31408, 0x31407, "Ignore Error",
                          "Ignore Error");
        case TOKEN_HSM:
            if (!headless) return -1;
            return change(cpController, displayId, onError, 3, 0x31403, 0x31408, 0x31407, "Safe Mode", "Safe Mode");
        case TOKEN_ENBLAUTOSELECTBOOTLD:
            // Unlike the expose field, this one is positive: 1 enables.
            return change(cpController, displayId, autoSelect, 1, 0x37137, 0x37139, 0x37136, "Enabled", "Enable");
        case TOKEN_DSBLAUTOSELECTBOOTLD:
            return change(cpController, displayId, autoSelect, 0, 0x37137, 0x37139, 0x37136, "Disabled", "Disable");
        default:
            return 0;
    }
}
