/*
 * Gives an adapter's selected logical drives the power-saving policy that matches the level
 * keyword. process() reads the controller information and the manufacturing defaults, and turns
 * the command down before any drive is touched if they rule it out. It then hands over to
 * walkLdSelection(), whose overridden steps note in stopped_, handled_, walked_ and last_ how the
 * walk went. process() picks its result from these notes afterwards.
 */
#include "LdPowerPolicyCp.h"

#include <cstring>

#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCalls.h"
#include "LdPowerPolicyParsedObject.h"
#include "RaidManager.h"
#include "VdIdTdx.h"
#include "VirtualDisk.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "_CV_CTRL_INFO.h"
#include "_CV_MFC_DEFAULTS.h"

static CpRegistration<LdPowerPolicyCp> gLdPowerPolicyCpReg;

namespace {

const char kPowerPolicyItem[] = "LdPowerPolicy";

// Bits of the manufacturing defaults' power-saving byte.
const unsigned kNoPerLdLevels = 3;  // levels cannot be chosen per logical drive
const unsigned kNoMaximum = 4;      // maximum power saving on logical drives not allowed

// Bits count from 0 and must stay below 32: word 0x08 with bit 3 gives true.
bool bitOf(std::uint32_t word, unsigned bit) { return ((word >> bit) & 1u) != 0; }

// An id of another type gives 0; the value goes only into the success message.
int targetIdOf(VirtualDisk* vd) {
    VdIdTdx* id = dynamic_cast<VdIdTdx*>(vd->getId());
    return id != nullptr ? id->getTargetId() : 0;
}

int ldNumberOf(VirtualDisk* vd) {
    VdId* id = dynamic_cast<VdId*>(vd->getId());
    return id != nullptr ? id->getDisplayId() : 0;
}

}  // namespace

LdPowerPolicyCp::LdPowerPolicyCp()
    : LdSelectionCp(kIdLookup),
      level_(0),
      maxWithCache_(false),
      maximumForbidden_(false),
      handled_(false),
      stopped_(false),
      walked_(false),
      last_(0) {}

int LdPowerPolicyCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    LdPowerPolicyParsedObject* po = opening.parsedObject<LdPowerPolicyParsedObject>("LdPowerPolicyParsedObject");
    if (po == nullptr) return -1;
    level_ = po->getPowerSavingLevel();
    if (opening.openManager() != 0) return -1;
    Controller* controller = cpController->getController();

    // A controller information that cannot be read stays zero: the adapter
    // then offers no power saving.
    _CV_CTRL_INFO info;
    std::memset(&info, 0, sizeof info);
    (void)fw::read<FwCmd::kCtrlGetInfo>(controller, info);
    if (!bitOf(info.ldOperations, _CV_CTRL_INFO::supportPowerSavings)) {
        PRINT_MESSAGE(0x1, "Adapter does not support Power savings on logical drives.\n");
        return -1;
    }
    maxWithCache_ = bitOf(info.ldOperations, _CV_CTRL_INFO::supportPSMaxWithCache);

    _CV_MFC_DEFAULTS defaults;
    std::memset(&defaults, 0, sizeof defaults);
    const int status = fw::read<FwCmd::kCtrlGetMfcDefaults>(controller, defaults);
    if (status != 0) {
        PRINT_MESSAGE(0x1, "\nFailed to read MFC default data from adapter\n");
        VXAPPLOG(__FILE__, __LINE__, LOG_MODULE_VERBIX, LOG_LEVEL_ERROR,
                 string(vxFormat("LDSetPowerPolicy: command 0x%08x failed with status %d", FwCmd::kCtrlGetMfcDefaults,
                                 status)
                            .c_str()));
        return -1;
    }
    const std::uint8_t disable = defaults.disablePowerSavings;
    // 0x08 has bit 3 set and ends the command; 0xFF has it set too but passes this test.
    if (disable != 0xFF && bitOf(disable, kNoPerLdLevels)) {
        PRINT_MESSAGE(0x1, "Power savings level cannot be set on per logical drive basis.\n");
        return -1;
    }
    // Only noted here, since the refusal depends on the policy byte, which processLd() works out;
    // 0x10 gives true.
    maximumForbidden_ = bitOf(disable, kNoMaximum);
    // Without the caching variant plain maximum already writes 6, so the separate keyword is
    // refused.
    if (!maxWithCache_ && level_ == TOKEN_MAXIMUMWITHOUTCACHING) {
        PRINT_MESSAGE(0x1, "Invalid power savings level input.\n");
        return -1;
    }

    const int walk = walkLdSelection(cpController, displayId, *po);
    // Tested before handled_: if one drive succeeds and the next fails in beginUpdate(), last_
    // still holds 0 and would hide the failure.
    if (stopped_) return walk;
    if (handled_) return last_;
    // Logical-drive numbers that do not exist leave the result as it was.
    if (walked_) {
        VdList* list = nullptr;
        RaidManager* rm = getWalkManager();
        if (rm != nullptr && rm->getVdList(&list) == 0 && list != nullptr) return 0;
    }
    return walk;
}

void LdPowerPolicyCp::reportCountFailure(int displayId) { PRINT_MESSAGE(0x36017, displayId, "LD"); }

void LdPowerPolicyCp::beginAdapter(int) { walked_ = true; }

// Clears walked_ so that process() returns the walk's own result and does not go on to its check
// of the drive list.
int LdPowerPolicyCp::reportNoLds(int displayId) {
    PRINT_MESSAGE(0x32004, displayId);
    walked_ = false;
    return -1;
}

// *stop is for the walk, stopped_ for process(), which then returns the walk's result.
int LdPowerPolicyCp::lookupFailed(int, unsigned char, bool* stop) {
    *stop = true;
    stopped_ = true;
    return -1;
}

// Needs level_ and maxWithCache_ set by process() first: TOKEN_MAXIMUM gives 2 when the adapter
// offers caching with it, otherwise 6.
unsigned char LdPowerPolicyCp::policyByte() const {
    switch (level_) {
        case TOKEN_AUTOMATIC:
            return 1;
        case TOKEN_MAXIMUM:
            return maxWithCache_ ? 2 : 6;
        case TOKEN_MAXIMUMWITHOUTCACHING:
            return 6;
        case TOKEN_NONE:
            return 0xFE;
        default:
            return 0;
    }
}

// The policy is set between beginUpdate() and endUpdate(). A failure before endUpdate() ends the
// walk; a failing endUpdate() is reported and kept in last_ without setting *stop.
int LdPowerPolicyCp::processLd(int displayId, VirtualDisk* vd, bool* stop) {
    if (vd->beginUpdate() != 0) {
        PRINT_MESSAGE(0x1, "\nbeginUpdate() failed on Vd object\n");
        *stop = stopped_ = true;
        return -1;
    }
    const unsigned char policy = policyByte();
    // Both values are tested because TOKEN_MAXIMUM can become either.
    if (maximumForbidden_ && (policy == 2 || policy == 6)) {
        PRINT_MESSAGE(0x1, "Maximum power saving on logical drives is not allowed\n");
        *stop = stopped_ = true;
        return -1;
    }
    if (vd->setPowerPolicy(policy) != 0) {
        PRINT_MESSAGE(0x32404, displayId);
        *stop = stopped_ = true;
        return -1;
    }
    const int status = vd->endUpdate();
    if (status == 0) {
        PRINT_MESSAGE(0x32405, kPowerPolicyItem, displayId, ldNumberOf(vd), targetIdOf(vd));
    } else {
        PRINT_MESSAGE(0x32406, kPowerPolicyItem, displayId, ldNumberOf(vd));
    }
    handled_ = true;
    last_ = status;
    return status;
}
