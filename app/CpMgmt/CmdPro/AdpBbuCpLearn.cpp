// -AdpBbuCmd -BbuLearn, -BbuMfgSleep, -BbuMfgSeal, -ScheduleLearn and
// -GetGGEEPData.
#include <string>

#include "Adapter.h"
#include "AdpBbuCp.h"
#include "AdpBbuPo.h"
#include "BbuLearnSchedule.h"
#include "BbuRecords.h"
#include "CpOpening.h"
#include "FwCalls.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

// Divisor that turns the learn period, held in seconds, into whole weeks. The division drops the
// remainder, so 1296000 seconds (15 days) prints as 2 weeks, and a period under one week prints as
// 0.
const std::uint32_t kSecondsPerWeek = 604800;

}  // namespace

// Each case runs its own command and leaves an opcode, a label and a status for the shared
// reporting below. The command is named twice in a case, as a template argument and as the value
// given to reportFailure, so both must change together. The caller gets only 0 or -1; the firmware
// status goes to reportFailure.
int AdpBbuCp::handleSuboption(CpController* cpController, AdpBbuPo* po) {
    Controller* controller = fwController(cpController);
    std::uint32_t opcode = 0;
    const char* name = nullptr;
    int rc = -1;
    switch (po->getSuboption()) {
        case AdpBbuPo::kLearn:
            opcode = FwCmd::kBbuStartLearn;
            name = "BBU Learn";
            rc = fw::run<FwCmd::kBbuStartLearn>(controller);
            break;
        case AdpBbuPo::kMfgSleep:
            opcode = FwCmd::kBbuMfgSleep;
            name = "BBU MFG Sleep";
            rc = fw::run<FwCmd::kBbuMfgSleep>(controller);
            break;
        case AdpBbuPo::kMfgSeal:
            opcode = FwCmd::kBbuMfgSeal;
            name = "BBU MFG SEAL";
            rc = fw::run<FwCmd::kBbuMfgSeal>(controller);
            break;
        // Leaving here keeps a null name from reaching the formatting below.
        default:
            return -1;
    }
    if (rc != 0) {
        reportFailure(opcode, rc, vxFormat("%s Failed", name).c_str());
        return -1;
    }
    report(vxFormat("%s Succeeded.", name).c_str());
    return 0;
}

// The failure is already reported when this returns, so callers pass the status on without a
// message of their own. The seconds are meant for use only after a 0.
int AdpBbuCp::getCurrentTime(CpController* cpController, std::uint32_t* seconds) {
    const int rc = BbuRecords::readControllerSeconds(cpController, seconds);
    if (rc != 0) reportFailure(FwCmd::kCtrlGetTimeSecs, rc, "Get FW Time Failed.");
    return rc;
}

// Works on a local copy of the battery properties: read it whole, change the schedule fields,
// write it whole. Settings that the command does not concern therefore go back as they were read.
// An unsupported scheduler returns 1, while a failed clock read or properties write returns its
// own status.
int AdpBbuCp::handleScheduleLearn(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_PROPERTIES properties;
    int rc = readProperties(cpController, &properties);
    if (rc != 0) return -1;
    CpOpening opening(cpController, displayId_);
    if (opening.open(CpOpening::kInitSkipped) != 0) return -1;
    // The capability is asked of the adapter, which is why the opening has to succeed first.
    if (!opening.getAdapter()->isSupportRealTimeScheduler()) {
        PRINT_MESSAGE(0x37218, displayId_);
        return 1;
    }
    _CV_BBU_DESIGN_INFO design;
    rc = readDesign(cpController, &design);
    if (rc != 0) return -1;
    const std::uint8_t action = po->getSuperSubOption();
    std::uint8_t batteryType = 0;
    getBatteryType(cpController, &batteryType);
    // Transparent learn and the QVMC type must both hold to block a change. The info action passes
    // because it writes nothing.
    if (design.transparentLearns != 0 && batteryType == _CV_BBU_STATUS::kQvmc && action != AdpBbuPo::kInfo) {
        report("Can not set bbu Schedule Learn for QVMC Battery with Transparent Learn.");
        return -1;
    }

    std::string text;
    switch (action) {
        case AdpBbuPo::kDisable:
            // The stored next learn time stays as it is. The display ignores it while the mode is
            // not enabled.
            properties.autoLearnMode = _CV_BBU_PROPERTIES::kAutoLearnDisabled;
            text = "Disable:";
            break;
        case AdpBbuPo::kInfo:
            // Returns before the write below, so asking for information leaves the properties
            // alone.
            return showScheduleInfo(cpController, po, properties, design);
        case AdpBbuPo::kStartTime: {
            std::uint32_t now = 0;
            // The next learn is worked out from the controller's clock, not the host's.
            rc = getCurrentTime(cpController, &now);
            if (rc != 0) return rc;
            std::uint32_t next = 0;
            // Only kScheduled goes on to the write. The other two results leave before the
            // properties copy is touched.
            switch (BbuLearnSchedule::nextLearnTime(now, po->dayOfTheWeek_, po->getScheduleTime()->hour, &next)) {
                case BbuLearnSchedule::kScheduled:
                    break;
                case BbuLearnSchedule::kHourUnderWay:
                    report("The start time is the hour that has just begun; give a later hour.");
                    return -1;
                case BbuLearnSchedule::kNoCalendar:
                    report("The controller clock cannot be read as local time.");
                    return -1;
            }
            // Giving a start time also switches automatic learning on, even if it was disabled
            // before.
            properties.autoLearnMode = _CV_BBU_PROPERTIES::kAutoLearnEnabled;
            properties.nextLearnTime = next;
            break;
        }
        default:
            return -1;
    }

    // Here text is "Disable:" or still empty, so disabling ends with "Disable: Battery Learn
    // Scheduling Operation Successful."
    rc = BbuRecords::writeProperties(cpController, properties);
    if (rc != 0) {
        text += vxFormat(" %s", "Battery Learn Scheduling Operation Failed.");
        reportFailure(FwCmd::kBbuSetProp, rc, text.c_str());
        return rc;
    }
    text += vxFormat(" %s", "Battery Learn Scheduling Operation Successful.");
    report(text.c_str());
    if (action == AdpBbuPo::kStartTime) {
        // Read back after the write, so that the schedule shown comes from the controller and not
        // from the values just sent.
        rc = readProperties(cpController, &properties);
        if (rc != 0) return -1;
        showScheduleInfo(cpController, po, properties, design);
    }
    return 0;
}

int AdpBbuCp::showScheduleInfo(CpController*, AdpBbuPo*, _CV_BBU_PROPERTIES properties, _CV_BBU_DESIGN_INFO design) {
    std::string text = vxFormat("%s\n\n", "Battery Learn Scheduling Information:");
    text += vxFormat("%s %s\n", "Auto Learn Mode: ",
                     BbuLearnSchedule::autoLearnModeText(properties.autoLearnMode, design.transparentLearns != 0));
    // A stored time counts only in the enabled mode; in other modes "None" is printed whatever the
    // field holds.
    if (properties.autoLearnMode != _CV_BBU_PROPERTIES::kAutoLearnEnabled)
        text += vxFormat("%s %s\n", "Schedule Time:", "None");
    else
        text += vxFormat("%s %s\n", "Schedule Time:", BbuLearnSchedule::scheduleText(properties.nextLearnTime).c_str());
    text += vxFormat("%s %d Weeks\n", "Interval :", static_cast<int>(properties.autoLearnPeriod / kSecondsPerWeek));
    PageWriter::out(text);
    return 0;
}

int AdpBbuCp::handleGetGasGaugeEEPData(CpController* cpController, AdpBbuPo* po) {
    // The reply holds two bytes of the EEPROM: a larger count would have the
    // firmware write past it.
    if (po->getNumBytes() > BbuRecords::kGasGaugeMaxBytes) {
        report("Invalid NumBytes: at most 2 bytes can be read at a time.");
        return -1;
    }
    std::uint8_t reply[BbuRecords::kGasGaugeReplyLength];
    // The mask keeps the low 16 bits of the offset, so 0x12345 is read as 0x2345.
    const int rc = BbuRecords::readGasGauge(cpController, static_cast<std::uint16_t>(po->getOffset() & 0xFFFFu),
                                            po->getNumBytes(), reply);
    if (rc != 0) {
        reportFailure(FwCmd::kCtrlGetGasGauge, rc, "Get Gas Gauge EEPROM Data Failed.");
        return rc;
    }
    // The data starts at byte 7 of the reply, low byte first: 0x34 then 0x12 gives 0x1234, printed
    // as 4660.
    const int value = reply[7] | (reply[8] << 8);
    PRINT_MESSAGE(0x12, displayId_);
    PageWriter::out("Data Received (in decimal) = ");
    PRINT_MESSAGE(0x3, value);
    PageWriter::newline();
    return 0;
}
