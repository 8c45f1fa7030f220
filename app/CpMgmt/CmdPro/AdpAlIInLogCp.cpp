#include "AdpAlIInLogCp.h"

#include <cstring>
#include <string>

#include "AdpAllInOneLogParsedObject.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FwCommands.h"
#include "HostFiles.h"
#include "TermLogWalk.h"
#include "PageWriter.h"
#include "VxFormat.h"
#include "VxUtil.h"
#include "apstring.h"
#ifdef BREVANT_LINUX
#include "LinuxHostInfo.h"
#endif

static CpRegistration<AdpAlIInLogCp> gAdpAlIInLogReg;

namespace {

using Page = PageWriter;

}  // namespace

AdpAlIInLogCp::AdpAlIInLogCp() {
    std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
    std::memset(&cvCtrlTime_, 0, sizeof cvCtrlTime_);
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    std::memset(&cvBbuStatus_, 0, sizeof cvBbuStatus_);
    std::memset(&cvBbuDesignInfo_, 0, sizeof cvBbuDesignInfo_);
}

int AdpAlIInLogCp::process(CpController* cpController, ParsedObject* parsedObject) {
    CpOpening opening(cpController, parsedObject);
    if (opening.openManager() != 0) return -1;
    rmPtr = opening.getRaidManager();
    AdpAllInOneLogParsedObject* po = opening.parsedObject<AdpAllInOneLogParsedObject>("AdpAllInOneLogParsedObject *");
    if (po == nullptr) return -1;
    const int displayId = opening.displayId();

#ifdef BREVANT_SOLARIS
    drvCmdSupport = 0;
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    if (sendDriverCmd(cpController, FwCmd::kDrvGetVersion, &drvInfo_, sizeof drvInfo_) != 0) {
        drvCmdSupport = 1;
        std::memset(&drvInfo_, 0, sizeof drvInfo_);
    }
    std::memset(&pciInfo_, 0, sizeof pciInfo_);
    if (sendDriverCmd(cpController, FwCmd::kDrvGetPciInfo, &pciInfo_, sizeof pciInfo_) != 0) {
        drvCmdSupport = 1;
        std::memset(&pciInfo_, 0, sizeof pciInfo_);
    }
#else
    drvCmdSupport = 1;
#endif

    std::memset(&cvBbuStatus_, 0, sizeof cvBbuStatus_);
    if (sendFwCmd(cpController, FwCmd::kBbuGetStatus, &cvBbuStatus_) != 0) {
        std::memset(&cvBbuStatus_, 0, sizeof cvBbuStatus_);
    }
    const int status = sendFwCmd(cpController, FwCmd::kCtrlGetInfo, &cvCtrlInfo_);
    if (status != 0) {
        std::memset(&cvCtrlInfo_, 0, sizeof cvCtrlInfo_);
        PRINT_MESSAGE(0x36017, displayId, "AdpAll information");
        return status;
    }
    // A time that cannot be read shows as not set.
    std::memset(&cvCtrlTime_, 0, sizeof cvCtrlTime_);
    if (sendFwCmd(cpController, FwCmd::kCtrlGetTime, &cvCtrlTime_) != 0) {
        std::memset(&cvCtrlTime_, 0, sizeof cvCtrlTime_);
    }
    std::memset(&cvBbuDesignInfo_, 0, sizeof cvBbuDesignInfo_);
    if (sendFwCmd(cpController, FwCmd::kBbuGetDesignInfo, &cvBbuDesignInfo_) != 0) {
        std::memset(&cvBbuDesignInfo_, 0, sizeof cvBbuDesignInfo_);
    }
    return print(cpController, static_cast<std::uint8_t>(displayId));
}

int AdpAlIInLogCp::print(CpController* cpController, std::uint8_t displayId) {
    if (cvCtrlInfo_.vendorId == kOemBannerVendorId) {
        VX_PRINT(string(
            "\n     Quorvel(R) RAID Command Line Utilities Version "
            "     ========================================================================="));
    } else {
        VX_PRINT(string(
            "\n      SAS RAID Management Tool Command Line Utilities \n"
            "     ==================================================="));
    }
    Page::newline();
    Page::newline();
    PRINT_MESSAGE(0x12, static_cast<int>(displayId));
    printHostLines();

    printControllerSection();

    int status = PrintPDInfo(cpController, displayId);
    if (status != 0) return status;
    Page::newline();
    status = PrintLDInfo(cpController, displayId);
    if (status != 0) return status;
    Page::newline();
    status = PrintEventDetails(cpController, displayId);
    if (status != 0) return status;

    Page::newline();
    Page::newline();
    Page::out("                              Online History");
    Page::out("\n                            ===============");
    Page::newline();
    Page::newline();
    Page::newline();
    Page::newline();
    PRINT_MESSAGE(0x36007, static_cast<int>(displayId));
    Page::newline();
    // A terminal log that cannot be read has said so; the report goes on.
    (void)TermLogWalk::walk(cpController);
    Page::newline();
    Page::newline();

    printClosingDate();
    Page::newline();
    Page::newline();
    return 0;
}

void AdpAlIInLogCp::printControllerDate() {
    static const std::uint8_t kZero[sizeof(_CV_TIME_STAMP)] = {};
    Page::out("Date/Time:          ");
    if (std::memcmp(&cvCtrlTime_, kZero, sizeof kZero) == 0) {
        Page::out("Not Set");
    } else {
        Page::out(vxFormat("%d:%d:%d %d/%d, %d", cvCtrlTime_.hour, cvCtrlTime_.minute, cvCtrlTime_.second,
                           cvCtrlTime_.month, cvCtrlTime_.day, cvCtrlTime_.year));
    }
    Page::newline();
}

void AdpAlIInLogCp::GetOSVersion() {
    std::string line;
    if (!HostFiles::readFirstLine("/etc/release", 57, &line)) return;
    const std::size_t first = line.find_first_not_of(' ');
    std::string rest = first == std::string::npos ? std::string() : line.substr(first);
    if (rest.size() > 49) rest.resize(49);
    Page::out(vxFormat("%-20s%s\n", "Operating System:", rest.c_str()));
}

#ifdef BREVANT_SOLARIS
void AdpAlIInLogCp::printHostLines() {
    printControllerDate();
    if (drvCmdSupport == 0) {
        Page::out("Operating System:   ");
        Page::out(fieldText(drvInfo_.osName, sizeof drvInfo_.osName));
        Page::newline();
        GetOSVersion();
        Page::out("Driver Name:        ");
        Page::out(fieldText(drvInfo_.driverName, sizeof drvInfo_.driverName));
        Page::newline();
        Page::out("Driver version:     ");
        Page::out(fieldText(drvInfo_.driverVersion, sizeof drvInfo_.driverVersion));
        Page::newline();
    }
    Page::newline();
    Page::newline();
}

void AdpAlIInLogCp::printClosingDate() { printControllerDate(); }
#else
void AdpAlIInLogCp::printHostLines() {
    LinuxHostInfo::printDateTime();
    LinuxHostInfo::printOsInfo(true);
    LinuxHostInfo::printMemoryInfo();
    LinuxHostInfo::printOsInfo(false);
    LinuxHostInfo::printDriverInfo();
    Page::newline();
    LinuxHostInfo::printProcessorInfo();
    Page::newline();
    Page::newline();
}

void AdpAlIInLogCp::printClosingDate() { LinuxHostInfo::printDateTime(); }
#endif
