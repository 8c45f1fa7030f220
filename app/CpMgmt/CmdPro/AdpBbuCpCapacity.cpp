// -AdpBbuCmd -GetBbuCapacityInfo and -GetBbuDesignInfo, and the charge-time
// line of the all-information form.
#include <cstring>
#include <string>

#include "Adapter.h"
#include "AdpBbuCp.h"
#include "AdpBbuPo.h"
#include "BbuRecords.h"
#include "CpOpening.h"
#include "FwCommands.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

// The OEM edition whose batteries may report no charge time.
const int kOemZeroChargeTimeNa = 6;
// The highest figure printed as it is: 48 gives "48 hours", while 49 and above give "48 hours +".
const std::uint8_t kMaxChargeTimeShown = 48;
// This value is a marker, not a time, and must be tested before dayHourMin() is called, which
// would turn 65535 minutes into "45 Day, 12 Hour, 15 Min.".
const std::uint16_t kNotDischarging = 0xFFFF;
const std::uint16_t kNotCharging = 0xFFFF;

// "D Day, H Hour, M Min." with each part only when it is not 0.
std::string dayHourMin(std::uint16_t minutes) {
    // Splits the minutes by 1440 and then by 60: 1565 leaves 1 day and 125 minutes, so the text is
    // "1 Day, 2 Hour, 5 Min.", and 1445 gives "1 Day, 5 Min.". For 0 minutes the text is empty, so
    // a caller that wants a word for zero has to test for it first.
    std::string text;
    const unsigned days = minutes / 1440u;
    const unsigned hours = (minutes % 1440u) / 60u;
    const unsigned rest = minutes % 60u;
    if (days != 0) text += vxFormat("%d Day, ", static_cast<int>(days));
    if (hours != 0) text += vxFormat("%d Hour, ", static_cast<int>(hours));
    if (rest != 0) text += vxFormat("%d Min.", static_cast<int>(rest));
    return text;
}

// The OEM id of the controller; false after message 0x30021 or 0x30023
// when its RAID model cannot be had.
bool oemOf(CpController* cpController, int displayId, int* oem) {
    // Opens the controller through a CpOpening of its own, as the handlers here are given only the
    // CpController. On failure *oem is left untouched, so callers must check the result before
    // using it.
    CpOpening opening(cpController, displayId);
    if (opening.open(CpOpening::kInitSkipped) != 0) return false;
    *oem = 0;
    // The result of getOem() is not checked; the 0 stored just before gives the caller a defined
    // value even if nothing is written.
    opening.getAdapter()->getOem(oem);
    return true;
}

// The parameter is a reference to an array of exactly 8 characters, so a field of another size
// does not compile and the length passed to PageWriter::text() stays right. A field that starts
// with NUL, as in a zeroed record, becomes "N/A".
std::string fruText(const char (&field)[8]) { return field[0] == '\0' ? "N/A" : PageWriter::text(field, 8); }

}  // namespace

// Both records are read before anything is printed, so a failed read leaves no half-written page.
// The capacity failure is reported here, while the member readStatus() reports its own; adding a
// report after it would print the failure twice.
int AdpBbuCp::handleGetBbuCapacityInfo(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_CAPACITY_INFO capacity;
    int rc = BbuRecords::readCapacity(cpController, &capacity);
    if (rc != 0) {
        reportFailure(FwCmd::kBbuGetCapacityInfo, rc, "Get BBU Capacity Info Failed.");
        return rc;
    }
    _CV_BBU_STATUS status;
    rc = readStatus(cpController, &status);
    if (rc != 0) return rc;
    printBbuCapInfo(cpController, po, &capacity);
    // For the kKelvra08 type these three lines are left out and the page ends with the capacity
    // message.
    if (status.batteryType != _CV_BBU_STATUS::kKelvra08) {
        PageWriter::out(vxFormat("%s = %d %%\n", "Max Error", static_cast<int>(capacity.maxError)));
        PageWriter::out(
            vxFormat("%s = %d mAh\n", "Remaining Capacity Alarm", static_cast<int>(capacity.remainingCapacityAlarm)));
        PageWriter::out(vxFormat("%s = %d Min\n", "Remining Time Alarm", static_cast<int>(capacity.reminingTimeAlarm)));
    }
    return 0;
}

void AdpBbuCp::printBbuCapInfo(CpController* cpController, AdpBbuPo* po, _CV_BBU_CAPACITY_INFO* capacity) {
    int oem = 0;
    if (!oemOf(cpController, displayId_, &oem)) return;
    // The marker is tested before the minutes are formatted, here and for the two average times
    // below.
    const std::string runTime = capacity->runTimeToEmpty == kNotDischarging ? "Battery is not being discharged. "
                                                                            : dayHourMin(capacity->runTimeToEmpty);
    const std::string averageTime = capacity->averageTimeToEmpty == kNotDischarging
                                        ? "Battery is not being discharged. "
                                        : dayHourMin(capacity->averageTimeToEmpty);
    std::string toFull;
    // The order of the tests matters: the marker first, then the zero of the one OEM, then real
    // minutes. With 0 minutes that OEM gets "N/A " and others an empty text; 90 minutes gives "1
    // Hour, 30 Min." for either.
    if (capacity->averageTimeToFull == kNotCharging)
        toFull = "Battery is not being charged. ";
    else if (oem == kOemZeroChargeTimeNa && capacity->averageTimeToFull == 0)
        toFull = "N/A ";
    else
        toFull = dayHourMin(capacity->averageTimeToFull);
    // The texts are passed as pointers into the local strings above, which must therefore stay
    // alive until the message has been printed.
    PRINT_MESSAGE(0x31307, po->getDisplayControllerId(), static_cast<int>(capacity->relativeStateOfCharge),
                  static_cast<int>(capacity->absoluteStateOfCharge), static_cast<int>(capacity->remainingCapacity),
                  static_cast<int>(capacity->fullChargeCapacity), runTime.c_str(), averageTime.c_str(), toFull.c_str(),
                  static_cast<int>(capacity->cycleCount));
}

int AdpBbuCp::handleGetBbuChargeTime(CpController* cpController) {
    int oem = 0;
    if (!oemOf(cpController, displayId_, &oem)) return -1;
    _CV_BBU_STATUS status;
    // Uses the BbuRecords read rather than the member readStatus(), so that the failure appears
    // once, under the charge-time text.
    const int rc = BbuRecords::readStatus(cpController, &status);
    if (rc != 0) {
        reportFailure(FwCmd::kBbuGetStatus, rc, "Get BBU ChargeTime Failed.");
        PageWriter::newline();
        // The caller gets -1 rather than the firmware status, but reportFailure() has already
        // offered rc to firstFailure_, from which process() takes the result of the
        // all-information form.
        return -1;
    }
    // The Kelvra layout's retention time, in hours.
    const std::uint8_t hours = status.kelvraDetail.retentionTime;
    // The OEM test has to come before the range test, which would also accept 0 and print "0
    // hours", as it does for other OEMs.
    if (oem == kOemZeroChargeTimeNa && hours == 0)
        PageWriter::out("  Battery backup charge time : N/A");
    else if (hours <= kMaxChargeTimeShown)
        PageWriter::out(vxFormat("  Battery backup charge time : %d hours", static_cast<int>(hours)));
    else
        PageWriter::out("  Battery backup charge time : 48 hours +");
    PageWriter::newline();
    return 0;
}

int AdpBbuCp::handleGetBbuDesignInfo(CpController* cpController, AdpBbuPo* po) {
    // The status names the battery type; without a battery its read says
    // so (its status), as every battery read does.
    std::uint8_t batteryType = 0;
    // The quiet read leaves the reporting to this handler, which names the design report as what
    // failed. The type is needed later to choose between the two page layouts.
    const int read = getBatteryType(cpController, &batteryType);
    if (read != 0) {
        reportFailure(FwCmd::kBbuGetStatus, read, "Get BBU Design Info Failed.");
        return read;
    }
    _CV_MFC_MFG_2 mfg2;
    int rc = BbuRecords::readMfg2(cpController, &mfg2);
    if (rc != 0) {
        // Only the FRU texts are lost.
        std::memset(&mfg2, 0, sizeof mfg2);
        // Logged only, without reportFailure(): no failure line is printed and firstFailure_ is
        // unchanged, so the command can still succeed. The cleared record makes both FRU texts
        // read "N/A". A failed design read below does end the handler, since there would be
        // nothing to show.
        VXAPPLOG_FW_FAILURE(__FILE__, __LINE__, FwCmd::kCtrlGetMfcMfg2, rc);
    }
    _CV_BBU_DESIGN_INFO design;
    rc = readDesign(cpController, &design);
    if (rc != 0) return rc;
    printBbuDesignInfo(po, &design, &mfg2, batteryType);
    return 0;
}

void AdpBbuCp::printBbuDesignInfo(AdpBbuPo* po, _CV_BBU_DESIGN_INFO* design, _CV_MFC_MFG_2* mfg2,
                                  std::uint8_t batteryType) {
    const std::string batteryFru = fruText(mfg2->batteryFRU);
    const std::string moduleFru = fruText(mfg2->qvmFRU);
    // The design texts as they may be shown (no control byte, never past
    // their fields).
    const std::string mfgName = PageWriter::text(design->mfgName, sizeof design->mfgName);
    const std::string moduleVersion = PageWriter::text(design->moduleVersion, sizeof design->moduleVersion);
    const std::string deviceName = PageWriter::text(design->deviceName, sizeof design->deviceName);
    const std::string chemistry = PageWriter::text(design->deviceChemistry, sizeof design->deviceChemistry);
    // The date is packed in one number: the low 5 bits are the day, the next 4 the month and the
    // rest the year. For example, 15567 gives day 15, month 6 and year 30; the year is passed on
    // as stored, with no base added here.
    const int day = static_cast<int>(design->mfgDate & 0x1Fu);
    const int month = static_cast<int>((design->mfgDate >> 5) & 0x0Fu);
    const int year = static_cast<int>((design->mfgDate >> 9) & 0xFFFFu);
    // The two messages take different arguments: the kQvmc one adds the module FRU and leaves out
    // the specification info and the pack configuration. A field added to one call needs its place
    // in that message's text as well.
    if (batteryType != _CV_BBU_STATUS::kQvmc) {
        PRINT_MESSAGE(0x31308, po->getDisplayControllerId(), month, day, year, static_cast<int>(design->designCapacity),
                      static_cast<int>(design->designVoltage), static_cast<int>(design->specificationInfo),
                      static_cast<int>(design->serialNumber), static_cast<unsigned>(design->packStatConfiguration),
                      mfgName.c_str(), moduleVersion.c_str(), deviceName.c_str(), chemistry.c_str(),
                      batteryFru.c_str());
    } else {
        PRINT_MESSAGE(0x37214, po->getDisplayControllerId(), month, day, year, static_cast<int>(design->designCapacity),
                      static_cast<int>(design->designVoltage), static_cast<int>(design->serialNumber), mfgName.c_str(),
                      moduleVersion.c_str(), deviceName.c_str(), chemistry.c_str(), batteryFru.c_str(),
                      moduleFru.c_str());
    }
    // The raw field is tested, so this extra line appears only when the record holds a module
    // version; the messages above are given the text even when it is empty.
    if (design->moduleVersion[0] != '\0') PageWriter::out(vxFormat("Module Version = %s\n", moduleVersion.c_str()));
    PageWriter::out(vxFormat("%s = %d\n", "  Transparent Learn", static_cast<int>(design->transparentLearns)) +
                    vxFormat("%s = %d\n", "  App Data", static_cast<int>(design->appData)));
}
