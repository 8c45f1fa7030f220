/*
 * Shows or clears the firmware's terminal log and sets or reads its battery setting. process()
 * sends the display sub-option to TermLogWalk and hands the others to handelSubop(), which runs
 * one firmware command and then prints one message for its outcome. changesController() sorts the
 * same sub-options into reading and changing ones, so a new sub-option has to be considered in
 * both places.
 */
#include "AdpTTYLogCp.h"

#include "AdpTTYLogPo.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "FwCommands.h"
#include "TermLogWalk.h"
#include "VxUtil.h"

static CpRegistration<AdpTTYLogCp> gAdpTTYLogReg;

namespace {

// What the battery does for the terminal log, by the get reply's byte.
const char* batteryWord(std::uint8_t value) {
    switch (value) {
        case 0:
            return "OFF";
        case 1:
            return "ON";
        case 2:
            return "temporarily off for this boot";
        default:
            return "Unknown";
    }
}

}  // namespace

bool AdpTTYLogCp::changesController(const ParsedObject& po) {
    const AdpTTYLogPo* p = dynamic_cast<const AdpTTYLogPo*>(&po);
    // An object of another type counts as changing the controller, the stricter of the two
    // answers.
    if (p == nullptr) return true;
    return p->getSuboption() != AdpTTYLogPo::kDisplay && p->getSuboption() != AdpTTYLogPo::kBbuGet;
}

int AdpTTYLogCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpTTYLogPo* po = opening.parsedObject<AdpTTYLogPo>("AdpTTYLogPo *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();
    if (po->getSuboption() != AdpTTYLogPo::kDisplay) return handelSubop(cpController, displayId, po->getSuboption());
    PRINT_MESSAGE(0x36007, displayId);
    return TermLogWalk::walk(cpController);
}

int AdpTTYLogCp::handelSubop(CpController* cpController, int displayId, std::uint16_t suboption) {
    Controller* controller = fwController(cpController);
    // Stays null for clear and get; the last message below, which prints it, is reached only by
    // the three cases that set it.
    const char* word = nullptr;
    std::uint8_t setting = 0;
    int status = 0;
    switch (suboption) {
        case AdpTTYLogPo::kClear:
            status = fw::run<FwCmd::kCtrlClearTtyLog>(controller);
            break;
        case AdpTTYLogPo::kBbuOn:
            word = "ON";
            status = fw::run<FwCmd::kCtrlEnableTtyBbu>(controller);
            break;
        case AdpTTYLogPo::kBbuOff:
            word = "OFF";
            status = fw::run<FwCmd::kCtrlDisableTtyBbu>(controller);
            break;
        case AdpTTYLogPo::kBbuOffTemp:
            word = "temporarily off for this boot";
            status = fw::run<FwCmd::kCtrlDisableTtyBbuThisBoot>(controller);
            break;
        case AdpTTYLogPo::kBbuGet:
            status = fw::read<FwCmd::kCtrlGetTtyBbu>(controller, setting);
            break;
        default:
            // An unknown sub-option ends here without a firmware command or a message.
            return -1;
    }
    if (status != 0) {
        PRINT_MESSAGE(0x3000A, displayId);
        return status;
    }
    if (suboption == AdpTTYLogPo::kClear) {
        PRINT_MESSAGE(0x31a10, displayId);
    } else if (suboption == AdpTTYLogPo::kBbuGet) {
        // A reply byte of 2 prints "temporarily off for this boot", while 7 prints "Unknown".
        PRINT_MESSAGE(0x31a12, batteryWord(setting), displayId);
    } else {
        PRINT_MESSAGE(0x31a11, word, displayId);
    }
    return 0;
}
