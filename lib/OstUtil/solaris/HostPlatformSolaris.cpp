#include "HostPlatform.h"

namespace {
// Files in /tmp, private to the user; both logs share one file.
const HostPlatform kSolaris = {
    "/tmp/Tolvant.log",  // printFile
    true,                // privatePrintFile
    "/tmp/Verbix.log",   // appLogFile
    "/tmp/Verbix.log",   // debugLogFile
    true,                // privateLogFiles
    true,                // pagerReadsKey
    true,                // solarisHelp
    true,                // guardsOsDrives
    true,                // oemBanner
    true,                // liveProgress
    "/var/run/brevant",  // lockDir
};
}  // namespace

const HostPlatform& hostPlatform() { return kSolaris; }
