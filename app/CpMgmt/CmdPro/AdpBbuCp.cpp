/*
 * Runs the battery backup unit command for one controller and turns what its handlers report into
 * one exit status. process() opens the controller, resets the members that hold the state of a
 * run, reads the battery type and passes control to runSuboption(), which picks the handler.
 * Handlers report failed firmware commands through reportFailure(), which logs them, prints a line
 * and keeps the first status in firstFailure_. That member lets a report carry on after a failure
 * and still end with an error.
 */
#include "AdpBbuCp.h"

#include "AdpBbuPo.h"
#include "Adapter.h"
#include "BbuRecords.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCommands.h"
#include "VxUtil.h"

static CpRegistration<AdpBbuCp> gAdpBbuReg;

bool AdpBbuCp::changesController(const ParsedObject& po) {
    const AdpBbuPo* p = dynamic_cast<const AdpBbuPo*>(&po);
    // An object of another type is treated as a change, the cautious answer. The default below is
    // the opposite: a new sub-option that writes to the controller must get its own case here, or
    // it counts as a display.
    if (p == nullptr) return true;
    switch (p->getSuboption()) {
        case AdpBbuPo::kLearn:
        case AdpBbuPo::kSetProperties:
        case AdpBbuPo::kMfgSleep:
        case AdpBbuPo::kMfgSeal:
            return true;
        case AdpBbuPo::kScheduleLearn:
            return p->getSuperSubOption() != AdpBbuPo::kInfo;
        default:
            return false;
    }
}

// Calls BbuRecords directly instead of the member readStatus(), so a failure neither prints nor
// reaches firstFailure_. The caller decides whether it matters and under which text it is
// reported.
int AdpBbuCp::getBatteryType(CpController* cpController, std::uint8_t* type) {
    _CV_BBU_STATUS status;
    const int rc = BbuRecords::readStatus(cpController, &status);
    if (rc != 0) return rc;
    *type = status.batteryType;
    return 0;
}

void AdpBbuCp::report(const char* text) { PRINT_MESSAGE(0x18, displayId_, text); }

int AdpBbuCp::readStatus(CpController* cpController, _CV_BBU_STATUS* status) {
    const int rc = BbuRecords::readStatus(cpController, status);
    if (rc != 0) reportFailure(FwCmd::kBbuGetStatus, rc, "Get BBU Status Failed.");
    return rc;
}

int AdpBbuCp::readDesign(CpController* cpController, _CV_BBU_DESIGN_INFO* design) {
    const int rc = BbuRecords::readDesign(cpController, design);
    if (rc != 0) reportFailure(FwCmd::kBbuGetDesignInfo, rc, "Get BBU Design Info Failed.");
    return rc;
}

int AdpBbuCp::readProperties(CpController* cpController, _CV_BBU_PROPERTIES* properties) {
    const int rc = BbuRecords::readProperties(cpController, properties);
    if (rc != 0) reportFailure(FwCmd::kBbuGetProp, rc, "Get BBU Properties Failed.");
    return rc;
}

void AdpBbuCp::noteFailure(int status) {
    // The first status wins: after 5 and then 7, the member still holds 5. A status of 0 is stored
    // as -1, because 0 here stands for no failure.
    if (firstFailure_ == 0) firstFailure_ = status != 0 ? status : -1;
}

void AdpBbuCp::reportFailure(std::uint32_t opcode, int status, const char* text) {
    noteFailure(status);
    VXAPPLOG_FW_FAILURE(__FILE__, __LINE__, opcode, status);
    report(text);
}

int AdpBbuCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    AdpBbuPo* po = opening.parsedObject<AdpBbuPo>("AdpBbuPo *");
    if (po == nullptr) return -1;
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    // These members outlive the call, so they are set afresh before a handler runs; otherwise a
    // failure or a missing battery from an earlier run would carry over into this one. The display
    // id has to be in place before the first report().
    displayId_ = opening.displayId();
    firstFailure_ = 0;
    batteryMissing_ = false;
    isBatteryPresent = opening.getAdapter()->isBatteryHWPresent();

    std::uint8_t batteryType = 0;
    // The result is dropped on purpose of the default: when the read fails, batteryType stays 0
    // and the run is not marked as failed. Only the all-information form uses the value.
    getBatteryType(cpController, &batteryType);

    // A report that goes on after a failed firmware command (the design
    // mode of the status report, the later reports of the whole form) still
    // ends the run with the first failure it reported, never as a success.
    const int rc = runSuboption(cpController, po, batteryType);
    // A handler's own status comes first. If the all-information form returns 0 although its
    // capacity read was reported with status 5, the run ends with 5.
    return rc != 0 ? rc : firstFailure_;
}

int AdpBbuCp::runSuboption(CpController* cpController, AdpBbuPo* po, std::uint8_t batteryType) {
    switch (po->getSuboption()) {
        case AdpBbuPo::kAllInformation: {
            // The status report is the one part of this form whose failure ends it; the results of
            // the later handlers are not looked at here.
            const int result = handleGetBbuStatus(cpController, po);
            if (result != 0) return result;
            // Without a battery the status report has said so: there is no
            // battery for the later reports to read, and a controller
            // without one is no failure (an -aALL run goes on with the next
            // controller).
            if (batteryMissing_) return 0;
            // The later reports go on after a failure of one of them.
            handleGetBbuChargeTime(cpController);
            if (batteryType != _CV_BBU_STATUS::kQvmc) handleGetBbuCapacityInfo(cpController, po);
            handleGetBbuDesignInfo(cpController, po);
            handleGetBbuProperties(cpController, po);
            return 0;
        }
        case AdpBbuPo::kStatus:
            return handleGetBbuStatus(cpController, po);
        case AdpBbuPo::kCapacityInfo:
            return handleGetBbuCapacityInfo(cpController, po);
        case AdpBbuPo::kDesignInfo:
            return handleGetBbuDesignInfo(cpController, po);
        case AdpBbuPo::kGetProperties:
            return handleGetBbuProperties(cpController, po);
        case AdpBbuPo::kSetProperties:
            return handleSetBbuProperties(cpController, po);
        case AdpBbuPo::kModes:
            return handleGetBbuModes(cpController, po);
        case AdpBbuPo::kLearn:
        case AdpBbuPo::kMfgSleep:
        case AdpBbuPo::kMfgSeal:
            return handleSuboption(cpController, po);
        case AdpBbuPo::kGasGaugeData:
            return handleGetGasGaugeEEPData(cpController, po);
        case AdpBbuPo::kScheduleLearn:
            return handleScheduleLearn(cpController, po);
        default:
            // Nothing is printed or noted for an unknown sub-option; process() hands this -1 on as
            // the result.
            return -1;
    }
}
