#include "HostPlatform.h"

namespace {
// Files in the working directory (opened, as every name the user gives,
// without following a symbolic link planted there).
const HostPlatform kLinux = {
    "Tolvant.log",   // printFile
    false,           // privatePrintFile
    "./Verbix.log",  // appLogFile
    "./VxDbg.log",   // debugLogFile
    false,           // privateLogFiles
    false,           // pagerReadsKey
    false,           // solarisHelp
    false,           // guardsOsDrives
    false,           // oemBanner
    false,           // liveProgress
    "/run/brevant",  // lockDir
};
}  // namespace

const HostPlatform& hostPlatform() { return kLinux; }
