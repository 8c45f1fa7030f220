// The System block of -ShowSummary on Linux: the host's own operating-system
// and driver texts.
#include <cstring>
#include <string>

#include "LinuxHostInfo.h"
#include "ShowSummaryCp.h"
#include "SummarySink.h"

int ShowSummaryCp::printSystem(CpController*, SummarySink& out) {
    LinuxHostInfo::getSummaryOsInfo(OSVersion_, sizeof OSVersion_, true);
    LinuxHostInfo::getSummaryDriverVersion(driverVersion_, sizeof driverVersion_);
    out.text("System\n");
    // The host's texts come with their own layout (tabs, line ends): shown
    // as they are, unlike a firmware field.
    out.text(std::string(OSVersion_, strnlen(OSVersion_, sizeof OSVersion_)));
    out.text(std::string(driverVersion_, strnlen(driverVersion_, sizeof driverVersion_)));
    printCliVersion(out);
    return 0;
}
