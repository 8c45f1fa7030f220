// The host's part of the diagnostic report on Solaris: the driver's version
// and PCI blocks read before the controller's, the controller's own date and
// the driver's texts in the report's head.
#include <cstring>

#include "AdpAlIInLogCp.h"
#include "FwCalls.h"
#include "PageWriter.h"
#include "VxUtil.h"
#include "apstring.h"

namespace {

using Page = PageWriter;

}  // namespace

void AdpAlIInLogCp::readHost(CpController* cpController) {
    AdpAlIInLogRead& r = read_;
    Controller* controller = fwController(cpController);
    r.drvInfoStatus = fw::readOrClear<FwCmd::kDrvGetVersion>(controller, r.drvInfo);
    r.pciInfoStatus = fw::readOrClear<FwCmd::kDrvGetPciInfo>(controller, r.pciInfo);
}

void AdpAlIInLogCp::printHostLines() {
    printControllerDate();
    if (read_.drvCmdSupport() == 0) {
        Page::out("Operating System:   ");
        Page::out(fieldText(read_.drvInfo.osName, sizeof read_.drvInfo.osName));
        Page::newline();
        GetOSVersion();
        Page::out("Driver Name:        ");
        Page::out(fieldText(read_.drvInfo.driverName, sizeof read_.drvInfo.driverName));
        Page::newline();
        Page::out("Driver version:     ");
        Page::out(fieldText(read_.drvInfo.driverVersion, sizeof read_.drvInfo.driverVersion));
        Page::newline();
    }
    Page::newline();
    Page::newline();
}

void AdpAlIInLogCp::printClosingDate() { printControllerDate(); }
