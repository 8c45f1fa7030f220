// The System block of -ShowSummary on Solaris: the driver's version block
// (operating system and driver texts) and the release file's version.
#include <algorithm>
#include <cstring>
#include <string>

#include "FwCalls.h"
#include "HostFiles.h"
#include "ShowSummaryCp.h"
#include "SummarySink.h"
#include "VxUtil.h"
#include "apstring.h"

// Leaves OSVersion_ empty when the file can't be read. The copy stops one byte short of the
// buffer, so the zero fill always leaves a terminator.
void ShowSummaryCp::GetOSVersion() {
    std::memset(OSVersion_, 0, sizeof OSVersion_);
    std::string line;
    if (!HostFiles::readFirstLine("/etc/release", 59, &line)) return;
    std::memcpy(OSVersion_, line.data(), std::min(line.size(), sizeof OSVersion_ - 1));
}

int ShowSummaryCp::printSystem(CpController* cpController, SummarySink& out) {
    std::memset(&drvInfo_, 0, sizeof drvInfo_);
    // Any nonzero status drops the whole block, its System heading included, yet the CLI version
    // still follows and the result is 0.
    if (fw::read<FwCmd::kDrvGetVersion>(fwController(cpController), drvInfo_) == 0) {
        const std::string osName = fieldText(drvInfo_.osName, sizeof drvInfo_.osName);
        const std::string version = fieldText(drvInfo_.driverVersion, sizeof drvInfo_.driverVersion);
        out.text("System\n");
        // File and screen are written separately because their layouts differ, in the spacing and
        // in the driver label's capitals.
        out.file("\tOperating System:   %s \n", osName.c_str());
        out.screen("\tOperating System:   ");
        out.screen(osName);
        out.screenLineEnd();
        GetOSVersion();
        // The value starts at the line's 21st character.
        const std::size_t length = strnlen(OSVersion_, sizeof OSVersion_);
        // A 28-character line gives its last 8 characters. With 20 or fewer the value is empty,
        // which also keeps length - 20 from wrapping around.
        const std::string value = length > 20 ? std::string(OSVersion_ + 20, length - 20) : std::string();
        out.file("\tOperating Version: %s \n", value.c_str());
        out.screen("\tOperating Version: ");
        out.screen(value);
        out.screenLineEnd();
        out.file("\tDriver Version:   %s \n", version.c_str());
        out.screen("\tDriver version:     ");
        out.screen(version);
        out.screenLineEnd();
    } else {
        // Clears whatever a failed read may have left in the member.
        std::memset(&drvInfo_, 0, sizeof drvInfo_);
    }
    printCliVersion(out);
    return 0;
}
