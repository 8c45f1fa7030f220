// -AdpBbuCmd -GetBbuStatus: the battery's state, measurements, design mode,
// firmware status flags, gas-gauge flags and the block of its type.
#include <cstring>
#include <string>
#include <vector>

#include "AdpBbuCp.h"
#include "AdpBbuPo.h"
#include "BbuRecords.h"
#include "BbuState.h"
#include "FwCommands.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"

namespace {

const char* yesNo(bool b) { return PageWriter::yesNo(b); }

// Only 24 and 48 have their own text. Every other value, including 0 or 72, reads as "12+".
const char* retentionText(std::uint8_t hours) {
    switch (hours) {
        case 24:
            return "24+";
        case 48:
            return "48+";
        default:
            return "12+";
    }
}

// Tests a single bit, so other flags set in the same field do not affect the text.
const char* learnText(const _CV_BBU_MODE& m) {
    return (m.flags & _CV_BBU_MODE::kTransparentLearn) != 0 ? "transparent" : "non-transparent";
}

// Values other than 3 and 5 fall back to "moderate"; 4, for example, does.
const char* serviceLifeText(std::uint8_t life) {
    switch (life) {
        case 3:
            return "balanced";
        case 5:
            return "best";
        default:
            return "moderate";
    }
}

// The bound must match the table's length: 2 gives "In Progress", while 3 gives "Unknown" instead
// of reading past the end.
const char* chargerStatusText(std::uint16_t status) {
    static const char* const kNames[] = {"Off", "Complete", "In Progress"};
    return status < 3 ? kNames[status] : "Unknown";
}

}  // namespace

// A failed read returns its status with nothing printed. A missing battery is not a failure here:
// it is reported by the printer, and the result is 0.
int AdpBbuCp::handleGetBbuStatus(CpController* cpController, AdpBbuPo* po) {
    _CV_BBU_STATUS status;
    int rc = readStatus(cpController, &status);
    if (rc != 0) return rc;
    // Without a battery there is no design to read: the status says it is
    // missing.
    _CV_BBU_DESIGN_INFO design;
    // Zeroed because the printer receives the design even when it was not read, and passes it on
    // to name the battery type.
    std::memset(&design, 0, sizeof design);
    if (status.batteryType != _CV_BBU_STATUS::kNoBattery) {
        rc = readDesign(cpController, &design);
        if (rc != 0) return rc;
    }
    printBbuStatus(cpController, po, &status, &design);
    return 0;
}

// Combines the status record with the isBatteryPresent member, so the answer depends on more than
// the record passed in.
int AdpBbuCp::getbatteryStatus(_CV_BBU_STATUS* status) { return BbuState::decide(*status, isBatteryPresent); }

// Prints from the general to the particular: type, state, measurements, design mode, flags, then
// the block of the battery's type. A missing or unknown battery ends the report early, and
// batteryMissing_ then records which of the two it was.
void AdpBbuCp::printBbuStatus(CpController* cpController, AdpBbuPo* po, _CV_BBU_STATUS* status,
                              _CV_BBU_DESIGN_INFO* design) {
    typedef _CV_BBU_STATUS S;
    PRINT_MESSAGE(0x31301, po->getDisplayControllerId());
    PRINT_MESSAGE(0x31302, BbuState::typeName(*status, *design).c_str());
    // Either sign of absence is enough, and the status record is not consulted further.
    if (status->batteryType == S::kNoBattery || !isBatteryPresent) {
        PageWriter::out(BbuState::line(BbuState::kMissing));
        batteryMissing_ = true;
        return;
    }
    const BbuState::State state = static_cast<BbuState::State>(getbatteryStatus(status));
    // Both states stop before the measurements, but only kMissing sets batteryMissing_; kUnknown
    // clears it.
    if (state == BbuState::kMissing || state == BbuState::kUnknown) {
        PageWriter::out(BbuState::line(state));
        batteryMissing_ = state == BbuState::kMissing;
        return;
    }
    PRINT_MESSAGE(0x31303, static_cast<int>(status->voltage), static_cast<int>(status->current),
                  static_cast<int>(status->temperature));
    PageWriter::out(BbuState::line(state));
    // The result is not used, so if the mode cannot be found the line is left out and the report
    // goes on.
    printBbuDesignMode(cpController);

    // Charging is tested first and wins if both flags are set.
    if (status->flag(S::chargeActive)) {
        PageWriter::out("BBU Firmware Status:\n\n  Charging Status              : Charging\n");
    } else if (status->flag(S::dischargeActive)) {
        PageWriter::out("BBU Firmware Status:\n\n  Charging Status              : Discharging\n");
    } else {
        PageWriter::out("BBU Firmware Status:\n\n  Charging Status              : None\n");
    }
    // The arguments fill the message by position, so their order must follow its text. The first
    // two and the learn result have their own wording; the rest are yes or no.
    PRINT_MESSAGE(0x3130A, status->flag(S::voltageLow) ? "Low" : "OK", status->flag(S::temperatureHigh) ? "High" : "OK",
                  yesNo(status->flag(S::learnCycleRequested)), yesNo(status->flag(S::learnCycleActive)),
                  status->flag(S::learnCycleFailed) ? "Failed" : "OK", yesNo(status->flag(S::learnCycleTimeout)),
                  yesNo(status->flag(S::i2cErrorsDetected)), yesNo(status->flag(S::packMissing)),
                  yesNo(status->flag(S::replacePack)), yesNo(status->flag(S::remainingCapacityLow)),
                  yesNo(status->flag(S::periodicLearnRequired)), yesNo(status->flag(S::transparentLearn)),
                  yesNo(status->flag(S::noSpace)), yesNo(status->flag(S::predictiveFailure)),
                  yesNo(status->flag(S::microcodeUpdateReqd)));

    const std::uint8_t type = status->batteryType;
    const bool subType = status->subType != 0;
    const std::uint16_t gauge = status->kelvraDetail.gasGuageStatus;  // the first word of every layout
    // These types show the gauge word as raw hexadecimal, and the next test selects those that
    // show it bit by bit. A kBbu battery falls in exactly one group: the raw one when its subtype
    // is nonzero, the decoded one when it is 0.
    if (type == S::kKelvra08 || type == S::kQvmc || (type == S::kBbu && subType)) {
        PageWriter::out("\nBBU GasGauge Status: 0x");
        PRINT_MESSAGE(0x4, static_cast<unsigned>(gauge));
        PageWriter::newline();
    }
    if (type == S::kKelvra || type == S::kPlinthLegacy || type == S::kKelvraR3 || (type == S::kBbu && !subType)) {
        PRINT_MESSAGE(0x3130B, yesNo(gauge & S::kFullyDischarged), yesNo(gauge & S::kFullyCharged),
                      yesNo(gauge & S::kDischarging), yesNo(gauge & S::kInitialized),
                      yesNo(gauge & S::kRemainingTimeAlarm), yesNo(gauge & S::kTerminateDischargeAlarm),
                      yesNo(gauge & S::kOverTemperatureAlarm), yesNo(gauge & S::kTerminateChargeAlarm),
                      yesNo(gauge & S::kOverchargedAlarm));
    }

    // The type decides which detail member is valid to read. A new battery type needs a case here
    // and a place in the gauge tests above.
    switch (type) {
        case S::kKelvra:
        case S::kPlinthLegacy:
        case S::kKelvraR3:
        case S::kKelvra08: {
            const _CV_KELVRA_STATE& k = status->kelvraDetail;
            PRINT_MESSAGE(0x31305, static_cast<int>(k.relativeStateOfCharge), static_cast<int>(k.chargerSystemState),
                          static_cast<int>(k.chargerSystemCtrl), static_cast<int>(k.chargingCurrent),
                          static_cast<int>(k.absoluteStateOfCharge), static_cast<int>(k.maxError));
            break;
        }
        case S::kBbu: {
            const _CV_BBU_STATE& b = status->bbuDetail;
            PRINT_MESSAGE(0x31306, static_cast<int>(b.relativeStateOfCharge), chargerStatusText(b.chargerStatus),
                          static_cast<int>(b.remainingCapacity), static_cast<int>(b.fullChargeCapacity),
                          yesNo(b.isSOHGood != 0));
            break;
        }
        case S::kQvmc: {
            const _CV_QVMC_STATE& q = status->qvmcDetail;
            // The energy is split over two fields, with the high part worth 256 each: 1 and 44
            // make 300.
            PRINT_MESSAGE(0x37213, q.packEnergyMSB * 256 + q.packEnergy, static_cast<int>(q.capacitance),
                          static_cast<int>(q.remainingReserveSpace));
            break;
        }
        default:
            break;
    }
}

// Looks up the current mode number in the controller's mode list and prints the entry that
// matches. Returns the failing read's status, or -1 when the number is not in the list.
int AdpBbuCp::printBbuDesignMode(CpController* cpController) {
    _CV_BBU_PROPERTIES properties;
    const int rc = readProperties(cpController, &properties);
    if (rc != 0) return rc;
    std::vector<_CV_BBU_MODE> modes;
    const int listRc = getBBUModeList(cpController, &modes);
    // A list the program cannot hold fails the whole report.
    if (listRc == BbuRecords::kTooManyModes) reportFailure(FwCmd::kBbuGetModeList, listRc, "Get BBU Modes Failed.");
    // Mode 0 or an empty list prints nothing and still returns 0. Failures other than
    // kTooManyModes also pass without a message here.
    if (listRc != 0 || properties.bbuMode == 0 || modes.empty()) return listRc;
    for (const _CV_BBU_MODE& m : modes) {
        // The first entry with the right id is printed and ends the search.
        if (m.bbuModeId != properties.bbuMode) continue;
        std::string retention = std::string(retentionText(m.retentionTime)) + " Hrs";
        PageWriter::out(vxFormat("Design Mode  : %s retention with a %s learn cycle and %s service life.\n\n",
                                 retention.c_str(), learnText(m), serviceLifeText(m.serviceLife)));
        return listRc;
    }
    return -1;
}

// Running out of memory is signalled apart from the status, so it gets its own message and is
// noted here. Callers still receive the status and must check it before using the list.
int AdpBbuCp::getBBUModeList(CpController* cpController, std::vector<_CV_BBU_MODE>* modes) {
    bool noMemory = false;
    const int rc = BbuRecords::readModes(cpController, modes, &noMemory);
    if (noMemory) {
        PageWriter::out("Failed to allocate memory\n");
        noteFailure(rc);
    }
    return rc;
}

// Prints one line per mode in the order the list was read; an empty list prints nothing.
void AdpBbuCp::printBbuModes(AdpBbuPo*, const std::vector<_CV_BBU_MODE>& modes) {
    for (const _CV_BBU_MODE& m : modes)
        PRINT_MESSAGE(0x37217, retentionText(m.retentionTime), learnText(m), serviceLifeText(m.serviceLife));
}
