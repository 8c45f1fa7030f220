/*
 * Supplies the defaults every command processor inherits: a single pass, access to the wrapper's
 * controller, and the resolving of an enclosure id given as a placeholder.
 */
#include "CommandProcessor.h"

#include "Controller.h"
#include "ControllerId.h"
#include "CpController.h"
#include "CpOpening.h"
#include "RaidManager.h"
#include "VxUtil.h"

CommandProcessor::CommandProcessor() {}
CommandProcessor::~CommandProcessor() {}

bool CommandProcessor::isDone() { return true; }

int CommandProcessor::validateEnclId(CpController* cpController, unsigned short* enclId) {
    if (cpController == nullptr || enclId == nullptr) return -1;
    Controller* controller = cpController->getController();
    const int displayId = (controller != nullptr && controller->getControllerId() != nullptr)
                              ? controller->getControllerId()->getDisplayId()
                              : 0xFF;
    CpOpening opening(controller, displayId);
    if (opening.openManager() != 0) return -1;
    RaidManager* rm = opening.getRaidManager();
    // The manager is opened before this test, so even an explicit id gets -1 when there is no
    // manager.
    if (*enclId != 0xCCCC) return 0;
    // The lookup works on a copy, so the caller's id changes only on result 0; on any other result
    // it still holds 0xCCCC.
    unsigned short lone = *enclId;
    const int result = rm->getLoneEnclId(&lone);
    if (result == 1) {
        PRINT_MESSAGE(0x33008);
    } else if (result == 2) {
        PRINT_MESSAGE(0x33009);
    } else if (result == 0) {
        *enclId = lone;
    }
    return result;
}

Controller* CommandProcessor::fwController(CpController* cpController) {
    return cpController != nullptr ? cpController->getController() : nullptr;
}
