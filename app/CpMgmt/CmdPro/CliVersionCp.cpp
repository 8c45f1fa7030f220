/*
 * Answers one version request by reading the controller information once, then printing the block
 * the parsed option asks for. The record read lands in a member, from which the controller block
 * takes its names, serial number and package and firmware versions. The drive block gets its RAID
 * manager and drive list itself and prints one row per readable drive, while the banner needs only
 * the program's release string. Failures come back as the status of the read, or -1.
 */
#include "CliVersionCp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "AppVersionCp.h"
#include "CliVersionPo.h"
#include "Controller.h"
#include "CpController.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "apstring.h"
#include "FirstFailure.h"
#include "FwCalls.h"
#include "ListedDrive.h"
#include "PdListCp.h"
#include "PhysicalDevice.h"
#include "RaidManager.h"
#include "VxUtil.h"

static CpRegistration<CliVersionCp> gCliVersionCpReg;

namespace {

void printLine(const char* label, const std::string& value) {
    std::string line = std::string(label) + value + "\n";
    PRINT_MESSAGE(0x1, line.c_str());
}

}  // namespace

// The record starts zeroed, so its text fields are empty and its component count is 0 until
// process() has filled it.
CliVersionCp::CliVersionCp() : oem(0) { std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_); }

void CliVersionCp::printTitle(const char* title) {
    PRINT_MESSAGE(0x1, title);
    PRINT_MESSAGE(0x2);
    PRINT_MESSAGE(0x1, "\t\t");
    PRINT_MESSAGE(0xA);
    PRINT_MESSAGE(0x2);
}

int CliVersionCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    const int displayId = opening.displayId();
    CliVersionPo* po = opening.parsedObject<CliVersionPo>("CliVersionPo *");
    if (po == nullptr) return -1;
    // The read comes before the option is looked at, so its failure ends every form of the
    // command, the program's own banner included.
    int status = fw::read<FwCmd::kCtrlGetInfo>(opening.controller(), cvCtrlInfo_);
    if (status != 0) {
        // A failed read may have filled part of the record; clearing it keeps half-read fields out
        // of the member.
        std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    switch (po->getSuboption()) {
        case CliVersionPo::kCtrl:
            return handleCtrlVersion();
        case CliVersionPo::kCli:
            return handleCliVersion();
        case CliVersionPo::kDriver:
            return handleDriverVersion(cpController);
        case CliVersionPo::kPd:
            return handlePdVersion(cpController, displayId);
        default:
            return -1;
    }
}

int CliVersionCp::handleCtrlVersion() {
    printTitle("\t\tCTRL VERSION:");
    const _CV_CTRL_INFO& info = cvCtrlInfo_;
    // Each field is a fixed-size array inside the record, so its size goes along to bound the text
    // taken from it.
    printLine("Product Name : ", fieldText(info.productName, sizeof info.productName));
    printLine("Serial No : ", fieldText(info.serialNo, sizeof info.serialNo));
    printLine("Fw Package Build : ", fieldText(info.packageVersion, sizeof info.packageVersion));
    // The application image's version; empty when no component is one.
    std::string version;
    // The count comes from the controller, so it is capped before it serves as an index: a count
    // of 12 looks at entries 0 to 7 only.
    const unsigned count = info.imageComponentCount < 8 ? info.imageComponentCount : 8;
    for (unsigned i = 0; i < count; ++i) {
        // Only the first three characters are compared, so a longer name beginning with APP
        // matches too; the first match wins and ends the search.
        if (std::strncmp(info.imageComponent[i].name, "APP", 3) == 0) {
            version = fieldText(info.imageComponent[i].version, sizeof info.imageComponent[i].version);
            break;
        }
    }
    printLine("FW Version : ", version);
    return 0;
}

int CliVersionCp::handleCliVersion() {
    char release[AppVersionCp::kVersionSize];
    AppVersionCp::getVersion(release);
    char banner[128];
    std::snprintf(banner, sizeof banner, "\n      Brevant SAS RAID Management Tool  Ver %s\n\n", release);
    VX_PRINT(string(banner));
    return 0;
}

// handleDriverVersion is the host's: solaris/CliVersionDriver.cpp,
// linux/CliVersionDriver.cpp.

int CliVersionCp::handlePdVersion(CpController* cpController, int displayId) {
    Controller* controller = cpController != nullptr ? cpController->getController() : nullptr;
    RaidManager* rm = controller != nullptr ? RaidManager::getInstance(controller) : nullptr;
    if (rm == nullptr) {
        PRINT_MESSAGE(0x30021, displayId);
        return -1;
    }
    PdList* drives = nullptr;
    // The status tells a failed listing from an empty one: a failure ends with -1 and a message,
    // while a null or empty list prints the headings and no rows.
    if (PdListCp::listDrives(rm, &drives) != 0) {
        PRINT_MESSAGE(0x36017, displayId, "get PD list");
        return -1;
    }
    PRINT_MESSAGE(0x1, "Location");
    PRINT_MESSAGE(0x1, "\tModel\t        ");
    PRINT_MESSAGE(0x1, "Fw Version");
    PRINT_MESSAGE(0x2);
    // A drive whose information cannot be read is reported in its row; the
    // other rows are shown all the same.
    FirstFailure failures;
    for (unsigned i = 0; drives != nullptr && i < drives->getCount(); ++i) {
        PhysicalDevice* pd = drives->get(static_cast<unsigned char>(i));
        U16 encl = 0;
        U8 slot = 0;
        U8* inquiry = nullptr;
        if (pd == nullptr) {
            continue;
        }
        std::string unread;
        // The drive's information is read before its row is started, so the failure text takes the
        // place of the whole row, and the status is noted for the command's result.
        if (failures.note(ListedDrive::readInfo(displayId, pd, &unread)) != 0) {
            PRINT_MESSAGE(0x1, unread.c_str());
            continue;
        }
        pd->getEnclDeviceId(&encl);
        pd->getSlotNumber(&slot);
        PRINT_MESSAGE(0x3, encl);
        PRINT_MESSAGE(0x3, slot);
        PRINT_MESSAGE(0x1, "\t\t");
        // In standard SCSI inquiry data the product identification takes bytes 16 to 31 and the
        // revision bytes 32 to 35, hence 20 characters from offset 16. Without inquiry data the
        // row still ends after the location.
        if (pd->getInquiryData(&inquiry) == 0 && inquiry != nullptr) {
            // Product identification and revision: 20 characters at most.
            PRINT_MESSAGE(0x1, fieldText(reinterpret_cast<const char*>(inquiry + 16), 20).c_str());
        }
        PRINT_MESSAGE(0x2);
    }
    return failures.result();
}
